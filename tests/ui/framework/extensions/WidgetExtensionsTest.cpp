/*
 * Exercises the helpers that scripts call on buttons, toggles, sliders, texts, scroll views and
 * images. Each test shows a panel from JSON, reaches its widgets from Lua through the global
 * `panel`, and then clicks, sets values or lets time pass. Results come back through Lua globals
 * such as `calls` and `done`, through the widgets' own state and through screen pixels. Clicks,
 * tweens and loads need frames to take effect, so a Step, Advance or StepUntil stands between an
 * action and its check. The image tests build on a second fixture that adds a bundled picture and
 * loose files.
 */
#include <set>

#include "../FrameworkTest.h"
#include "assets/pools/Pools.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/SimulatedInput.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/Pixels.h"
#include "ui/framework/extensions/ImageExtensions.h"
#include "ui/framework/toggles/ToggleClickHandler.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class WidgetExtensions : public FrameworkTest {
 protected:
  // Find's result is used unchecked, so the name must be that of an object in the panel.
  GameObject& Child(GameObject& panel, const char* name) { return panel.GetTransform().Find(name)->GetGameObject(); }
};

// The template's call comes with the JSON and has to survive, while a listener added by script
// replaces the script listener before it. The label is moved 90 up, away from the click at (100,
// 100).
TEST_F(WidgetExtensions, AButtonKeepsOneScriptListenerBesideItsTemplateCalls) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "B", "components": [{"type": "Image"}, {"type": "Button", "transition": "None",
      "onClick": [{"target": "@../Label", "method": "Text", "argument": "template"}]}]},
      {"name": "Label", "components": [{"type": "RectTransform", "anchoredPosition": [0, 90]}, {"type": "Text"}]}]})");
  Run(R"(heard = ""
         local button = panel:GetComponentInChildren(Vell.UI.Button)
         button:AddClickListener(function() heard = heard .. "first " end)
         button:AddClickListener(function() heard = heard .. "second " end))");
  SimulatedInput::Click({100, 100});
  // The simulated click needs some frames before its handlers have run.
  Step(4);
  // "first " is missing: the second call to AddClickListener took the first one's place instead of
  // joining it.
  EXPECT_EQ(Eval<std::string>("heard"), "second ");
  EXPECT_EQ(Child(panel, "Label").RequireComponent<UI::Text>().GetText(), "template");
  Run(R"(panel:GetComponentInChildren(Vell.UI.Button):SetClickListener(function() heard = "set" end))");
  SimulatedInput::Click({100, 100});
  Step(4);
  // SetClickListener replaces in the same way; had the old listener stayed, the text could still
  // contain "second ".
  EXPECT_EQ(Eval<std::string>("heard"), "set");
}

TEST_F(WidgetExtensions, ToggleClickListenersForwardOnlyTurnsOnAndNotTheirOwn) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "T", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true}]}]})");
  auto& toggle = Child(panel, "T").RequireComponent<UI::Toggle>();
  // `bounce` is off while the listener is added, because the toggle is on and the listener is
  // called right then. Turned on afterwards, it makes the listener switch its own toggle off and
  // on during the next call.
  Run(R"(toggle = panel:GetComponentInChildren(Vell.UI.Toggle)
         calls = ""
         toggle:AddValueChangedListener(function(on) calls = calls .. "removed " end)
         bounce = false
         toggle:AddClickListener(function(on)
           calls = calls .. tostring(on) .. " "
           -- Switching its own toggle while it runs is not forwarded back to it.
           if bounce then
             toggle.IsOn = false
             toggle.IsOn = true
           end
         end)
         bounce = true)");
  // On at the time of adding: called at once, and the earlier run-time listener is gone.
  EXPECT_EQ(Eval<std::string>("calls"), "true ");
  toggle.SetIsOn(false);
  // Turning off is not forwarded, so nothing is added.
  EXPECT_EQ(Eval<std::string>("calls"), "true ");
  toggle.SetIsOn(true);
  // One "true " more and not an endless row of them: the switch back on inside the listener was
  // not passed to it.
  EXPECT_EQ(Eval<std::string>("calls"), "true true ");

  // The old form does not call at once; a listener that fails leaves the toggle working.
  Run(R"(calls = ""
         toggle:AddOldClickListener(function(on) calls = calls .. "old " error("broken") end))");
  EXPECT_EQ(Eval<std::string>("calls"), "");
  // Puts the toggle back to off without telling listeners, so that the next SetIsOn(true) is a
  // change again.
  toggle.SetIsOnWithoutNotify(false);
  // The script's error passes through SetIsOn to the caller as an exception.
  EXPECT_THAT([&] { toggle.SetIsOn(true); }, ::testing::Throws<std::exception>());
  toggle.SetIsOnWithoutNotify(false);
  // The second round matters most: if the error left the toggle still counting as inside its own
  // listener, this turn would not be forwarded, and `calls` would hold a single "old ".
  EXPECT_THAT([&] { toggle.SetIsOn(true); }, ::testing::Throws<std::exception>());
  EXPECT_EQ(Eval<std::string>("calls"), "old old ");
}

