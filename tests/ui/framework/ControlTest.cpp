/*
 * Builds small UI panels from JSON templates and checks how buttons, toggles, loaded images and a
 * target-following mark react to clicks, scripts and state changes. A test shows a panel, finds
 * its children by name, changes something from C++ or a Lua script, lets frames pass with Step,
 * StepUntil or Advance, and then reads component state or screen pixels. Scripts reach the panel
 * through the global panel and pass results back through other globals. A check with no frame
 * before it pins down a reaction that has to come within the call itself, while pixels need a
 * frame to be drawn first.
 */
#include "FrameworkTest.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "server/HttpServer.h"
#include "support/Pixels.h"
#include "ui/framework/controls/Buttons.h"
#include "ui/framework/controls/ToggleFollowers.h"
#include "ui/framework/effects/UIGrayscale.h"
#include "ui/framework/images/LoadRawImageURL.h"
#include "ui/framework/images/UIFollowTarget.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Controls : public FrameworkTest {
 protected:
  // Sends a simulated click and then runs four frames, so that the handlers have run before the
  // caller reads their results. Positions are screen pixels with y upwards and the middle of the
  // screen at (100, 100).
  void Click(Vector2 where) {
    SimulatedInput::Click(where);
    Step(4);
  }
};

// B carries the button, the click sound and the listener on one object, so one click reaches the
// three. Silent lies 80 above the middle, at (100, 100 + 80) = (100, 180), and its ClickSound has
// no audioAsset.
TEST_F(Controls, AClickReachesTheSoundHandlerAndTheScriptsListeners) {
  ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "B", "components": [{"type": "Image"}, {"type": "ButtonEx"},
      {"type": "ClickSound", "audioAsset": "sound:click"}, {"type": "EventTriggerListener"}]},
      {"name": "Silent", "components": [{"type": "RectTransform", "anchoredPosition": [0, 80], "sizeDelta": [20, 20]},
      {"type": "Image"}, {"type": "ClickSound"}]}]})");
  // sound:click arrives as the bundle sound and the asset click, which the handler joins with a
  // slash. heard is global, so the second script can reset it and Eval can read it.
  Run(R"(heard = ""
         ClickSound.OnClick = function(bundle, asset) heard = heard .. bundle .. "/" .. asset .. " " end
         local listener = panel:GetComponentInChildren(EventTriggerListener)
         listener:AddPointerClickListener(function(data) heard = heard .. "click " end)
         listener:AddPointerDownListener(function(data) heard = heard .. "down " end)
         panel:GetComponentInChildren(ButtonEx).ToPressedEvent:AddListener(function() heard = heard .. "pressed " end))");
  Click({100, 100});
  Click({100, 180});
  // The order counts: the press comes first, then the sound, then the listener's click. The click
  // on Silent adds nothing, since a ClickSound without an asset does not call OnClick.
  EXPECT_EQ(Eval<std::string>("heard"), "pressed down sound/click click ");

  // Writing an event replaces its listeners: with one function, or with none for nil.
  Run(R"(heard = ""
         local listener = panel:GetComponentInChildren(EventTriggerListener)
         listener.PointerClickEvent = function(data) heard = heard .. "replaced " end
         listener.PointerDownEvent = nil)");
  Click({100, 100});
  EXPECT_EQ(Eval<std::string>("heard"), "pressed sound/click replaced ");
}

