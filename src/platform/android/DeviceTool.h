#pragma once

#include <string>
#include <tuple>

#include "engine/base/Rect.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Device facts and control from the Java side; every member but `GetHomeSafeHeight` is one static call on its Java
/// class, whose errors pass to the caller. Main thread only.
class DeviceTool {
 public:
  static void Describe(Vell::TypeBuilder<DeviceTool>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.DeviceTool";

  /// A safe area in screen pixels, and the resolution that the notch information was measured at (0 when unknown).
  /// Scripts receive the three as results.
  using SafeArea = std::tuple<Vell::Rect, int, int>;

  /// The id by which the channel and the hot-fix query know this device.
  static std::string GetDeviceID();
  /// The installed package's version name, such as "1.4.2".
  static std::string GetVersion();
  /// Whether the device has a network connection now.
  static bool GetNetworkAccessibility();
  /// Ends the activity.
  static void Quit();
  /// The window's brightness, 0 to 1, or negative for the system's setting.
  static void SetScreenBrightness(float brightness);
  /// The window's brightness, 0 to 1, or negative while it follows the system's setting.
  static float GetScreenBrightness();
  /// The system's brightness setting, 0 to 1.
  static float GetUserScreenBrightness();
  /// The screen less a notch of the reported width at each side.
  static SafeArea GetScreenSafeArea();
  /// The rectangle and resolution of the notch information "x_y_width_height_resolutionWidth_resolutionHeight";
  /// a zero rectangle when it has fewer than six parts. A part that is no number throws.
  static SafeArea GetScreenSafeAreaFix();
  /// Always 0: no device reports a home bar apart from its safe area.
  static float GetHomeSafeHeight() { return 0; }
  /// The path of the package's expansion file, which holds the game's data on some stores; empty when there is none.
  static std::string GetObbFilePath();
  /// Whether the device looks like an emulator.
  static bool IsEmulator();
  /// The Java side's fuller emulator check, given the scripts' text; its findings as text.
  static std::string IsEmulator2(const std::string& data);
  /// Whether the game runs as a 64-bit process.
  static bool IsAndroid64();
  /// Ends the game and starts it again.
  static void RestartApplication();
  /// Hands the Java side a new package to install, described by `data`; false when the install cannot start.
  static bool UpdateApk(const std::string& data);

  /// Reads the notch information as `GetScreenSafeAreaFix` does.
  static SafeArea ParseNotchInfo(const std::string& info);
};

}  // namespace Halcyra
