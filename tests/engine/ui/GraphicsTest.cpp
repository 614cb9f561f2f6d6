/*
 * Draws small UI scenes through a shared fixture and judges them by the pixels that come out, with
 * y growing upwards. Expected counts are areas worked out from the rectangles, so changing a size
 * means redoing the arithmetic. The pixel helpers are called straight after a property changes,
 * while tests that compare whole screens call Step first.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/masks/Mask.h"
#include "engine/window/Screen.h"
#include "support/UIFixture.h"

namespace Vell::UI {
namespace {

using namespace Testing;
using GraphicsTest = UIFixture;

TEST_F(GraphicsTest, AnImageIsUprightAndKeepsItsAspectOnRequest) {
  Image& image = NewImage({0, 0, 100, 40});
  image.SetSprite(Sprite::New(QuartersTexture(), {0, 0, 2, 2}));
  EXPECT_THAT(PixelAt(5, 5), IsColor(Color::Red));
  EXPECT_THAT(PixelAt(5, 35), IsColor(Color::Blue));
  image.SetPreserveAspect(true);
  // The 2 x 2 sprite shrinks to a 40 x 40 square inside the 100 x 40 rectangle, so a texel covers
  // 20 x 20.
  EXPECT_EQ(PixelsOf(Color::Red), 20 * 20);
}

TEST_F(GraphicsTest, SlicingKeepsTheBorderAndTilingRepeatsTheMiddle) {
  const Ref<Texture2D> texture = SolidTexture(Color::Red, 6);
  texture->SetFilter(FilterMode::Point);
  // One green texel at the lower left of the inner block tells a stretched middle from a repeated
  // one; the red ring around the block is the border.
  texture->SetPixels({2, 2, 2, 2}, std::array{Color::Green, Color::Blue, Color::Blue, Color::Blue});
  texture->Apply();
  Image& image = NewImage({0, 0, 44, 24});
  image.SetSprite(Sprite::New(texture, {0, 0, 6, 6}, {}, 100, {2, 2, 2, 2}));
  image.SetKind(Image::Kind::Sliced);
  // The border stays 2 wide, which leaves 40 x 20 for the middle: 1056 - 800 = 256 red pixels.
  EXPECT_EQ(PixelsOf(Color::Red), 44 * 24 - 40 * 20);
  EXPECT_THAT(PixelAt(3, 2), IsColor(Color::Green));
  image.SetKind(Image::Kind::Tiled);
  // The middle now repeats every 2 pixels from x = 2, so x = 3 is the blue second texel and x = 4
  // is green again. Stretched, the green texel reached from 2 to 22.
  EXPECT_THAT(PixelAt(3, 2), IsColor(Color::Blue));
  EXPECT_THAT(PixelAt(4, 2), IsColor(Color::Green));
  image.SetFillCenter(false);
  EXPECT_EQ(PixelsOf(Color::Blue), 0);
}

TEST_F(GraphicsTest, FillsStartAtTheirOrigin) {
  using enum Image::FillMethod;
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    int x, y;  ///< Inside the first quarter.
  };
  Image& image = NewImage({0, 0, 100, 100}, Color::Red);
  image.SetKind(Image::Kind::Filled);
  // Horizontal from origin 1 fills from the right, so a quarter covers x from 75 to 100 and takes
  // in 90. Radial360 from origin 2 starts at the top: clockwise, its first quarter is the upper
  // right. Radial180 turns about the middle of a side and Radial90 about a corner, so a quarter
  // there is a wedge of 45 or 22.5 degrees.
  for (const Case& fill : std::initializer_list<Case>{{Horizontal, 1, true, 90, 50},
                                                      {Vertical, 0, true, 50, 10},
                                                      {Radial360, 2, true, 75, 75},
                                                      {Radial360, 2, false, 25, 75},
                                                      {Radial360, 1, true, 75, 25},
                                                      {Radial180, 0, true, 5, 10},
                                                      {Radial180, 1, false, 10, 5},
                                                      {Radial90, 0, true, 5, 80}}) {
    SCOPED_TRACE(fmt::format("at {}, {}", fill.x, fill.y));
    image.SetFillMethod(fill.method);
    image.SetFillOrigin(fill.origin);
    image.SetFillClockwise(fill.clockwise);
    image.SetFillAmount(0.25f);
    EXPECT_THAT(PixelAt(fill.x, fill.y), IsColor(Color::Red));
    image.SetFillAmount(0.5f);
    // Half the amount is half of the 100 x 100 square by symmetry; the 60 allows for pixels cut by
    // a slanted edge.
    EXPECT_NEAR(PixelsOf(Color::Red), 5000, 60);
  }
}

TEST_F(GraphicsTest, ModifiersRunInOrderAndTheirMaterialsAreStillMasked) {
  struct Greening : RectBehaviour, MaterialModifier {
    Ref<Material> GetModifiedMaterial(const Ref<Material>& base) override {
      const Ref<Material> copy = base->Copy();
      copy->SetMainColor(Color::Green);
      return copy;
    }
  };
  Mask& mask = AddTo<Mask>(NewImage({0, 0, 40, 20}, Color::Blue));
  Image& image = NewImage({0, 0, 10, 50}, Color::White, &mask.GetTransform());
  AddTo<Greening>(image);
  auto& shadow = AddTo<Shadow>(image);
  shadow.SetEffectColor(Color::White);
  shadow.SetEffectDistance({10, 0});
  // Image and shadow stand side by side, 10 wide each, and the mask cuts their height from 50 to
  // 20. Unmasked they would give 1000, and a shadow without the green material would leave 200.
  EXPECT_EQ(PixelsOf(Color::Green), 20 * 20);
  shadow.SetEnabled(false);
  EXPECT_EQ(PixelsOf(Color::Green), 10 * 20);
}

TEST_F(GraphicsTest, TextIsTheSamePixelsAtAnyFractionalPlaceAndAfterTheAtlasGrows) {
  Text& label = NewText({10, 10, 180, 40}, "仙侠 World");
  Step();
  const Bitmap first = ScreenPixels();
  EXPECT_GT(CountPixels(first, IsColor(Color::White, 30)), 100);

  // The label's centre was at (100, 30), so this shifts it by less than half a pixel each way and
  // the glyphs must land on the same whole pixels.
  label.GetRectTransform().SetAnchoredPosition({100.3f, 29.6f});
  // Placed beyond the screen's right edge: its big new glyphs need room in the atlas but must not
  // show in the comparison.
  Text& large = NewText({500, 0, 3000, 300}, "天地玄黄宇宙洪荒");
  large.SetFontSize(200);
  Step();
  EXPECT_LE(LargestDifference(first, ScreenPixels()), 1);
}

TEST_F(GraphicsTest, BadSizesAndBadBytesDrawWhatTheyCan) {
  NewImage({50, 50, -20, 20}, Color::Red);
  NewText({50, 50, -20, -20}, "<color=red>a</color>");
  NewText({50, 50, 0, 0}, "");
  // Bytes that are not valid UTF-8, a negative size and far more letters than fit must still leave
  // something drawn.
  NewText({0, 0, 200, 200}, "\xff\xc3<size=-4>a</size>" + std::string(100000, 'x'));
  EXPECT_EQ(PixelsOf(Color::Red), 0);
  EXPECT_GT(PixelsOf(Color::White, 60), 100);
}

TEST_F(GraphicsTest, APanelIsCrispAtEveryResolution) {
  auto& scaler = AddTo<CanvasScaler>(*canvas);
  scaler.SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // A match of 1 scales by height alone, so going from 720 to 1080 multiplies the scale by 1.5
  // whatever the width.
  scaler.SetMatchWidthOrHeight(1);
  Spawn(R"({"name": "Panel", "components": [
      {"type": "RectTransform", "sizeDelta": [561, 0]}, {"type": "Image", "color": [0.1, 0.13, 0.2, 1]},
      {"type": "VerticalLayoutGroup", "padding": [28, 28, 24, 24], "spacing": 13, "childForceExpandWidth": true},
      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
    "children": [
      {"components": [{"type": "Text", "text": "<b>仙侠世界</b> Halcyra", "fontSize": 36, "alignment": "MiddleCenter",
                       "color": [1, 0.85, 0.5, 1]}, {"type": "Outline"}]},
      {"components": [{"type": "Text", "fontSize": 20, "text":
        "欢迎来到修仙世界，道友。请选择<color=#6cf>服务器</color>，然后输入账号（区分大小写）。The quick brown fox jumps over the <i>lazy</i> dog."}]},
      {"components": [{"type": "Text", "text": "版本 1.0.3 · Small print stays legible at fourteen units."}]}]})",
        &canvas->GetTransform());
  for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2400, 1080)}) {
    Screen::SetResolution(width, height, false);
    Step();
    SavePicture(ScreenPixels(), fmt::format("panel-{}", height));
    // Filtering a scaled or shifted glyph would leave few pixels fully covered.
    const int solid = CountPixels(ScreenPixels(), IsColor(Color::White, 4));
    // The tolerance of 100 takes in softer edge pixels too, and more than a quarter of that count
    // must be solid. The floor of 500 keeps a nearly empty screen from passing on the ratio alone.
    EXPECT_GT(solid * 4, CountPixels(ScreenPixels(), IsColor(Color::White, 100))) << height;
    EXPECT_GT(solid, 500);
  }
}

}  // namespace
}  // namespace Vell::UI
