/*
 * Drives the Android device, clipboard, web page and notification bridges from Lua and compares
 * what the faked Java classes were asked to do, argument by argument. `Fake` registers a class
 * with prepared answers, `Run` executes a script, and each call that reaches such a class lands in
 * `calls` through the fixture's `Note`, which formats it with `Heard`. Because argument values,
 * their order and the width of integers show in that text, changing how a bridge calls Java
 * changes the expected strings. A class has to be faked before the script reaches it, since a
 * missing class or method comes back as a Lua error.
 */
#include "engine/window/Screen.h"
#include "platform/android/AudioVoCara.h"
#include "platform/android/DeviceTool.h"
#include "platform/android/JavaFakeTest.h"
#include "platform/android/LocalNotification.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {
namespace {

using namespace testing;

/// Writes a call as "Class.method(argument, ...)", so that a list of them reads as what Java heard.
std::string Heard(const std::string& className, std::string_view method, const JavaArgs& args) {
  // Keeps only the part after the last dot, so "com.halcyra.android.GameWebView" becomes
  // "GameWebView". For a name without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which
  // keeps the whole name.
  std::string text = className.substr(className.rfind('.') + 1) + "." + std::string(method) + "(";
  for (size_t index = 0; index < args.Count(); ++index) {
    if (index > 0) text += ", ";
    std::visit(
        [&](const auto& value) {
          using Kind = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Kind, JavaText>) {
            // A null text reads as a bare null and an empty one as '', so a bridge that mixes up
            // the two is noticed.
            text += value ? "'" + *value + "'" : "null";
          } else if constexpr (std::is_same_v<Kind, std::shared_ptr<JavaProxy>>) {
            text += "proxy";
          } else if constexpr (std::is_same_v<Kind, bool>) {
            text += value ? "true" : "false";
          } else if constexpr (std::is_same_v<Kind, int64_t>) {
            // This branch has to stay ahead of the arithmetic one, which would accept an `int64_t`
            // as well and print it without the L. The suffix is what shows that a time or interval
            // crossed as a Java long and not as an int.
            text += fmt::format("{}L", value);
          } else if constexpr (std::is_arithmetic_v<Kind>) {
            // Prints the shortest form, so 0.75 reads as "0.75". An int, a float and a double have
            // no mark of their own here and can read alike.
            text += fmt::format("{}", value);
          } else {
            // Whatever has no branch of its own, such as an object or an array, is noted as a
            // question mark: its place in the argument list is checked, its content is not.
            text += "?";
          }
        },
        args.Values()[index]);
  }
  return text + ")";
}

/// The Java side notes each call in full.
class DeviceBridgesTest : public JavaFakeTest {
 protected:
  // Called by the methods that `Fake` defines, at the time of each call, so `calls` holds whole
  // calls in place of the bare names the base class notes.
  std::string Note(const std::string& className, const std::string& method, const JavaArgs& args) override {
    return Heard(className, method, args);
  }
};

