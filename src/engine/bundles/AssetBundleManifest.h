#pragma once

#include <string>
#include <vector>

#include "engine/base/Digest.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"

namespace Vell {

class Import;

/// Lists a game's asset bundles with their hashes and dependencies. It is the one asset of the manifest bundle.
class AssetBundleManifest final : public Object {
 public:
  static void Describe(TypeBuilder<AssetBundleManifest>& type);

  static constexpr const char* AssetName = "AssetBundleManifest";
  /// The name that the packer gives the manifest bundle.
  static constexpr const char* BundleName = "AssetBundle";

  static Ref<AssetBundleManifest> Read(Import& import);

  void Add(const std::string& bundle, Hash128 hash, std::vector<std::string> dependencies = {});

  /// The names of the listed bundles, in the manifest's order.
  std::vector<std::string> AllBundles() const { return bundles.Keys(); }
  /// The bundles whose name ends in a dot and a variant, such as "ui/icons.hd".
  std::vector<std::string> VariantBundles() const;
  /// Zero for a bundle that is not listed.
  Hash128 BundleHash(const std::string& bundle) const;
  /// The bundles that this one needs itself, without what they need in turn; empty for a bundle that is not listed.
  std::vector<std::string> DirectDependencies(const std::string& bundle) const;
  /// Everything that the bundle needs, however indirectly: each once, the nearest first, never the bundle itself.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

 private:
  struct Entry {
    Hash128 hash;
    std::vector<std::string> dependencies;
  };

  OrderedMap<std::string, Entry> bundles;
};

}  // namespace Vell