// ButtonTransition writes a level for the button's state into UIGrayscale, over the one from the
// template: 128 and 99 are both gone by the first check. With transition None the button adds no
// tint, so the pixels show the grey effect alone.
TEST_F(Controls, ADisabledButtonGreysByItsTransitionAndComesBackWhenUsable) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "B", "components": [{"type": "Image", "color": [1, 0, 0, 1]}, {"type": "UIGrayscale", "grayscale": 128},
      {"type": "ButtonEx", "transition": "None", "interactable": false}, {"type": "ButtonTransition", "gryascale": "@.:UIGrayscale"}]}]})");
  GameObject& object = panel.GetTransform().Find("B")->GetGameObject();
  auto& button = object.RequireComponent<ButtonEx>();
  auto& grey = object.RequireComponent<UIGrayscale>();
  const float level = Color::Red.Grayscale();
  Step();
  // The defaults, which look inverted: 0 when disabled, 255 otherwise.
  EXPECT_EQ(grey.GrayScale(), 0);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  button.SetInteractable(true);
  Step();
  EXPECT_EQ(grey.GrayScale(), 255);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor({level, level, level, 1}));

  // A template's own levels, state by state; the selected state leaves the level as it was.
  GameObject& styled = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "B", "components": [{"type": "Image", "color": [1, 0, 0, 1]}, {"type": "UIGrayscale", "grayscale": 99},
      {"type": "ButtonEx", "transition": "None"}, {"type": "ButtonTransition", "gryascale": "@.:UIGrayscale", "normalGray": 0,
       "highlightedGray": 10, "pressedGray": 20, "disabledGray": 255}]}]})");
  // Both panels cover the middle of the screen, so the first has to go before the pixel there is
  // read again.
  Destroy(panel);
  GameObject& second = styled.GetTransform().Find("B")->GetGameObject();
  auto& transition = second.RequireComponent<ButtonTransition>();
  auto& styledGrey = second.RequireComponent<UIGrayscale>();
  EXPECT_EQ(styledGrey.GrayScale(), 0);
  // Calling the handler directly enters the pressed state without a pointer, and the level changes
  // within the call, from 0 to 20.
  transition.ToPressedHandler();
  EXPECT_EQ(styledGrey.GrayScale(), 20);
  second.RequireComponent<ButtonEx>().SetInteractable(false);
  EXPECT_EQ(styledGrey.GrayScale(), 255);
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor({level, level, level, 1}));

  // Destroyed, it no longer follows the button.
  DestroyImmediate(transition);
  second.RequireComponent<ButtonEx>().SetInteractable(true);
  // A transition that still listened would have gone back to normalGray, which is 0 here.
  EXPECT_EQ(styledGrey.GrayScale(), 255);
}

// The toggle starts off. Objects in actives follow it, those in deactives do the opposite, and
// those in deactivesOnly are switched off and not brought back. Flip, under the ButtonActivator,
// is active after either change.
TEST_F(Controls, ToggleFollowersShowTheStateAndLetGoWhenDestroyed) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [
      {"name": "T", "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "Toggle"},
        {"type": "ButtonActivator", "objects": ["@../Flip"]},
        {"type": "ToggleActivator", "actives": ["@../Faded"], "deactives": ["@../Plain"], "deactivesOnly": ["@../Once"],
         "transitionMode": "Fade", "transitionTime": 0.1}]},
      {"name": "Faded", "components": [{"type": "Image", "color": [1, 0, 0, 1]}, {"type": "CanvasGroup"}]},
      {"name": "Plain"}, {"name": "Once"}, {"name": "Flip", "active": false}]})");
  const auto object = [&](const char* name) -> GameObject& { return panel.GetTransform().Find(name)->GetGameObject(); };
  auto& toggle = object("T").RequireComponent<UI::Toggle>();
  Advance(0.2F);
  EXPECT_FALSE(object("Faded").ActiveSelf());
  EXPECT_TRUE(object("Plain").ActiveSelf());
  EXPECT_FALSE(object("Once").ActiveSelf());

  toggle.SetIsOn(true);
  EXPECT_TRUE(object("Flip").ActiveSelf());
  EXPECT_FALSE(object("Plain").ActiveSelf());
  EXPECT_FALSE(object("Once").ActiveSelf());
  Advance(0.2F);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));

  toggle.SetIsOn(false);
  EXPECT_TRUE(object("Flip").ActiveSelf());
  // Three frames end inside the 0.1 s fade. Faded has to stay active until the fade is over,
  // because an inactive object is not drawn and would vanish at once.
  Step(3);
  EXPECT_TRUE(object("Faded").ActiveSelf());
  const float alpha = object("Faded").RequireComponent<UI::CanvasGroup>().Alpha();
  EXPECT_GT(alpha, 0.2F);
  EXPECT_LT(alpha, 0.8F);
  Advance(0.1F);
  EXPECT_FALSE(object("Faded").ActiveSelf());
  EXPECT_TRUE(object("Plain").ActiveSelf());

  // Destroyed followers no longer hear the toggle.
  DestroyImmediate(object("T").RequireComponent<ToggleActivator>());
  toggle.SetIsOn(true);
  // Turning on would have deactivated Plain, as it did above, had the activator still been
  // listening.
  EXPECT_TRUE(object("Plain").ActiveSelf());
}

