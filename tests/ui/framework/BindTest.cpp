/*
 * Checks the components that tie widgets to the variables of a table. A test shows a panel from
 * JSON, sets variables through Lua as a game script would, and then looks at the widget or at the
 * pixels drawn. Many checks come straight after the script with no frame between, which shows that
 * the bind acts at once; others step first, because fades, loads and drawing need frames.
 * `PooledBinds` adds a bundle of two pictures for the binds that load assets and must give them
 * back to their pool.
 */
#include "FrameworkTest.h"
#include "assets/pools/Pools.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/Pixels.h"
#include "ui/framework/binds/BoolBinds.h"
#include "ui/framework/binds/ImageBinds.h"
#include "ui/framework/binds/ValueBinds.h"
#include "ui/framework/effects/UIGrayscale.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Binds : public FrameworkTest {
 protected:
  /// A panel on a canvas whose table has the variables b (Boolean), i (Integer), f (Float), s (String) and a (Asset),
  /// and one child "W" with these components.
  GameObject& Panel(std::string_view components, std::string_view childActive = "true") {
    // This is a format string, so each literal brace of the JSON is doubled; the two single pairs
    // take `childActive` and `components`.
    GameObject& panel = ShowPanel(fmt::format(R"({{
      "components": [{{"type": "Canvas"}}, {{"type": "UIVariableTable", "variables": [
        {{"name": "b", "type": "Boolean"}}, {{"name": "i", "type": "Integer"}}, {{"name": "f", "type": "Float"}},
        {{"name": "s", "type": "String"}}, {{"name": "a", "type": "Asset"}}]}}],
      "children": [{{"name": "W", "active": {}, "components": [{}]}}]}})",
                                              childActive, components));
    // `vars` always names the table of the panel made last, so a test with two panels can only
    // reach the newer one's variables through it.
    Run("vars = panel:GetComponent(UIVariableTable)");
    return panel;
  }
  GameObject& Child(GameObject& panel) { return panel.GetTransform().Find("W")->GetGameObject(); }
};

TEST_F(Binds, ReferencesCombineAsTheirLogicSays) {
  struct Case {
    const char* logic;
    const char* references;
    const char* script;
    bool expected;
  };
  // The empty lists give each logic its neutral result, while a null list is false even for And.
  // 4294967297 is 2^32 + 1, which equals 1 only when cut to 32 bits. 1.0000001 is stored as the
  // next float above 1: it counts as equal to 1, which takes a tolerance, and yet also as greater.
  // A missing variable is false even when reversed. In the Or of a reversed b and i Less, b is
  // true and i is 0, not below 0, so both fail.
  const Case cases[] = {
      {"And", "[]", "", true},
      {"Or", "[]", "", false},
      {"And", "null", "", false},
      {"And", R"([{"variableName": "i", "referenceInt": 1}])", "vars:FindVariable('i'):SetInteger(4294967297LL)", true},
      {"And", R"([{"variableName": "f", "referenceFloat": 1}])", "vars:FindVariable('f'):SetFloat(1.0000001)", true},
      {"And", R"([{"variableName": "f", "compareMode": "Great", "referenceFloat": 1}])",
       "vars:FindVariable('f'):SetFloat(1.0000001)", true},
      {"Or", R"([{"variableName": "missing", "reverse": true}])", "", false},
      {"Or", R"([{"variableName": "b", "reverse": true}, {"variableName": "i", "compareMode": "Less"}])",
       "vars:FindVariable('b'):SetBoolean(true)", false},
      {"Or", R"([{"variableName": "b"}, {"variableName": "i", "compareMode": "GreatEqual", "referenceInt": -1}])", "",
       true},
      {"And", R"([{"variableName": "b"}, {"variableName": "s"}])", "", false},
  };
  for (const Case& each : cases) {
    GameObject& panel =
        Panel(fmt::format(R"({{"type": "Image"}}, {{"type": "Button"}}, {{"type": "UIVariableBindInteractable",
                                              "booleanLogic": "{}", "variables": {}}})",
                          each.logic, each.references));
    // The script runs after the panel is bound, so the result must follow the change and not only
    // the starting values.
    Run(each.script);
    auto& bind = Child(panel).RequireComponent<UIVariableBindInteractable>();
    EXPECT_EQ(bind.GetResult(), each.expected) << each.logic << " " << each.references;
    // The result has to reach the button as well, not just the bind.
    EXPECT_EQ(Child(panel).RequireComponent<UI::Selectable>().Interactable(), each.expected);
    Destroy(panel);
  }
  // The first reference is false, so the String one is never asked and never logs.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // Drops the warnings that the cases gathered, so that they do not count against the rest of the
  // test.
  warnings.clear();

  GameObject& panel = Panel(R"({"type": "Image"}, {"type": "Button"}, {"type": "UIVariableBindInteractable",
                                "variables": [{"variableName": "b", "reverse": true}, {"variableName": "s"}]})");
  // b is false and reversed, hence true, so And goes on to the String variable, which is logged
  // and counts as false.
  EXPECT_FALSE(Child(panel).RequireComponent<UIVariableBindInteractable>().GetResult());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Variable s type is String, does not support this variable type.")));
}

