#include "assets/identity/AssetID.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const std::string noName;

}  // namespace

const AssetID AssetID::Empty("", "");
const AssetIDComparer AssetIDComparer::Default;

AssetID AssetID::Parse(std::string_view text) {
  if (text.empty()) return {};
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) throw Error("Can not parse AssetID.");
  return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

const std::string& AssetID::BundleName() const { return bundleName ? *bundleName : noName; }

const std::string& AssetID::AssetName() const { return assetName ? *assetName : noName; }

int AssetID::GetHashCode() const {
  const std::hash<std::string> hash;
  return static_cast<int>(hash(BundleName()) * 397 ^ hash(AssetName()));
}

void LoadValue(AssetID& id, const Json& json, LoadContext& context) {
  if (json.IsText()) {
    id = AssetID::Parse(json.AsText());
  } else {
    id = {};
    if (!json.IsNull()) LoadFields(TypeOf<AssetID>(), &id, json, context);
  }
}

void AssetID::Describe(TypeBuilder<AssetID>& type) {
  const auto equals = [](const AssetID& a, const AssetID& b) { return a == b; };
  type.Field("bundleName", &AssetID::bundleName)
      .Field("assetName", &AssetID::assetName)
      .Constructor<>()
      .Constructor<Name, Name>()
      // The identity that "bundle:asset" text names, split at the first colon; nil or empty text gives one without
      // names. Throws for text without a colon.
      .Static("Parse", [](const Name& text) { return Parse(text.value_or("")); })
      // The identity of no asset, with empty names.
      .StaticProperty("Empty", [] { return Empty; })
      .Property("BundleName", &AssetID::bundleName)
      .Property("AssetName", &AssetID::assetName)
      .Property("IsEmpty", &AssetID::IsEmpty)
      .Method("ToString", &AssetID::ToString)
      .Method("__tostring", &AssetID::ToString)
      // Whether both names are the same.
      .Method("Equals", equals)
      // The same test for Lua's `==`.
      .Method("__eq", equals)
      .Method("GetHashCode", &AssetID::GetHashCode)
      // The asset's path in the editor's project, which a packed game does not have: always empty.
      .Method("GetAssetPath", [](const AssetID&) { return std::string(); });
}

}  // namespace Halcyra

namespace Halcyra {

void AssetIDComparer::Describe(TypeBuilder<AssetIDComparer>& type) {
  // The one comparer that every table of identities uses.
  type.StaticProperty("Default", [] { return Default; })
      .Method("Equals", &AssetIDComparer::Equals)
      .Method("GetHashCode", &AssetIDComparer::GetHashCode);
}

}  // namespace Halcyra