// The three images lie side by side, 40 pixels wide: T at 100 - 60 = 40, Glow at 100 and Icon at
// 100 + 60 = 160, so a pixel at one centre belongs to that image alone. ToggleSprite names the
// image it changes; UIToggleSprite names none and changes the toggle's own.
TEST_F(Controls, ToggleFollowersColourSwapSpritesAndLetControlsBeUsed) {
  Provide("on", Sprite::New(SolidTexture(Color::Green), {0, 0, 4, 4}));
  Provide("off", Sprite::New(SolidTexture(Color::Blue), {0, 0, 4, 4}));
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [
      {"name": "T", "components": [{"type": "RectTransform", "anchoredPosition": [-60, 0], "sizeDelta": [40, 40]},
        {"type": "Image", "sprite": "off"}, {"type": "Toggle", "targetGraphic": "@.:Image"},
        {"type": "ToggleColor", "graphic": "@../Glow:Image", "toggledColor": [1, 0, 0, 1], "transitTime": 0.2},
        {"type": "ToggleSprite", "image": "@../Icon:Image", "toggledSprite": "on"},
        {"type": "UIToggleSprite", "toggledSprite": "on"},
        {"type": "ToggleInteractable", "actives": ["@../Yes:Button"], "deactives": ["@../No:Button"]}]},
      {"name": "Glow", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
        {"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "Icon", "components": [{"type": "RectTransform", "anchoredPosition": [60, 0], "sizeDelta": [40, 40]},
        {"type": "Image", "sprite": "off"}]},
      {"name": "Yes", "components": [{"type": "RectTransform", "anchoredPosition": [-20, 70], "sizeDelta": [20, 20]},
        {"type": "Image"}, {"type": "Button"}]},
      {"name": "No", "components": [{"type": "RectTransform", "anchoredPosition": [20, 70], "sizeDelta": [20, 20]},
        {"type": "Image"}, {"type": "Button"}]}]})");
  const auto object = [&](const char* name) -> GameObject& { return panel.GetTransform().Find(name)->GetGameObject(); };
  auto& toggle = object("T").RequireComponent<UI::Toggle>();
  auto& glow = object("Glow").RequireComponent<UI::Image>();
  const auto usable = [&](const char* name) { return object(name).RequireComponent<UI::Button>().Interactable(); };
  Step();
  // The toggle has not changed yet, so the followers must have taken over its starting state by
  // themselves.
  EXPECT_FALSE(usable("Yes"));
  EXPECT_TRUE(usable("No"));
  EXPECT_THAT(ScreenPixel(160, 100), IsColor(Color::Blue));
  EXPECT_THAT(ScreenPixel(40, 100), IsColor(Color::Blue));

  // On: the glow shows and reddens over 0.2 s, both images take the "on" sprite, the controls swap.
  toggle.SetIsOn(true);
  EXPECT_TRUE(glow.Enabled());
  EXPECT_TRUE(usable("Yes"));
  EXPECT_FALSE(usable("No"));
  // Half of the 0.2 s has passed, so alpha has gone from 0 to about 0.5; the wide bounds leave
  // room for the frame length.
  Advance(0.1F);
  EXPECT_GT(glow.GetColor().a, 0.2F);
  EXPECT_LT(glow.GetColor().a, 0.8F);
  Advance(0.2F);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(160, 100), IsColor(Color::Green));
  EXPECT_THAT(ScreenPixel(40, 100), IsColor(Color::Green));

  // Off: the glow fades back to its first colour, fully clear, and is then switched off.
  toggle.SetIsOn(false);
  // Half-way back the graphic is still needed to show the fade, so it has to stay enabled until
  // the end.
  Advance(0.1F);
  EXPECT_TRUE(glow.Enabled());
  Advance(0.2F);
  EXPECT_FALSE(glow.Enabled());
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Black));
  EXPECT_THAT(ScreenPixel(160, 100), IsColor(Color::Blue));
  EXPECT_THAT(ScreenPixel(40, 100), IsColor(Color::Blue));
}

