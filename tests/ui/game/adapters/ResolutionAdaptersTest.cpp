#include <fmt/format.h>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/game/adapters/MeshSprite.h"
#include "ui/game/adapters/ResolutionAdapters.h"
#include "ui/game/hud/HudTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Testing::IsColor;
using Testing::ScreenPixel;
using Testing::SolidTexture;

class ResolutionAdaptersTest : public Testing::HudTest {};

TEST_F(ResolutionAdaptersTest, ARootCanvasMatchesTheHeightOfAScreenWiderThanItsReference) {
  // A white band 375 units high on a reference of 1334 x 750: half the screen when the height is matched, more when
  // the width is.
  struct Case {
    int width, height;
    float match;
  };
  for (const Case& screen : {Case{240, 108, 1}, Case{160, 120, 0}}) {
    SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
    Screen::SetResolution(screen.width, screen.height, false);
    GameObject& root = Spawn(R"({"name": "Root", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1334, 750],
       "matchWidthOrHeight": 0.5}, {"type": "ResolutionAdapter"}],
      "children": [{"name": "Band", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 375]},
        {"type": "Image"}]}]})");
    Step(2);
    EXPECT_EQ(root.RequireComponent<UI::CanvasScaler>().MatchWidthOrHeight(), screen.match);
    const int bandTop = screen.match == 1 ? screen.height / 2 : screen.width * 375 / 1334;
    EXPECT_THAT(ScreenPixel(screen.width / 2, bandTop - 2), IsColor(Color::White));
    EXPECT_THAT(ScreenPixel(screen.width / 2, bandTop + 2), IsColor(Color::Black));
    Destroy(Ref(root));
    Step();
  }

  // A nested canvas is not a root canvas, and its scaler is left alone.
  Screen::SetResolution(240, 108, false);
  GameObject& nested = Spawn(R"({"components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 0.5},
    {"type": "ResolutionAdapter"}]})",
                             &canvas->GetTransform());
  Step(2);
  EXPECT_EQ(nested.RequireComponent<UI::CanvasScaler>().MatchWidthOrHeight(), 0.5F);
}

TEST_F(ResolutionAdaptersTest, ARawImageCoversItsAreaAndShrinksOnlyWhenAllowed) {
  // A picture of 100 x 50 pixels in the middle of the screen, in an area whose size each case gives. The adapter
  // stretches its own rectangle over the area; its size delta, which anchoring keeps, is the template's to set.
  struct Case {
    Vector2 area;
    bool limit;
    float scale;
  };
  const Case cases[] = {
      {{80, 60}, false, 1.2F},  // max(1, 1.2)
      {{80, 60}, true, 1.2F},   // max(0.8, 1.2)
      {{50, 40}, false, 1},     // never below its own size
      {{50, 40}, true, 0.8F},   // max(0.5, 0.8)
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} x {}, limit {}", each.area.x, each.area.y, each.limit));
    Ref<Texture2D> picture = Texture2D::FromBitmap(Bitmap(100, 50, {255, 255, 255, 255}));
    GameObject& area = Spawn(fmt::format(R"({{"name": "Area", "components": [{{"type": "RectTransform",
      "sizeDelta": [{}, {}]}}], "children": [{{"name": "Fit", "components": [{{"type": "RectTransform", "sizeDelta": [0, 0]}},
        {{"type": "ResolutionImageAdapter", "rawimage": "@Picture", "is_limit_scale": {}}}],
        "children": [{{"name": "Picture", "components": [{{"type": "RectTransform"}}, {{"type": "RawImage"}}]}}]}}]}})",
                                         each.area.x, each.area.y, each.limit),
                             &canvas->GetTransform());
    UI::RawImage& image = area.GetTransform().Find("Fit/Picture")->GetGameObject().RequireComponent<UI::RawImage>();
    image.SetTexture(picture);
    Step(2);
    EXPECT_EQ(image.GetRectTransform().Size(), Vector2(100, 50));
    EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, each.scale);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().z, each.scale);
    // The picture's half width on the screen is 50 times the scale.
    const int reach = static_cast<int>(50 * each.scale);
    EXPECT_THAT(ScreenPixel(100 + reach - 2, 100), IsColor(Color::White));
    EXPECT_THAT(ScreenPixel(100 + reach + 2, 100), IsColor(Color::Black));
    Destroy(Ref(area));
    Step();
  }
}

TEST_F(ResolutionAdaptersTest, TheImageFollowsItsAreaEveryFrameAndSkipsAnEmptyOne) {
  GameObject& area = Spawn(R"({"name": "Area", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}],
    "children": [{"name": "Fit", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]},
      {"type": "ResolutionImageAdapter", "rawimage": "@Picture"}],
      "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]}]}]})",
                           &canvas->GetTransform());
  UI::RawImage& image = area.GetTransform().Find("Fit/Picture")->GetGameObject().RequireComponent<UI::RawImage>();
  image.SetTexture(Texture2D::FromBitmap(Bitmap(100, 50, {255, 255, 255, 255})));
  Step(2);
  EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 1);

  auto& rect = UI::RectTransform::Of(area);
  rect.SetSizeDelta({150, 50});
  Step();
  EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 1.5F);

  // An area of no height is skipped: the scale stays as it was.
  rect.SetSizeDelta({300, 0});
  Step();
  EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 1.5F);
}

TEST_F(ResolutionAdaptersTest, AMeshSpriteDrawsItsSpriteAndSwapsItFromLua) {
  // An orthographic camera two units high: a sprite of 100 pixels at 100 a unit covers the middle half of the screen.
  auto& camera = NewWith<Camera>("Camera");
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(1);
  camera.SetBackgroundColor(Color::Black);
  Provide("red", Sprite::New(SolidTexture(Color::Red, 100), {0, 0, 100, 100}));
  SetGlobal("green", Sprite::New(SolidTexture(Color::Green, 100), {0, 0, 50, 100}));
  GameObject& shown = Spawn(R"({"name": "Shown", "position": [0, 0, 5], "components": [{"type": "MeshFilter"},
    {"type": "MeshRenderer"}, {"type": "MeshSprite", "m_sprite": "red"}]})");
  SetGlobal("shown", Ref(shown.RequireComponent<MeshSprite>()));
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(140, 140), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(160, 100), IsColor(Color::Black));

  // Half as wide: the new mesh and the new texture both show.
  Run("shown.sprite = green");
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Green));
  EXPECT_THAT(ScreenPixel(120, 100), IsColor(Color::Green));
  EXPECT_THAT(ScreenPixel(130, 100), IsColor(Color::Black));
}

}  // namespace
}  // namespace Halcyra