TEST_F(DeviceBridgesTest, DeviceToolMembersAreOneStaticCallEachWithTheirResults) {
  // An empty pair of braces stands for a method that answers nothing. The fractions are ones a
  // float holds exactly, so the script can compare them with ==.
  Fake(DeviceTool::JavaClassName, {{"getDeviceID", ToJava("d-1")},
                                   {"getVersion", ToJava("13")},
                                   {"getNetworkAccessibility", ToJava(true)},
                                   {"finish", {}},
                                   {"setScreenBrightness", {}},
                                   {"getScreenBrightness", ToJava(0.25f)},
                                   {"getUserScreenBrightness", ToJava(0.5f)},
                                   {"getNotchScreenHeight", ToJava(30.0f)},
                                   {"getObbFilePath", ToJava(JavaText())},
                                   {"isEmulator", ToJava(false)},
                                   {"isEmulator2", ToJava("no")},
                                   {"isART64", ToJava(true)},
                                   {"restartApplication", {}},
                                   {"UpdateApk", ToJava(true)}});
  // The null text listed for getObbFilePath has to arrive in Lua as an empty string, not as nil.
  Run(R"(
    assert(DeviceTool.GetDeviceID() == 'd-1' and DeviceTool.GetVersion() == '13')
    assert(DeviceTool.GetNetworkAccessibility() == true)
    DeviceTool.Quit()
    DeviceTool.SetScreenBrightness(0.75)
    assert(DeviceTool.GetScreenBrightness() == 0.25 and DeviceTool.GetUserScreenBrightness() == 0.5)
    assert(DeviceTool.GetObbFilePath() == '' and DeviceTool.IsEmulator() == false)
    assert(DeviceTool.IsEmulator2('probe') == 'no' and DeviceTool.IsAndroid64() == true)
    DeviceTool.RestartApplication()
    assert(DeviceTool.UpdateApk('{"url":"x"}') == true)
    assert(DeviceTool.GetHomeSafeHeight() == 0))");
  // `ElementsAre` fixes the number of calls as well as their order. `GetHomeSafeHeight` has no
  // entry, because it answers 0 without asking Java.
  EXPECT_THAT(calls, ElementsAre("DeviceTool.getDeviceID()", "DeviceTool.getVersion()",
                                 "DeviceTool.getNetworkAccessibility()", "DeviceTool.finish()",
                                 "DeviceTool.setScreenBrightness(0.75)", "DeviceTool.getScreenBrightness()",
                                 "DeviceTool.getUserScreenBrightness()", "DeviceTool.getObbFilePath()",
                                 "DeviceTool.isEmulator()", "DeviceTool.isEmulator2('probe')", "DeviceTool.isART64()",
                                 "DeviceTool.restartApplication()", "DeviceTool.UpdateApk('{\"url\":\"x\"}')"));

  // Run after the list was compared, so the Java call made here is not part of it. The notch
  // height of 30 is taken off both sides: a screen 1000 wide gives x = 30 and a width of 1000 - 60
  // = 940, at full height. The two further results are 0.
  Run("area, w, h = DeviceTool.GetScreenSafeArea()");
  const auto width = static_cast<float>(Vell::Screen::Width());
  EXPECT_EQ(Eval<Vell::Rect>("area"), Vell::Rect(30, 0, width - 60, static_cast<float>(Vell::Screen::Height())));
  EXPECT_EQ(Eval<int>("w + h"), 0);
}

TEST_F(DeviceBridgesTest, TheNotchInformationGivesTheRectangleAndResolutionsOrZeroes) {
  struct Case {
    std::string info;
    Vell::Rect area;
    int width;
    int height;
  };
  // The text is split at underscores: the first four parts are the rectangle, which may hold
  // fractions and negative numbers, and the next two are the resolution. Parts after the sixth are
  // ignored. With too few parts, as in "10_0_2340", nothing is used, not even the parts that are
  // there, and every result is zero.
  for (const Case& example : std::vector<Case>{{"10_0_2340_1080_2400_1080", {10, 0, 2340, 1080}, 2400, 1080},
                                               {"0.5_-2_100.25_50_7_8_extra_parts", {0.5f, -2, 100.25f, 50}, 7, 8},
                                               {"10_0_2340", {}, 0, 0},
                                               {"", {}, 0, 0}}) {
    // Faking the class again redefines the method on the class already registered, so the bridge,
    // which keeps the class it found first, gets the new text in each round.
    Fake(DeviceTool::JavaClassName, {{"getNotchScreenInfo", ToJava(example.info)}});
    Run("area, w, h = DeviceTool.GetScreenSafeAreaFix()");
    EXPECT_EQ(Eval<Vell::Rect>("area"), example.area) << example.info;
    EXPECT_EQ(Eval<int>("w"), example.width) << example.info;
    EXPECT_EQ(Eval<int>("h"), example.height) << example.info;
  }
  // Enough parts but an unreadable one is an error that quotes the part, unlike a short text,
  // which quietly gives zeroes.
  Fake(DeviceTool::JavaClassName, {{"getNotchScreenInfo", ToJava("10_0_wide_1080_2400_1080")}});
  EXPECT_THAT(ErrorOf("DeviceTool.GetScreenSafeAreaFix()"), HasSubstr("\"wide\", which is no number"));
  // A fraction is accepted in the rectangle, as 0.5 is above, but not in the fifth part, where
  // 2400.5 is refused.
  Fake(DeviceTool::JavaClassName, {{"getNotchScreenInfo", ToJava("10_0_20_1080_2400.5_1080")}});
  EXPECT_THAT(ErrorOf("DeviceTool.GetScreenSafeAreaFix()"), HasSubstr("no number")) << "resolutions are integers";
}

