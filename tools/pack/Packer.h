#pragma once

#include <string>

namespace Halcyra::Pack {

struct Options {
  /// Loads every asset as the client would (see `CheckAssets`), so that a malformed file, an unknown type or field and
  /// a reference to nothing stop the packing. It needs a running engine in which all the client's classes are
  /// registered, as halcyra-pack has.
  bool checkAssets = false;
};

/// What a packing did.
struct Summary {
  int assetBundles = 0;
  int scriptBundles = 0;
  int rebuiltBundles = 0;  ///< Those whose files had changed since the last packing into the same folder.
  std::string version;
};

/// Turns a game's source folder into a packed game; docs/content.md describes both. Throws for faulty content, naming
/// the file, before anything is written.
Summary PackGame(const std::string& sourceFolder, const std::string& outputFolder, const Options& options = {});

}  // namespace Halcyra::Pack