// The toggle changes while Door is inactive and its animator cannot run, so ToggleAnimator has to
// hold the state across frames and set it later. Here stateName names the Bool parameter open; the
// graph's one animation state is called shut.
TEST_F(Controls, AToggleAnimatorWaitsForItsAnimatorToRun) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [
      {"name": "T", "components": [{"type": "Image"}, {"type": "Toggle"},
        {"type": "ToggleAnimator", "animator": "@../Door:Animator", "stateName": "open"}]},
      {"name": "Door", "active": false, "components": [{"type": "Animator", "controller": {"type": "AnimatorGraph",
        "parameters": [["open", "Bool"]], "layers": [{"states": [{"name": "shut", "loop": true, "clip": {"length": 1}}]}]}}]}]})");
  auto& toggle = panel.GetTransform().Find("T")->GetGameObject().RequireComponent<UI::Toggle>();
  GameObject& door = panel.GetTransform().Find("Door")->GetGameObject();
  auto& animator = door.RequireComponent<Animator>();
  toggle.SetIsOn(true);
  Step(3);
  door.SetActive(true);
  Step(2);
  EXPECT_TRUE(animator.GetBool(Animator::Hash("open")));

  // A running animator takes the state at once.
  toggle.SetIsOn(false);
  EXPECT_FALSE(animator.GetBool(Animator::Hash("open")));
}

// Loads end in three ways here: a picture that decodes replaces the old one, a failed request
// leaves the old one, and data that does not decode clears the texture and disables the image.
TEST_F(Controls, AURLImageShowsOnlyTheLatestPictureThatDecodes) {
  Loopback::HttpServer server;
  server.Route("/red.png", Bitmap(4, 4, {255, 0, 0, 255}).EncodePng());
  server.Route("/blue.png", Bitmap(4, 4, {0, 0, 255, 255}).EncodePng());
  // Blue is held back without an answer, so that red can overtake it, and gone answers with 404.
  server.Fail("/blue.png", Loopback::Fault::Silence(), 1);
  server.Fail("/gone.png", Loopback::Fault::Status(404), 1);
  // A PNG signature alone takes eight bytes, so these three cannot decode.
  folder.Write("tiny.png", "xPN");
  folder.Write("green.png", Bitmap(4, 4, {0, 255, 0, 255}).EncodePng());

  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}, {"type": "UIVariableTable",
      "variables": [{"name": "url", "type": "String"}]}],
    "children": [{"name": "Picture", "active": false, "components": [{"type": "RawImage"}, {"type": "LoadRawImageURL"},
      {"type": "UIVariableBindRawImageURL", "urlBind": "url"}]}]})");
  GameObject& picture = panel.GetTransform().Find("Picture")->GetGameObject();
  auto& raw = picture.RequireComponent<UI::RawImage>();
  SetGlobal("red", server.Url("/red.png"));
  SetGlobal("blue", server.Url("/blue.png"));
  // Set on an object that was never active.
  Run("url = panel:GetComponent(UIVariableTable):FindVariable('url') url:SetString(blue) url:SetString(red)");
  picture.SetActive(true);
  // The answer comes over a connection, so the number of frames it takes is not fixed; the test
  // waits for a texture instead.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(raw.GetTexture()); }));
  // Lets the server go on after red is shown. Half a second gives a late blue time to arrive, and
  // red has to stay, being the address set last.
  server.Resume();
  Advance(0.5F);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));

  SetGlobal("gone", server.Url("/gone.png"));
  Run("url:SetString(gone)");
  // The reported error is the sign that the request has failed. Without this wait, red could still
  // be there just because no answer had come yet.
  ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty(); }));
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));

  SetGlobal("green", folder.Path("green.png"));
  Run("url:SetString(green)");
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Green));
  EXPECT_EQ(raw.GetTexture()->Wrap(), TextureWrap::Clamp);

  SetGlobal("tiny", folder.Path("tiny.png"));
  Run("url:SetString(tiny)");
  EXPECT_FALSE(raw.GetTexture());
  EXPECT_FALSE(raw.Enabled());
  Run("url:SetString('')");
  EXPECT_FALSE(raw.Enabled());
}