TEST_F(DeviceBridgesTest, ClipboardWebPageAndNotificationsPassTheirArgumentsInOrder) {
  Fake("com.halcyra.android.ClipboardTool", {{"copyTextToClipboard", {}}, {"getTextClipboard", ToJava("复制")}});
  Fake("com.halcyra.android.GameWebView", {{"open", {}}});
  Fake(LocalNotification::JavaClassName, {{"SetNotification", {}},
                                          {"SetRepeatingNotification", {}},
                                          {"CancelNotification", {}},
                                          {"CancelAllNotifications", {}}});
  // Both large times lie beyond 32 bits, so they come through whole only if the bridge passes them
  // as 64-bit integers.
  Run(R"(
    ClipboardTool.CopyTextToClipboard('道友')
    assert(ClipboardTool.GetTextClipboard() == '复制')
    WebView.Open('https://example.org/news')
    LocalNotification.SendNotification(7, 1700000000123, 'Title', 'Body')
    LocalNotification.SendRepeatingNotification(8, 4102444800000, LocalNotification.CalendarUnit.Quarter, 'T', 'B')
    LocalNotification.SendRepeatingNotification(9, 1, LocalNotification.CalendarUnit.Era, 'T', 'B')
    -- A number that names no unit reaches the bridge, which repeats it never.
    LocalNotification.SendRepeatingNotification(10, 1, 12, 'T', 'B')
    LocalNotification.CancelNotification(7)
    LocalNotification.CancelAllNotifications(100))");
  // The ids stay plain ints while times and intervals carry the L. The body is passed twice, as
  // the last two arguments. The calendar unit never reaches Java itself: Quarter arrives as its
  // 900000 milliseconds, and the unknown 12 as 0.
  EXPECT_THAT(calls,
              ElementsAre("ClipboardTool.copyTextToClipboard('道友')", "ClipboardTool.getTextClipboard()",
                          "GameWebView.open('https://example.org/news')",
                          "LocalNotification.SetNotification(7, 1700000000123L, 'Title', 'Body', 'Body')",
                          "LocalNotification.SetRepeatingNotification(8, 4102444800000L, 900000L, 'T', 'B', 'B')",
                          "LocalNotification.SetRepeatingNotification(9, 1L, 3153600000000L, 'T', 'B', 'B')",
                          "LocalNotification.SetRepeatingNotification(10, 1L, 0L, 'T', 'B', 'B')",
                          "LocalNotification.CancelNotification(7)", "LocalNotification.CancelAllNotifications(100)"));
}

TEST_F(DeviceBridgesTest, EveryCalendarUnitHasItsIntervalAndAnUnknownOneNone) {
  using Unit = LocalNotification::CalendarUnit;
  // Lengths are fixed and in milliseconds: a month is 30 days (30 * 86400000 = 2592000000), a year
  // 365 days, an era 100 such years, and a quarter is 15 minutes, not three months. A month is
  // already more than a 32-bit int can hold, hence `int64_t`.
  const std::vector<std::pair<Unit, int64_t>> expected{
      {Unit::Era, 3153600000000}, {Unit::Year, 31536000000}, {Unit::Month, 2592000000},
      {Unit::Day, 86400000},      {Unit::Hour, 3600000},     {Unit::Minute, 60000},
      {Unit::Second, 1000},       {Unit::Week, 604800000},   {Unit::Quarter, 900000}};
  for (const auto& [unit, millis] : expected) EXPECT_EQ(LocalNotification::IntervalMillis(unit), millis);
  // One past the highest unit, Quarter, which the script sees as 8, and below one past the lower
  // end: both fall outside the units and give 0.
  EXPECT_EQ(LocalNotification::IntervalMillis(static_cast<Unit>(9)), 0);
  EXPECT_EQ(LocalNotification::IntervalMillis(static_cast<Unit>(-1)), 0);
  EXPECT_EQ(Eval<int>("LocalNotification.CalendarUnit.Quarter"), 8);
}

TEST_F(DeviceBridgesTest, JavaErrorsReachTheScriptAsLuaErrors) {
  // Defined by hand because `Fake` can only give fixed answers, not throw. The class gets this one
  // method and no other, so it serves two cases: a method that throws, and isEmulator, which the
  // class lacks. The third case needs a class that is not registered at all.
  JavaClass::Register(DeviceTool::JavaClassName)->Define("getVersion", [](const JavaArgs&) -> JavaValue {
    throw JavaError("java.lang.SecurityException: no phone state");
  });
  EXPECT_THAT(ErrorOf("DeviceTool.GetVersion()"), HasSubstr("java.lang.SecurityException: no phone state"));
  EXPECT_THAT(ErrorOf("DeviceTool.IsEmulator()"), HasSubstr("NoSuchMethodError"));
  EXPECT_THAT(ErrorOf("ImageTool.IsPhotoPurview()"),
              HasSubstr("ClassNotFoundException: com.halcyra.android.ImageTool"));
}

}  // namespace
}  // namespace Halcyra