TEST_F(Binds, AFalseVariableFadesAPanelOutAndATrueOneBringsItBack) {
  GameObject& panel = Panel(R"({"type": "Image", "color": [1, 0, 0, 1]}, {"type": "CanvasGroup"},
    {"type": "UIVariableBindActive", "transitionMode": "Fade", "transitionTime": 0.5, "variables": [{"variableName": "b"}]})");
  GameObject& child = Child(panel);
  // It starts false, and so fades out at once.
  EXPECT_TRUE(child.ActiveSelf());
  // Longer than the transition of 0.5 seconds. The child stays active while it fades and is
  // switched off only at the end.
  Advance(0.6F);
  EXPECT_FALSE(child.ActiveSelf());
  Run("vars:FindVariable('b'):SetBoolean(true)");
  Advance(0.6F);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));

  Run("vars:FindVariable('b'):SetBoolean(false)");
  Advance(0.25F);
  EXPECT_TRUE(child.ActiveSelf());
  // After 0.25 of 0.5 seconds the alpha is about a half, and red over the black screen gives about
  // 0.5. The wider tolerance allows for a fade that is not exactly halfway.
  EXPECT_THAT(ScreenPixel(100, 100), IsColor({0.5F, 0, 0, 1}, 12));
  // Brings the fade to 0.6 seconds in all, past its end.
  Advance(0.35F);
  EXPECT_FALSE(child.ActiveSelf());
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Black));

  // Shown while the panel is hidden, it comes back whole rather than at the alpha of the fade-out.
  panel.SetActive(false);
  Run("vars:FindVariable('b'):SetBoolean(true)");
  panel.SetActive(true);
  // A single frame, far shorter than the transition, so full red here means that no fade-in was
  // played.
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
}

TEST_F(Binds, AColourBindGivesTheShadowTheDisabledColourAndBackItsOwn) {
  GameObject& panel = Panel(R"({"type": "Image"}, {"type": "Shadow", "effectColor": [0, 0, 1, 1]},
    {"type": "UIVariableBindColor", "disabledColor": [0, 1, 0, 1], "variables": [{"variableName": "b"}]})");
  auto& image = Child(panel).RequireComponent<UI::Image>();
  auto& shadow = Child(panel).RequireComponent<UI::Shadow>();
  // b starts false, so both the image and its shadow already have the disabled colour.
  EXPECT_EQ(image.GetColor(), Color::Green);
  EXPECT_EQ(shadow.EffectColor(), Color::Green);
  Run("vars:FindVariable('b'):SetBoolean(true)");
  EXPECT_EQ(image.GetColor(), Color::White);
  // The shadow goes back to the blue that it was given in the JSON, not to the image's white.
  EXPECT_EQ(shadow.EffectColor(), Color::Blue);
  // No frame has run since the change, so the screen still shows the old colour although the
  // components have the new one.
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Green));
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::White));
}