TEST_F(WidgetExtensions, ClickHandlerListenersAreReplacedClearedAndMadeOnlyWhenAsked) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "T", "components": [{"type": "Image"}, {"type": "Toggle"}]}]})");
  GameObject& object = Child(panel, "T");
  Run("toggle = panel:GetComponentInChildren(Vell.UI.Toggle) toggle:RemoveListeners()");
  // Removing listeners from a toggle that has no handler must not add one.
  EXPECT_EQ(object.GetComponent<ToggleClickHandler>(), nullptr);

  // The two amounts tell the listeners apart: 1 means just the second ran, 100 just the first, and
  // 101 both.
  Run(R"(clicks = 0
         toggle:AddClickListenerNotChangeValue(function(data) clicks = clicks + 100 end)
         toggle:AddClickListenerNotChangeValue(function(data) clicks = clicks + 1 end))");
  auto* handler = object.GetComponent<ToggleClickHandler>();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->PointerClickEvent.Count(), 1);
  SimulatedInput::Click({100, 100});
  Step(4);
  EXPECT_EQ(Eval<int>("clicks"), 1);

  Run("toggle:AddClickListenerNotChangeValue(nil)");
  // Passing nil takes the old listener away and puts none in its place; the handler component
  // itself stays.
  EXPECT_EQ(handler->PointerClickEvent.Count(), 0);
  Run("toggle:AddClickListenerNotChangeValue(function(data) clicks = clicks + 1 end) toggle:RemoveListeners()");
  EXPECT_EQ(handler->PointerClickEvent.Count(), 0);
}

TEST_F(WidgetExtensions, DoAlphaFadesWhatIsDrawn) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "G", "components": [{"type": "Image", "color": [1, 0, 0, 1]}, {"type": "CanvasGroup", "alpha": 0}]}]})");
  Step();
  // Taken while the group's alpha is 0, so this is the screen without the red image. If it were
  // red already, the fade could not be seen, hence the assertion.
  const Color background = ScreenPixel(100, 100);
  ASSERT_THAT(background, ::testing::Not(IsColor(Color::Red)));
  Run(R"(tween = panel:GetComponentInChildren(Vell.UI.CanvasGroup):DoAlpha(0, 1, 1) tween:SetEase(Vell.Ease.Linear))");
  // It starts from `initial`, not from the alpha the group had.
  Step(2);
  // Two frames into a fade of one second, hardly any red may have been added.
  EXPECT_LT(ScreenPixel(100, 100).r, background.r + 0.1F);
  Advance(0.5F);
  const Color halfway = ScreenPixel(100, 100);
  // A linear fade is near one half after 0.5 seconds. The wide bounds leave room for the exact
  // frame at which the picture is read.
  EXPECT_GT(halfway.r, background.r + 0.3F);
  EXPECT_LT(halfway.r, 0.8F);
  // 0.5 + 0.6 seconds is past the fade's one second, so the end value must be reached.
  Advance(0.6F);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  EXPECT_FLOAT_EQ(Child(panel, "G").RequireComponent<UI::CanvasGroup>().Alpha(), 1);
}

