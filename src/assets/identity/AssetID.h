#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Vell {
class Json;
class LoadContext;
}  // namespace Vell

namespace Halcyra {

/// Names one asset by its bundle and its name there. It is the key of every cache and pool.
class AssetID {
 public:
  static void Describe(Vell::TypeBuilder<AssetID>& type);

  using Name = std::optional<std::string>;

  /// Two empty names. It differs from the default value, which has no names at all.
  static const AssetID Empty;

  /// An identity of the two names, either of which may be nil; without arguments both are, which tells it apart
  /// from `Empty`.
  AssetID() = default;
  /// Either name may be nil.
  AssetID(Name bundleName, Name assetName) : bundleName(std::move(bundleName)), assetName(std::move(assetName)) {}

  /// From "bundle:asset", split at the first colon. An empty text gives the default value; one without a colon throws.
  static AssetID Parse(std::string_view text);
  /// "bundle: asset", for messages.
  std::string ToString() const { return BundleName() + ": " + AssetName(); }

  /// Empty for an absent name.
  const std::string& BundleName() const;
  const std::string& AssetName() const;
  void SetBundleName(Name value) { bundleName = std::move(value); }
  void SetAssetName(Name value) { assetName = std::move(value); }

  /// Whether either name is absent or empty.
  bool IsEmpty() const { return BundleName().empty() || AssetName().empty(); }

  bool operator==(const AssetID&) const = default;
  /// A number made from both names: equal identities give equal numbers. For keying tables, not for storing.
  int GetHashCode() const;

 private:
  Name bundleName;  ///< The bundle that holds the asset, as the manifest names it; nil or empty for none.
  Name assetName;   ///< The asset's name inside its bundle; nil or empty for none.
};

/// The equality and hash that tables of identities are keyed with: both names, case-sensitive.
class AssetIDComparer {
 public:
  static void Describe(Vell::TypeBuilder<AssetIDComparer>& type);

  static const AssetIDComparer Default;

  /// True when both names of the two identities are the same, nil and empty told apart.
  bool Equals(const AssetID& x, const AssetID& y) const { return x == y; }
  /// The identity's own `GetHashCode`.
  int GetHashCode(const AssetID& id) const { return id.GetHashCode(); }
  size_t operator()(const AssetID& id) const { return static_cast<uint32_t>(GetHashCode(id)); }
};

/// Templates write "bundle:asset", ["bundle", "asset"], or an object of "bundleName" and "assetName".
void LoadValue(AssetID& id, const Vell::Json& json, Vell::LoadContext& context);

}  // namespace Halcyra

template <>
struct std::hash<Halcyra::AssetID> {
  size_t operator()(const Halcyra::AssetID& id) const { return Halcyra::AssetIDComparer::Default(id); }
};
