#pragma once

#include <map>

#include "assets/loading/AssetManager.h"
#include "support/lua/ScriptTest.h"

namespace Testing {

/// A client with bundles: the core and the assets are registered, and the scheduler pumps.
class AssetTest : public ScriptTest {
 protected:
  /// Files of a game's source folder, by path. A file's folder is its bundle.
  using Sources = std::map<std::string, std::string>;

  AssetTest();

  /// Packs the files as the running game, or into another folder.
  void Pack(const Sources& files, const std::string& output = "game");
  /// Packs them and installs the manifest.
  void InstallGame(const Sources& files);
  /// Steps until it is finished.
  template <class Wait>
  std::shared_ptr<Wait> Finish(std::shared_ptr<Wait> wait) {
    EXPECT_TRUE(wait && StepUntil([&] { return !wait->KeepWaiting(); }));
    return wait;
  }
};

}  // namespace Testing