TEST_F(Binds, AFalseVariableGreysAnImageAndATrueOneGivesBackItsColour) {
  GameObject& panel = Panel(R"({"type": "Image", "color": [1, 0, 0, 1]}, {"type": "UIGrayscale"},
    {"type": "UIVariableBindGray", "variables": [{"variableName": "b"}]})");
  const float grey = Color::Red.Grayscale();
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor({grey, grey, grey, 1}));
  Run("vars:FindVariable('b'):SetBoolean(true)");
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  // Zero means no grey at all, so the effect is fully off and not merely too weak to see.
  EXPECT_EQ(Child(panel).RequireComponent<UIGrayscale>().GrayScale(), 0);

  // Levels of its own, here from a number: half grey while the count is below 3.
  GameObject& counted = Panel(R"({"type": "Image", "color": [1, 0, 0, 1]}, {"type": "UIGrayscale"},
    {"type": "UIVariableBindGray", "enabledGray": 128, "disabledGray": 0,
     "variables": [{"variableName": "i", "compareMode": "Less", "referenceInt": 3}]})");
  // The first panel covers the same pixel, so it has to go before the second can be measured.
  Destroy(panel);
  Step();
  // i is 0 and so below 3, which selects the level 128 of 255. That leaves 1 - 128 / 255, about
  // 0.498, of the way from grey to red.
  const Color half = Color::Lerp({grey, grey, grey, 1}, Color::Red, 1 - 128.0F / 255);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(half));
  // 3 is not less than 3, so the reference turns false and the disabled level of 0 applies.
  Run("vars:FindVariable('i'):SetInteger(3)");
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  EXPECT_EQ(Child(counted).RequireComponent<UIGrayscale>().GrayScale(), 0);
}

TEST_F(Binds, InactiveTogglesSpritesAndDropdownsFollowTheirVariablesFromTheStart) {
  const Ref<Sprite> on = Sprite::New(SolidTexture(Color::Green), {0, 0, 4, 4});
  const Ref<Sprite> off = Sprite::New(SolidTexture(Color::Blue), {0, 0, 4, 4});
  // The names under which the panel's JSON refers to the two sprites.
  Provide("on", on);
  Provide("off", off);
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}, {"type": "UIVariableTable", "variables": [
      {"name": "b", "type": "Boolean", "booleanValue": true}, {"name": "i", "type": "Integer", "integerValue": 1},
      {"name": "a", "type": "Asset"}]}],
    "children": [
      {"name": "Switch", "active": false, "components": [{"type": "Image"}, {"type": "Toggle"},
        {"type": "UIVariableBindToggle", "variables": [{"variableName": "b"}]}]},
      {"name": "Icon", "active": false, "components": [{"type": "Image"}, {"type": "UIVariableBindImageBool",
        "on": "on", "off": "off", "variables": [{"variableName": "i", "compareMode": "GreatEqual", "referenceInt": 2}]},
        {"type": "UIVariableBindAttach", "assetBind": "a"}]},
      {"name": "Pick", "active": false, "components": [{"type": "Dropdown", "options": ["x", "y", "z"]},
        {"type": "UIVariableBindDrapdown", "valueBind": "i"}]}]})");
  const auto object = [&](const char* name) -> GameObject& { return panel.GetTransform().Find(name)->GetGameObject(); };
  Run("vars = panel:GetComponent(UIVariableTable)");
  // Bound by the table before their objects were ever active.
  EXPECT_TRUE(object("Switch").RequireComponent<UI::Toggle>().IsOn());
  // i is 1, and 1 >= 2 is false, so the "off" sprite is shown.
  EXPECT_EQ(object("Icon").RequireComponent<UI::Image>().GetSprite(), off);
  EXPECT_EQ(object("Pick").RequireComponent<UI::Dropdown>().GetValue(), 1);

  Run("vars:FindVariable('b'):SetBoolean(false) vars:FindVariable('i'):SetInteger(2)"
      " vars:FindVariable('a'):SetAsset('bundle', 'asset')");
  // The objects are still inactive here, so the binds must follow changes without being enabled.
  EXPECT_FALSE(object("Switch").RequireComponent<UI::Toggle>().IsOn());
  EXPECT_EQ(object("Pick").RequireComponent<UI::Dropdown>().GetValue(), 2);
  object("Icon").SetActive(true);
  Step();
  // i is now 2, and 2 >= 2 picks the green "on" sprite, which was set while the object was
  // inactive.
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Green));
  // The attach bind binds its asset variable and shows nothing.
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
  EXPECT_THAT(warnings, ::testing::IsEmpty());
}

