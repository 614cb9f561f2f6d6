/*
 * Turns packed bundles into the texts that describe them: a JSON manifest packed as a bundle of
 * its own, two Lua tables and a plain list of digests. All of them follow the iteration order of
 * the bundles and take the hashes as already computed, so the bundles must be finished first.
 */
#include "pack/Manifests.h"

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;

std::string LuaString(std::string_view text) {
  std::string quoted = "\"";
  for (const unsigned char c : text) {
    // Always three digits, so that a digit after the escape is not read as part of it: a line feed
    // followed by "1" becomes \0101.
    quoted += c < ' ' || c == '"' || c == '\\' ? fmt::format("\\{:03}", c) : std::string(1, static_cast<char>(c));
  }
  return quoted + '"';
}

// The member pointer selects which names fill `deps`; the template lets the two members differ in
// container type.
template <class Names>
std::string LuaManifest(const PackedBundles& bundles, Names PackedBundle::*deps) {
  std::string text = "return {\n  bundleInfos = {\n";
  for (const auto& [name, bundle] : bundles) {
    text += fmt::format("    [{}] = {{\n      hash = \"{}\",\n      size = {},\n      deps = {{\n", LuaString(name),
                        bundle.hash.ToString(), bundle.bytes.size());
    for (const std::string& entry : bundle.*deps) text += fmt::format("        {},\n", LuaString(entry));
    text += "      },\n    },\n";
  }
  return text + "  },\n}\n";
}

}  // namespace

std::string ManifestBundle(const PackedBundles& assets) {
  std::vector<Json::Member> entries;
  for (const auto& [name, bundle] : assets) {
    const Json dependencies = Json::Array({bundle.dependencies.begin(), bundle.dependencies.end()});
    entries.emplace_back(name, Json::Object({{"hash", bundle.hash.ToString()}, {"dependencies", dependencies}}));
  }
  const Json manifest = Json::Object({{"bundles", Json::Object(std::move(entries))}});
  return BundleArchive::Pack({{fmt::format("{}.manifest", AssetBundleManifest::AssetName), manifest.Dump(1)}});
}

// Here `deps` lists the files inside each script bundle, not other bundles.
std::string ScriptManifest(const PackedBundles& scripts) { return LuaManifest(scripts, &PackedBundle::paths); }

std::string AssetManifestScript(const PackedBundles& assets) {
  return LuaManifest(assets, &PackedBundle::dependencies);
}

// The blank can separate name and hash because BundleName refuses names that contain one.
std::string DigestList(const PackedBundles& bundles) {
  std::string text;
  for (const auto& [name, bundle] : bundles) text += fmt::format("{} {}\n", name, bundle.hash.ToString());
  return text;
}

}  // namespace Halcyra::Pack
