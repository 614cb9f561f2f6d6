#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Digest.h"
#include "pack/GameSource.h"

namespace Halcyra::Pack {

/// A finished bundle.
struct PackedBundle {
  std::string bytes;
  Vell::Hash128 hash;
  std::vector<std::string> paths;
  std::set<std::string> dependencies;  ///< The bundles that its files refer to.
  bool serverOnly = false;
  bool rebuilt = false;  ///< False when the last packing's bytes still serve.
};

using PackedBundles = std::map<std::string, PackedBundle>;

/// Packs bundles on all cores. One whose file in `earlierFolder` holds the same files is not compressed again.
PackedBundles PackBundles(const std::map<std::string, BundleSource>& sources, const Vell::Files::Path& earlierFolder);

}  // namespace Halcyra::Pack