TEST_F(Binds, ATextShowsItsFormatOrItsFirstValue) {
  GameObject& panel = Panel(R"({"type": "Text", "text": "old"},
    {"type": "UIVariableBindText", "format": "{0}/{1}", "paramBinds": ["i", "s"]})");
  auto& text = Child(panel).RequireComponent<UI::Text>();
  Run("vars:FindVariable('i'):SetInteger(3) vars:FindVariable('s'):SetString('10')");
  EXPECT_EQ(text.GetText(), "3/10");

  // Only arguments 0 and 1 are bound, so this format fails. One error is logged and the last good
  // text stays.
  Run("bind = panel:GetComponentInChildren(UIVariableBindText) bind.Format = '{2}'");
  EXPECT_EQ(text.GetText(), "3/10");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no argument")));
  // Without a format the first bound value stands alone: i is shown as 7, and s, still '10', is
  // left out.
  Run("bind.Format = '' vars:FindVariable('i'):SetInteger(7)");
  EXPECT_EQ(text.GetText(), "7");
  // F2 gives two decimals, 7.00. The width of 4 pads '10' with two spaces on the left, which with
  // the format's own space makes three.
  Run("bind.Format = '{0:F2} {1,4}|'");
  EXPECT_EQ(text.GetText(), "7.00   10|");
}

TEST_F(Binds, ASliderRisesWrapsAndStopsAtItsTarget) {
  GameObject& panel = Panel(R"({"type": "Image"}, {"type": "Slider"},
    {"type": "UIVariableBindSlider", "valueBind": "f", "tweenSpeed": 0.5})");
  auto& slider = Child(panel).RequireComponent<UI::Slider>();
  // `InitFloat` sets the slider at once, without the tween that `SetFloat` starts.
  Run("f = vars:FindVariable('f') f:InitFloat(0.8)");
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.8F);
  // The target is lower, yet the slider climbs: 0.2 to the top, then 0.3 from zero, together 0.5,
  // which takes one second at a speed of 0.5. After 0.3 seconds it is near 0.95, and after 0.6
  // seconds it has wrapped to about 0.1.
  Run("f:SetFloat(0.3)");
  Advance(0.3F);
  EXPECT_GT(slider.GetValue(), 0.9F);
  Advance(0.3F);
  EXPECT_LT(slider.GetValue(), 0.3F);
  // Well past the second that the way takes, so this shows that it stops at the target and does
  // not go round again.
  Advance(2);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.3F);

  // A target beyond the range is met at the range's end instead of wrapping for ever.
  Run("f:SetFloat(-5)");
  // From 0.3 the top is 0.7 away, or 1.4 seconds, so three seconds leave ample time to wrap and
  // settle.
  Advance(3);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0);
  // With no speed there is no tween, and the value is there before another frame runs.
  Run("panel:GetComponentInChildren(UIVariableBindSlider).TweenSpeed = 0 f:SetFloat(0.6)");
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.6F);
}

// Adds a packed game whose bundle "art" holds a red and a blue picture, so that binds load through
// the real pools.
class PooledBinds : public Binds {
 protected:
  PooledBinds() {
    InstallGame({{"art/red.png", Bitmap(4, 4, {255, 0, 0, 255}).EncodePng()},
                 {"art/blue.png", Bitmap(4, 4, {0, 0, 255, 255}).EncodePng()}});
  }
};

