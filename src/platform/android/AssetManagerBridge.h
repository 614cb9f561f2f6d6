#pragma once

#include <string>
#include <vector>

namespace Halcyra {

/// The platform's asset manager, which reads the files packed into the application. It is taken once, on first use,
/// from the current activity of the engine's player class; when there is none, the error is logged then, listings
/// are empty and reads fail. Main thread only.
class AssetManagerBridge {
 public:
  /// The engine's player class, whose static `currentActivity` is the running activity.
  static constexpr const char* PlayerClassName = "com.vell.player.VellPlayer";

  /// The whole file, read until its stream ends. The Java side's error when it is missing passes on.
  static std::string ReadAllBytes(const std::string& filePath);
  /// The names in a packaged folder ("" for the top); none when there is no such folder or no asset manager.
  static std::vector<std::string> List(const std::string& dir);
  /// Whether the asset manager was found.
  static bool HasAssetManager();
};

}  // namespace Halcyra
