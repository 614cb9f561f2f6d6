/*
 * Answers questions about the device and acts on the application through static Java calls, which
 * `CallDevice` makes by method name. The safe area is worked out here, either from a notch height
 * and the screen's size or from a text of numbers joined by underscores. Answers are not kept, so
 * each call asks Java again.
 */
#include "platform/android/DeviceTool.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"
#include "platform/android/BridgeClass.h"

namespace Halcyra {

using namespace Vell;

namespace {

// `Result` has to be named when an answer is wanted; left out, it is void.
template <class Result = void, class... Args>
Result CallDevice(std::string_view method, Args&&... args) {
  return BridgeClass<DeviceTool>().CallStatic<Result>(method, std::forward<Args>(args)...);
}

// Unwraps a number that the caller has already tried to parse, so one check serves floats and
// integers; `part` is there only for the error's text.
template <class Number>
Number NotchPart(const std::string& part, std::optional<Number> parsed) {
  if (!parsed) throw Error("[DeviceTool]The notch information holds \"{}\", which is no number.", part);
  return *parsed;
}

}  // namespace

std::string DeviceTool::GetDeviceID() { return CallDevice<std::string>("getDeviceID"); }
std::string DeviceTool::GetVersion() { return CallDevice<std::string>("getVersion"); }
bool DeviceTool::GetNetworkAccessibility() { return CallDevice<bool>("getNetworkAccessibility"); }
void DeviceTool::Quit() { CallDevice("finish"); }
void DeviceTool::SetScreenBrightness(float brightness) { CallDevice("setScreenBrightness", brightness); }
float DeviceTool::GetScreenBrightness() { return CallDevice<float>("getScreenBrightness"); }
float DeviceTool::GetUserScreenBrightness() { return CallDevice<float>("getUserScreenBrightness"); }
std::string DeviceTool::GetObbFilePath() { return CallDevice<std::string>("getObbFilePath"); }
bool DeviceTool::IsEmulator() { return CallDevice<bool>("isEmulator"); }
std::string DeviceTool::IsEmulator2(const std::string& data) { return CallDevice<std::string>("isEmulator2", data); }
// The string has to match the Java method's name, which differs from the C++ one.
bool DeviceTool::IsAndroid64() { return CallDevice<bool>("isART64"); }
void DeviceTool::RestartApplication() { CallDevice("restartApplication"); }
bool DeviceTool::UpdateApk(const std::string& data) { return CallDevice<bool>("UpdateApk", data); }

DeviceTool::SafeArea DeviceTool::GetScreenSafeArea() {
  // The notch height serves as a margin on the left and the right alike, so the area stays
  // centred. A notch of 80 on a 2400 by 1080 screen gives x 80, y 0, width 2400 - 160 = 2240 and
  // height 1080.
  const float notch = CallDevice<float>("getNotchScreenHeight");
  const Rect area(notch, 0, static_cast<float>(Screen::Width()) - 2 * notch, static_cast<float>(Screen::Height()));
  // This way of asking supplies no values for the two integers, so they are 0.
  return {area, 0, 0};
}

DeviceTool::SafeArea DeviceTool::GetScreenSafeAreaFix() {
  return ParseNotchInfo(CallDevice<std::string>("getNotchScreenInfo"));
}

DeviceTool::SafeArea DeviceTool::ParseNotchInfo(const std::string& info) {
  const std::vector<std::string> parts = Strings::Split(info, '_');
  // Fewer than six parts, as from an empty text, give a zero area without an error, whereas a part
  // that is no number throws further down. Parts after the sixth are ignored.
  if (parts.size() < 6) return {Rect::Zero, 0, 0};
  const auto decimal = [&](size_t index) { return NotchPart(parts[index], Strings::ParseFloat(parts[index])); };
  const auto integer = [&](size_t index) { return NotchPart(parts[index], Strings::ParseInt(parts[index])); };
  // For example, "80_0_2240_1080_0_1" gives Rect(80, 0, 2240, 1080), then 0 and 1.
  return {Rect(decimal(0), decimal(1), decimal(2), decimal(3)), integer(4), integer(5)};
}

void DeviceTool::Describe(TypeBuilder<DeviceTool>& type) {
  // `ParseNotchInfo` is not listed, so among these entries only `GetScreenSafeAreaFix` leads to
  // it.
  type.Static("GetDeviceID", &GetDeviceID)
      .Static("GetVersion", &GetVersion)
      .Static("GetNetworkAccessibility", &GetNetworkAccessibility)
      .Static("Quit", &Quit)
      .Static("SetScreenBrightness", &SetScreenBrightness)
      .Static("GetScreenBrightness", &GetScreenBrightness)
      .Static("GetUserScreenBrightness", &GetUserScreenBrightness)
      .Static("GetScreenSafeArea", &GetScreenSafeArea)
      .Static("GetScreenSafeAreaFix", &GetScreenSafeAreaFix)
      .Static("GetHomeSafeHeight", &GetHomeSafeHeight)
      .Static("GetObbFilePath", &GetObbFilePath)
      .Static("IsEmulator", &IsEmulator)
      .Static("IsEmulator2", &IsEmulator2)
      .Static("IsAndroid64", &IsAndroid64)
      .Static("RestartApplication", &RestartApplication)
      .Static("UpdateApk", &UpdateApk);
}

}  // namespace Halcyra