TEST_F(Controls, AFollowerSitsOverItsTargetAndLeavesTheScreenWhenTheTargetIsBehindTheCamera) {
  // The main camera, at the origin and looking along z; the follower takes it by itself.
  Spawn(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "clearMode": "SolidColor",
    "backgroundColor": [0, 0, 0, 1]}]})");
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "Mark", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
      {"type": "Image", "color": [1, 0, 0, 1]}, {"type": "UIFollowTarget"}]}]})");
  Transform& mark = *panel.GetTransform().Find("Mark");
  auto& follower = mark.GetGameObject().RequireComponent<UIFollowTarget>();
  Transform& target = NewObject("Target").GetTransform();
  target.SetPosition({2, 1, 10});
  const Vector3 seen = Camera::Main()->WorldToScreenPoint(target.Position());
  // The mark starts in the middle and reaches 5 pixels to either side, so a target more than 20
  // away makes the move show in both the position and the pixel.
  ASSERT_GT(std::abs(seen.x - 100), 20);

  // Without a target, and then without a canvas, it stays where it is.
  const Vector3 start = mark.Position();
  Step();
  follower.SetTarget(&target);
  Step();
  EXPECT_EQ(mark.Position(), start);

  Run(R"(local follower = panel:GetComponentInChildren(UIFollowTarget)
         follower.Canvas = panel:GetComponent(Vell.UI.Canvas)
         assert(follower.Camera == Vell.Camera.Main and follower.Target ~= nil))");
  Step();
  EXPECT_NEAR(mark.Position().x, seen.x, 0.01);
  EXPECT_NEAR(mark.Position().y, seen.y, 0.01);
  EXPECT_THAT(ScreenPixel(Math::RoundToInt(seen.x), Math::RoundToInt(seen.y)), IsColor(Color::Red));

  // Behind the camera, the element goes far off the screen instead of showing mirrored.
  target.SetPosition({-2, -1, -10});
  // The target is now the old point mirrored through the camera. A plain perspective division
  // cannot tell the two apart, as -2 / -10 = 2 / 10 and -1 / -10 = 1 / 10, so without a check on
  // depth the mark would stay at seen. That is why the pixel there has to be black.
  Step();
  EXPECT_NEAR(mark.Position().x, 10000, 0.01);
  EXPECT_NEAR(mark.Position().y, 10000, 0.01);
  EXPECT_THAT(ScreenPixel(Math::RoundToInt(seen.x), Math::RoundToInt(seen.y)), IsColor(Color::Black));
}

}  // namespace
}  // namespace Testing
