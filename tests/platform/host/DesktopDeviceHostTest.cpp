/*
 * Starts the whole client without a window and checks the desktop classes that stand in for Java
 * behind the device bridges. Scripts call the bridges as the game does, and answers are collected
 * by `Note` in the Lua table `heard`. Since many answers come in a later update, tests wait for a
 * number of them with `AwaitHeard` and empty `heard` before the next question. Files made by the
 * tests lie in a folder of their own or in the client's persistent data folder.
 */
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Rect.h"
#include "engine/window/Screen.h"
#include "support/Media.h"
#include "support/client/ClientTest.h"

namespace Halcyra {
namespace {

using namespace testing;

/// The client as it starts on the desktop, headless, with the desktop's Java side behind the device bridges.
class DesktopDeviceHostTest : public Testing::ClientTest {
 protected:
  void SetUp() override {
    // The client has to be started first, as `Run` needs its Lua state.
    Start();
    Run("heard = {} function Note(...) local parts = {} for i = 1, select('#', ...) do "
        "parts[i] = tostring((select(i, ...))) end table.insert(heard, table.concat(parts, ' ')) end");
  }

  /// Steps until the scripts have heard that many answers, and gives them.
  std::string AwaitHeard(int count) {
    // Compares with >= because several answers may arrive in one update. If too few ever come, the
    // expectation fails, and the text returned still shows what was heard.
    EXPECT_TRUE(StepUntil([&] { return Eval<int>("#heard") >= count; }));
    return Eval<std::string>("table.concat(heard, '|')");
  }
};

TEST_F(DesktopDeviceHostTest, DeviceFactsAreThisComputersAndTheWindowBrightnessIsKept) {
  EXPECT_EQ(Eval<std::string>("DeviceTool.GetVersion()"), Vell::Application::Version());
  // The answer follows the width of a pointer in this build: 8 bytes means 64-bit.
  EXPECT_EQ(Eval<bool>("DeviceTool.IsAndroid64()"), sizeof(void*) == 8);
  EXPECT_FALSE(Eval<bool>("DeviceTool.IsEmulator()"));
  const float user = Eval<float>("DeviceTool.GetUserScreenBrightness()");
  // The user's brightness depends on the machine, so only its range can be checked.
  EXPECT_THAT(user, AllOf(Ge(0.0f), Le(1.0f)));
  Run("area, w, h = DeviceTool.GetScreenSafeAreaFix()");
  const int width = Vell::Screen::Width();
  const int height = Vell::Screen::Height();
  EXPECT_EQ(Eval<Vell::Rect>("area"), Vell::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
  // Packs both sizes into one comparison: 1280 by 720 gives 12800720. The digits stay apart as
  // long as the height is below 10000.
  EXPECT_EQ(Eval<int>("w") * 10000 + Eval<int>("h"), width * 10000 + height);

  EXPECT_EQ(Eval<float>("ApplicationBrightness.GetApplicationBrightness()"), -1.0f) << "the system's setting";
  Run("ApplicationBrightness.SetApplicationBrightnessTo(0.3)");
  // The new brightness takes some updates to reach the window, so the test waits for it. Reading
  // it as a float rounds Lua's 0.3 to the same value as 0.3f, which makes == work.
  ASSERT_TRUE(StepUntil([&] { return Eval<float>("DeviceTool.GetScreenBrightness()") == 0.3f; }))
      << "the change reaches the window's attribute through the device bridge";
  EXPECT_EQ(Eval<float>("ApplicationBrightness.GetApplicationBrightness()"), 0.3f);
}

TEST_F(DesktopDeviceHostTest, TheClipboardKeepsTextAndHeadlessDialogsAnswerWithoutBlocking) {
  Run("ClipboardTool.CopyTextToClipboard('灵石 x3')");
  EXPECT_EQ(Eval<std::string>("ClipboardTool.GetTextClipboard()"), "灵石 x3");

  Run(R"(
    DialogManager.ShowMessage('Notice', 'Maintenance at noon', 'OK', function() Note('ok') end)
    DialogManager.ShowConfirm('Leave?', 'Leave the sect?', 'Yes', function() Note('yes') end,
                              'No', function() Note('no') end))");
  EXPECT_EQ(AwaitHeard(2), "ok|no") << "a message by its button, a confirm by its cancel button";
  EXPECT_THAT(warnings, Contains(HasSubstr("Maintenance at noon")));
}

TEST_F(DesktopDeviceHostTest, TheMediaServicesAnswerTheirListeners) {
  const std::string shot = folder.Path("shot.png");
  Vell::Files::Write(shot, "picture bytes");
  SetGlobal("shot", shot);
  Run(R"(
    ImagePicker.PickFromPhoto(1024, 256, function(picked, scaled) Note('pick', picked, scaled) end))");
  EXPECT_EQ(AwaitHeard(1), "pick nil nil") << "nothing to pick from: a cancelled pick";
  // The JSON goes to a global of its own, so it can be parsed below without being cut out of the
  // joined text. `Note` gets the result alone.
  Run("heard = {} ImageTool.AddToPhoto(shot, function(ok, json) Note('added', ok) added = json end)");
  EXPECT_EQ(AwaitHeard(1), "added true");
  // The answer's path names a copy in the persistent data folder. Comparing the bytes shows that
  // the content was copied, not just that a file was made.
  const std::string copy = Vell::Json::Parse(Eval<std::string>("added"))["path"].AsText();
  EXPECT_EQ(Vell::Files::Read(copy), "picture bytes");
  EXPECT_THAT(copy, StartsWith(Vell::Application::PersistentDataPath()));
  Run("heard = {} ImageTool.AddToPhoto(shot .. '.missing', function(ok, json) Note('added', ok) end)");
  EXPECT_EQ(AwaitHeard(1), "added false");

  // Four answers are due: the network state given at once, the network report, and one failure
  // each for recording and voice. The recorder both returns false and reports to its callback.
  Run(R"(
    heard = {}
    NetWorkState.SetNetWorkStateListener(function(state, msg) Note('net', state) end)
    assert(AudioRecorder.Start(function(ok, err, msg) Note('rec', ok, err) end) == false)
    AudioVoCara.StartPlay('f', function(ok, a, b) Note('voice', ok, a) end))");
  const std::string heard = AwaitHeard(4);
  // Only the first answer has a fixed place, because it is given during the call. The others are
  // looked for anywhere in the text, so their order does not matter.
  EXPECT_THAT(heard, StartsWith("net 0|")) << "the last state at once";
  EXPECT_THAT(heard, HasSubstr("rec false -1"));
  EXPECT_THAT(heard, HasSubstr("voice false -1"));
  EXPECT_THAT(heard, ContainsRegex("net [01]($|\\|)")) << "then the desktop's report";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DesktopDeviceHostTest, TheAudioPlayerSoundsAFileAndReportsItsEndToTheLatestCallback) {
  Vell::Files::Write(Vell::Application::PersistentDataPath() + "/tone.wav", Testing::ToneFile(0.25F, 440, 0.5F));
  // Plain text under a sound's name, so the file exists and opens but cannot be decoded.
  Vell::Files::Write(folder.Path("noise.wav"), "no sound in here");
  SetGlobal("noise", folder.Path("noise.wav"));

  // A relative name is in the persistent data folder.
  Run("AudioPlayer.Play('tone.wav', function() Note('first') end)");
  // Replaces both the sound and the callback of the play before it, so 'first' must not be heard.
  Run("AudioPlayer.Play('tone.wav', function() Note('tone') end)");
  Step(3);
  // Has to be measured before the wait below, which lasts until the sound has ended.
  EXPECT_GT(Testing::MixedLevel(), 0.2F) << "the tone is in the mix";
  EXPECT_EQ(AwaitHeard(1), "tone") << "one report, to the latest callback";
  // A few more updates show that the mix is silent again and that no second report follows.
  Step(3);
  EXPECT_LT(Testing::MixedLevel(), 1e-4F);
  EXPECT_EQ(Eval<int>("#heard"), 1);

  // A stopped sound is silent and not reported; a file that holds no sound is reported at once.
  Run("heard = {} AudioPlayer.Play('file://' .. noise, function() Note('noise') end)");
  EXPECT_EQ(AwaitHeard(1), "noise");
  Run("heard = {} AudioPlayer.Play('tone.wav', function() Note('stopped') end)");
  Step(2);
  EXPECT_GT(Testing::MixedLevel(), 0.2F);
  Run("AudioPlayer.Stop()");
  // Leaves enough updates for a report to turn up if stopping a sound caused one.
  Step(30);
  EXPECT_LT(Testing::MixedLevel(), 1e-4F);
  EXPECT_EQ(Eval<int>("#heard"), 0);
  EXPECT_THAT(warnings, Contains(HasSubstr("holds no sound")));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Halcyra
