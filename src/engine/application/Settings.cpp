/*
 * Holds the parsed settings file and a table of overrides, and answers lookups from the overrides
 * first. `Load` replaces both, then copies the product's facts into `Application::Info` and names
 * the layers, reading through the same `Get` and `Find` as other callers.
 */
#include "engine/application/Settings.h"

#include <map>

#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Singleton.h"
#include "engine/object/Layers.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

// The transparent `std::less<>` lets `Find` look up a `string_view` without building a string.
struct SettingValues {
  Json file;
  std::map<std::string, Json, std::less<>> overrides;
};

SettingValues& Stock() { return Singleton<SettingValues>::Instance(); }

// Tries the whole key as a member name, then splits at the first dot only. "a.b.c" looks for
// "a.b.c", then for "b.c" inside "a", then for "c" inside its "b"; a top-level member named "a.b"
// is not tried.
const Json* Descend(const Json& object, std::string_view key) {
  if (const Json* value = object.Find(key)) return value;
  const size_t dot = key.find('.');
  const Json* inner = dot == std::string_view::npos ? nullptr : object.Find(key.substr(0, dot));
  return inner ? Descend(*inner, key.substr(dot + 1)) : nullptr;
}

Edition ReadEdition(Edition fallback) {
  const std::string name = Settings::Get("edition", "");
  // A missing edition and an empty one both keep the fallback. The names below must match exactly,
  // case included.
  if (name.empty()) return fallback;
  if (name == "android") return Edition::Android;
  if (name == "windows") return Edition::Windows;
  throw Error(R"({}, at edition: "{}" is neither "android" nor "windows")", Settings::FileName, name);
}

void NameLayers() {
  const Json* layers = Settings::Find("layers");
  if (!layers) return;
  LoadContext context{std::string(Settings::FileName)};
  context.Within("layers", [&] {
    for (const Json::Member& layer : layers->Members()) {
      context.Within(layer.first, [&] { Layers::SetName(layer.second.AsInt(), layer.first); });
    }
  });
}

}  // namespace

void Settings::Load(const std::string& gameFolder) {
  const Files::Path path = Files::Path(gameFolder) / FileName;
  Json file = Files::Exists(path) ? Json::Parse(Files::Read(path), path.string()) : Json::Object();
  if (!file.IsObject()) throw Error("{}: the settings must be a JSON object", path.string());
  // Comes after parsing and the object check, so a file that fails them leaves the earlier
  // settings in force. Overrides made before this are dropped. A value of the wrong kind found
  // further down throws with the new settings already in place.
  Stock() = {std::move(file), {}};

  ApplicationInfo& info = Application::Info();
  // The present value serves as the fallback, so a key that the file lacks leaves that field as it
  // was.
  info.productName = Get("productName", info.productName);
  info.companyName = Get("companyName", info.companyName);
  info.version = Get("version", info.version);
  info.edition = ReadEdition(info.edition);
  info.developmentBuild = Get("developmentBuild", info.developmentBuild);
  NameLayers();
}

void Settings::Set(std::string_view key, Json value) { Stock().overrides[std::string(key)] = std::move(value); }

const Json* Settings::Find(std::string_view key) {
  // Reading makes nothing, so that a worker thread which asks before any settings exist gets the defaults and leaves
  // no stock behind that no engine would end.
  const SettingValues* values = Singleton<SettingValues>::Existing();
  if (!values) return nullptr;
  // Overrides match by their whole key: one set for "quality" does not affect a lookup of
  // "quality.levels".
  const auto changed = values->overrides.find(key);
  const Json* value = changed != values->overrides.end() ? &changed->second : Descend(values->file, key);
  // JSON null counts as not set. An override of null therefore hides the file's value and brings
  // back the caller's default.
  return value && !value->IsNull() ? value : nullptr;
}

void Settings::Describe(TypeBuilder<Settings>& type) {
  using Text = std::string_view;
  type.Static("Has", [](Text key) { return Find(key) != nullptr; })
      .Static(
          "GetString", [](Text key, std::string fallback) { return Get(key, std::move(fallback)); }, "")
      .Static(
          "GetNumber", [](Text key, double fallback) { return Get(key, fallback); }, 0)
      .Static(
          "GetBool", [](Text key, bool fallback) { return Get(key, fallback); }, false);
}

}  // namespace Vell
