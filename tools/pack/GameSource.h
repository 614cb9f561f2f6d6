#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Files.h"

namespace Halcyra::Pack {

/// Files on disk, by the path that they have in a bundle or in the packed game.
using FileSet = std::map<std::string, Vell::Files::Path>;

/// The files that go into one bundle.
struct BundleSource {
  FileSet files;
  bool serverOnly = false;  ///< Left out of the package; the client downloads it.
};

/// A game's source folder, sorted into what the packer makes of it.
struct GameSource {
  /// Throws for a folder that is no game. Whatever lies in `outputFolder` is passed over.
  static GameSource Scan(const Vell::Files::Path& folder, const Vell::Files::Path& outputFolder);

  std::map<std::string, BundleSource> assetBundles;
  std::map<std::string, BundleSource> scriptBundles;
  FileSet looseFiles;  ///< Copied into the packed game as they are.
};

}  // namespace Halcyra::Pack
