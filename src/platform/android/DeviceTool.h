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
  static std::string GetVersion();
  static bool GetNetworkAccessibility();
  /// Ends the activity.
  static void Quit();
  /// The window's brightness, 0 to 1, or negative for the system's setting.
  static void SetScreenBrightness(float brightness);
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
  static std::string GetObbFilePath();
  static bool IsEmulator();
  static std::string IsEmulator2(const std::string& data);
  static bool IsAndroid64();
  static void RestartApplication();
  static bool UpdateApk(const std::string& data);

  /// Reads the notch information as `GetScreenSafeAreaFix` does.
  static SafeArea ParseNotchInfo(const std::string& info);
};

}  // namespace Halcyra