// Runs three tweens of one second side by side, one on a slider and two on the same text, and
// destroys the text on the way. The callbacks must come all the same, as scripts may wait for
// them.
TEST_F(WidgetExtensions, ValueTweensMoveTheirWidgetsAndStillFinishOnceTheyAreGone) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "S", "components": [{"type": "Slider", "value": 0.25}]},
                 {"name": "L", "components": [{"type": "Text"}]}]})");
  auto& slider = Child(panel, "S").RequireComponent<UI::Slider>();
  auto& label = Child(panel, "L").RequireComponent<UI::Text>();
  Run(R"(done = ""
         seen = {}
         local slider = panel:GetComponentInChildren(Vell.UI.Slider)
         slider:DoValueLiner(0.9, 0.75, 1, function() done = done .. "slider " end, true)
         local label = panel:GetComponentInChildren(Vell.UI.Text)
         label:DoNumberTo(0, 100, 1, function() done = done .. "number " end)
         label:DoFloatNumberTo(1, 2, 1, function() done = done .. "float " end,
                               function(value) seen[#seen + 1] = value end))");
  // From the value it had: a linear half of the way from 0.25 to 0.75.
  Advance(0.5F);
  // Starting from the 0.9 that was passed, half way would be (0.9 + 0.75) / 2 = 0.825, well
  // outside this tolerance.
  EXPECT_NEAR(slider.GetValue(), 0.5F, 0.03F);
  std::set<std::string> shown;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    shown.insert(label.GetText());
  }
  // A count from 0 to 100 is shown in whole numbers, so a decimal point or a sign in the label is
  // an error. The set keeps each text once, and more than ten different ones show that it moves.
  for (const std::string& text : shown) EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
  EXPECT_GT(shown.size(), 10U);

  // The text goes: its number stops, the callbacks go on.
  DestroyImmediate(label.GetGameObject());
  Advance(0.6F);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.75F);
  // The order is that in which the three tweens were started, as they all last equally long.
  EXPECT_EQ(Eval<std::string>("done"), "slider number float ");
  // The last value handed over is the exact end, 2, even though the text was gone by then.
  EXPECT_FLOAT_EQ(Eval<float>("seen[#seen]"), 2);
  EXPECT_GT(Eval<int>("#seen"), 30);
}

TEST_F(WidgetExtensions, AScrollTweenEndsExactlyAtItsTargetThenCompletes) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
        {"type": "Image", "color": [0, 0, 0, 0]}, {"type": "RectMask"},
        {"type": "ScrollView", "content": "@List/Content", "inertia": false, "movementType": "Clamped"}],
      "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}]}]}]})");
  // The content is 400 in a view of 100, so both directions can move by 300. Without inertia and
  // with clamping, nothing but the tweens moves it.
  auto& scroll = Child(panel, "List").RequireComponent<UI::ScrollView>();
  Run(R"(done = 0
         local scroll = panel:GetComponentInChildren(Vell.UI.ScrollView)
         scroll:DoVerticalPosition(1, 0.25, 0.5, function() done = done + 1 end)
         scroll:DoHorizontalPosition(0, 0.5, 0.5))");
  Advance(0.25F);
  // Half way through, the position has left 1 and not yet come to 0.25; the bounds hold for more
  // than one easing.
  EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.3F);
  EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.95F);
  Advance(0.4F);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.25F);
  EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.5F);
  // The horizontal tween was given no callback, so the count is 1.
  EXPECT_EQ(Eval<int>("done"), 1);
}

// Adds pictures in three plain colours, so that one pixel tells which is shown: red from the
// bundle "art", green and blue as files, and a text file that cannot be decoded as a picture.
class ImageLoads : public WidgetExtensions {
 protected:
  ImageLoads() {
    InstallGame({{"art/red.png", Bitmap(4, 4, {255, 0, 0, 255}).EncodePng()}});
    folder.Write("green.png", Bitmap(4, 4, {0, 255, 0, 255}).EncodePng());
    folder.Write("blue.png", Bitmap(4, 4, {0, 0, 255, 255}).EncodePng());
    folder.Write("notes.txt", "no picture");
  }

  UI::RawImage& ShowRawImage() {
    GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
      "children": [{"name": "R", "components": [{"type": "RawImage"}]}]})");
    // Scripts use `raw` and `loaded`, so this has to run before a test's own script; it also sets
    // the count back to 0.
    Run("raw = panel:GetComponentInChildren(Vell.UI.RawImage) loaded = 0");
    return Child(panel, "R").RequireComponent<UI::RawImage>();
  }
};

