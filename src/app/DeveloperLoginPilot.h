#pragma once

#include <string>

namespace Halcyra {

/// Logs in through the developer login window in an unattended developer run, as a person would: once the window has
/// nothing outstanding and has been drawn so, it saves a picture of the screen and presses "正常登陆".
class DeveloperLoginPilot {
 public:
  /// The picture goes to that PNG file.
  explicit DeveloperLoginPilot(std::string capturePath) : capturePath(std::move(capturePath)) {}

  /// Call it between frames.
  void Update();

 private:
  std::string capturePath;
  int readyFrames = 0;  ///< Frames drawn since the window was ready.
};

}  // namespace Halcyra