TEST_F(PooledBinds, AnAssetVariableShowsTheLatestBundledSprite) {
  GameObject& panel = Panel(R"({"type": "Image"}, {"type": "UIVariableBindImage", "spriteBind": "a"})");
  auto& image = Child(panel).RequireComponent<UI::Image>();
  EXPECT_FALSE(image.Enabled());
  // Both are asked for before a frame runs. Whichever load ends first, the picture asked for last
  // must be the one that stays.
  Run("a = vars:FindVariable('a') a:SetAsset('art', 'red') a:SetAsset('art', 'blue')");
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(image.GetSprite()); }));
  Advance(0.2F);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Blue));
  const Ref<Sprite> blue = image.GetSprite();
  // The image holds the only reference.
  EXPECT_EQ(SpritePool::Instance().ReferenceCount(blue), 1);
  const AssetCache* red = SpritePool::Instance().Find({"art", "red"});
  // Red was loaded too, and is still in the pool, but its reference has been given back.
  EXPECT_TRUE(red && red->ReferenceCount() == 0);

  // A sprite that fails to load is reported and leaves the one shown.
  Run("a:SetAsset('art', 'missing')");
  Step(4);
  EXPECT_THAT(TakeErrors(), Contains("Load sprite art: missing failed."));
  // The failed load must not clear the image or release the sprite that it still shows.
  EXPECT_EQ(image.GetSprite(), blue);

  Run("a:ResetAsset()");
  EXPECT_FALSE(image.Enabled());
  DestroyImmediate(panel);
  // The reference is counted only once the panel is gone, when nothing may hold the sprite any
  // longer.
  Step(2);
  EXPECT_EQ(SpritePool::Instance().ReferenceCount(blue), 0);
}

TEST_F(PooledBinds, ARawImageLoadsOnceAFrameAndGivesBackWhatItLetsGo) {
  GameObject& panel = Panel(R"({"type": "RawImage"}, {"type": "UIVariableBindRawImage", "textureBind": "a"})");
  auto& raw = Child(panel).RequireComponent<UI::RawImage>();
  Run("a = vars:FindVariable('a') a:SetAsset('art', 'red') a:SetAsset('art', 'blue')");
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(raw.GetTexture()); }));
  // Unlike the sprite bind, this one waits for the frame before it loads, so red, replaced within
  // the same frame, never reaches the pool.
  EXPECT_EQ(TexturePool::Instance().Find({"art", "red"}), nullptr);
  Advance(0.1F);
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Blue));
  const Ref<Texture> blue = raw.GetTexture();
  EXPECT_EQ(TexturePool::Instance().ReferenceCount(blue), 1);

  // Unbound, it shows nothing more, and a rebind loads again.
  Run("bind = panel:GetComponentInChildren(UIVariableBindRawImage) bind:UnbindVariables()");
  // Unbinding clears the texture and gives back its reference at once, with no frame between.
  EXPECT_FALSE(raw.GetTexture());
  EXPECT_EQ(TexturePool::Instance().ReferenceCount(blue), 0);
  Run("bind:BindVariables()");
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(raw.GetTexture()); }));
  // One again and not two: the rebind takes a single new reference.
  EXPECT_EQ(TexturePool::Instance().ReferenceCount(raw.GetTexture()), 1);

  // A texture that fails to load is reported, and the raw image shows none.
  Run("a:SetAsset('art', 'missing')");
  Step(4);
  EXPECT_THAT(TakeErrors(), Contains("Load texture art: missing failed."));
  EXPECT_FALSE(raw.GetTexture());
  // Unlike the sprite bind, which keeps its picture after a failed load, this one lets the old
  // texture go, so its reference must be back in the pool.
  EXPECT_EQ(TexturePool::Instance().ReferenceCount(blue), 0);
}

}  // namespace
}  // namespace Testing