TEST_F(ImageLoads, ARawImageShowsAFileByItsPlainPathAndLetsGoOfTheRunTimeTexture) {
  UI::RawImage& raw = ShowRawImage();
  SetGlobal("path", folder.Path("green.png"));
  Run("raw:LoadSprite(path, function() loaded = loaded + 1 end)");
  // Loading takes an unknown number of frames, so the test waits for the callback instead of
  // stepping a fixed number.
  ASSERT_TRUE(StepUntil([&] { return Eval<int>("loaded") == 1; }));
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Green));
  // The reference does not keep the texture alive. It turns false once the texture is destroyed,
  // which is what the end of the test looks for.
  const Ref<Texture> green = raw.GetTexture();

  // The same kind of path, now with its scheme in front, must load as well.
  SetGlobal("path", "file://" + folder.Path("blue.png"));
  Run("raw:LoadSprite(path, function() loaded = loaded + 1 end)");
  ASSERT_TRUE(StepUntil([&] { return Eval<int>("loaded") == 2; }));
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Blue));
  // The green texture was made by the loader, so putting blue in its place has to destroy it;
  // otherwise each load would leave a texture behind.
  EXPECT_FALSE(green);
}

TEST_F(ImageLoads, ABundledTextureSurvivesAndFailedLoadsKeepThePicture) {
  UI::RawImage& raw = ShowRawImage();
  const Ref<Texture> bundled =
      Finish(AssetManager::LoadObjectSync({"art", "red"}, TypeOf<Texture2D>()))->GetObject<Texture>();
  ASSERT_TRUE(bundled);
  // Put there by the caller, this texture belongs to the bundle. Loading green over it must not
  // destroy it, unlike a texture that the loader made itself.
  raw.SetTexture(bundled);
  SetGlobal("path", folder.Path("green.png"));
  Run("raw:LoadSprite(path, function() loaded = loaded + 1 end)");
  ASSERT_TRUE(StepUntil([&] { return Eval<int>("loaded") == 1; }));
  EXPECT_TRUE(bundled);

  // A missing file, a file that is no picture and an unreachable secure address each log and change nothing; the
  // secure address is not taken for a file.
  const Ref<Texture> shown = raw.GetTexture();
  SetGlobal("missing", folder.Path("gone.png"));
  SetGlobal("text", folder.Path("notes.txt"));
  Run(R"(raw:LoadSprite(missing, function() loaded = loaded + 1 end)
         raw:LoadSprite(text, function() loaded = loaded + 1 end)
         raw:LoadSprite("https://127.0.0.1:1/x.png", function() loaded = loaded + 1 end))");
  std::vector<std::string> errors;
  // The three loads end in their own time, and TakeErrors hands over each message once, so the
  // messages are gathered over several frames until there are three.
  ASSERT_TRUE(StepUntil([&] {
    for (std::string& error : TakeErrors()) errors.push_back(std::move(error));
    return errors.size() == 3;
  }));
  EXPECT_THAT(errors, ::testing::UnorderedElementsAre(
                          HasSubstr("LoadSprite file://" + folder.Path("gone.png") + " for RawIamge failed: "),
                          HasSubstr("LoadSprite file://" + folder.Path("notes.txt") + " for RawIamge is not a image."),
                          HasSubstr("LoadSprite https://127.0.0.1:1/x.png for RawIamge failed: ")));
  // The picture from the last good load is still shown, and the count has not moved.
  EXPECT_EQ(raw.GetTexture(), shown);
  EXPECT_EQ(Eval<int>("loaded"), 1);

  // The bundle form loads nothing and never calls back.
  Run("raw:LoadSprite('art', 'red', function() loaded = loaded + 1 end)");
  // Gives a load that was started after all some frames in which to call back.
  Step(3);
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(HasSubstr("Please do not use Rawimage:LoadSprite again, you can use UIVariableBindRawImage. red")));
  EXPECT_EQ(Eval<int>("loaded"), 1);
}

TEST_F(ImageLoads, AnImageHoldsItsPooledSpriteAndAMissingOneEndsSilently) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "I", "components": [{"type": "Image"}]}]})");
  auto& image = Child(panel, "I").RequireComponent<UI::Image>();
  int completed = 0;
  ImageExtensions::LoadSprite(image, "art", "red", [&] { ++completed; });
  ASSERT_TRUE(StepUntil([&] { return completed == 1; }));
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  // The image holds one reference to the pooled sprite, so the pool keeps it while it is shown.
  EXPECT_EQ(SpritePool::Instance().ReferenceCount(image.GetSprite()), 1);

  ImageExtensions::LoadSprite(image, "art", "absent", [&] { ++completed; });
  Step(10);
  // Messages about the absent sprite are dropped here; what counts is that its callback has not
  // come within ten frames.
  TakeErrors();
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Testing
