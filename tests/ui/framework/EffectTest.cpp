/*
 * Renders graphics with grey, blur, overlay and bevel effects and checks the shared materials
 * behind them as well as the pixels and vertices that result. The effects on an object write their
 * settings into the key of its UIMaterialEffect; UIEffectMaterials keeps one counted material per
 * distinct key, and the graphic renders with it. Overlay and bevel also change the vertex stream
 * through Modify. After a setting changes, a Step has to pass before meshes or pixels are read.
 * The material count shows whether a use was given back.
 */
#include "FrameworkTest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/Pixels.h"
#include "ui/framework/effects/UIBlur.h"
#include "ui/framework/effects/UIEffectMaterials.h"
#include "ui/framework/effects/UIGrayscale.h"
#include "ui/framework/effects/UIInnerBevel.h"
#include "ui/framework/effects/UIMaterialEffect.h"
#include "ui/framework/effects/UIOverlayTexture.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

/// Panels whose child "W" is a 100 x 100 graphic in the middle of the screen, and the materials they render with.
class Effects : public FrameworkTest {
 protected:
  // Returns the child, not the panel. The braces are doubled because fmt reads single ones as
  // placeholders; the components go in as a value, so their own braces stay single.
  GameObject& Graphic(std::string_view components, std::string_view name = "W") {
    GameObject& panel = ShowPanel(
        fmt::format(R"({{"components": [{{"type": "Canvas"}}], "children": [{{"name": "{}", "components": [{}]}}]}})",
                    name, components));
    return panel.GetTransform().Find(name)->GetGameObject();
  }
  static Ref<Material> Rendered(const GameObject& object) {
    return object.RequireComponent<UI::Graphic>().MaterialForRendering();
  }
  static Color Grey(Color color) {
    const float level = color.Grayscale();
    return {level, level, level, 1};
  }
};

// The 60 x 60 mask spans 70 to 130 and the image 50 to 150, so pixel 75 lies in both, while 65
// lies in the image and is cut off by the mask.
TEST_F(Effects, ARedImageRendersGreyInsideAMask) {
  ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "Mask", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "RectMask"}],
      "children": [{"name": "W", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
        {"type": "Image", "color": [1, 0, 0, 1]}, {"type": "UIGrayscale", "grayscale": 255}]}]}]})");
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Grey(Color::Red)));
  EXPECT_THAT(ScreenPixel(75, 100), IsColor(Grey(Color::Red)));
  EXPECT_THAT(ScreenPixel(65, 100), IsColor(Color::Black));  // outside the mask
  EXPECT_EQ(UIEffectMaterials::Count(), 1);

  Run("panel:GetComponentInChildren(UIGrayscale).GrayScale = 128");
  Step();
  // At level 128 the share 1 - 128 / 255, about 0.498, of the red is kept. The count stays at 1
  // because the material for 255 goes when the one for 128 takes its place.
  const float kept = 1 - 128.0F / 255;
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Lerp(Grey(Color::Red), Color::Red, kept)));
  EXPECT_EQ(UIEffectMaterials::Count(), 1);
  EXPECT_EQ(Eval<int>("panel:GetComponentInChildren(UIGrayscale).GrayScale"), 128);
}

TEST_F(Effects, EachKeyGivesItsKeywordsAndValues) {
  Provide("stripes", SolidTexture(Color::Green));
  struct Case {
    const char* effect;
    std::vector<std::string> keywords;
    std::vector<std::pair<const char*, float>> floats;
  };
  // Level 255 has a keyword of its own, while 128 mixes and needs _GrayLerp. Blur loses its
  // fraction and wraps at 256: 2.7 gives 2, and 257.5 gives 257 - 256 = 1. An overlay with a speed
  // gets the animated keyword instead of the plain one. Among the colour modes, Additive is 1 and
  // Screen is 2.
  const Case cases[] = {
      {R"({"type": "UIGrayscale", "grayscale": 255})", {"UIEFFECT_GRAYSCALE"}, {}},
      {R"({"type": "UIGrayscale", "grayscale": 128})", {"UIEFFECT_GRAYSCALE_LERP"}, {{"_GrayLerp", 1 - 128.0F / 255}}},
      {R"({"type": "UIBlur", "blur": 2.7})", {"UIEFFECT_BLUR"}, {{"_BlurDistance", 2}}},
      {R"({"type": "UIBlur", "blur": 257.5})", {"UIEFFECT_BLUR"}, {{"_BlurDistance", 1}}},
      {R"({"type": "UIOverlayTexture", "overlayTexture": "stripes", "colorMode": "Screen"})",
       {"UIEFFECT_OVERLAY"},
       {{"_OverlayColorMode", 2}, {"_OverlaySpeed", 0}}},
      {R"({"type": "UIOverlayTexture", "overlayTexture": "stripes", "speed": 0.5})",
       {"UIEFFECT_OVERLAY_ANIMATION"},
       {{"_OverlaySpeed", 0.5F}}},
      {R"({"type": "UIInnerBevel", "highlightColorMode": "Additive", "bevelDirectionAndDepth": [5, 10]})",
       {"UIEFFECT_INNER_BEVEL"},
       {{"_HighlightColorMode", 1}, {"_ShadowColorMode", 0}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.effect);
    GameObject& object = Graphic(fmt::format(R"({{"type": "Image"}}, {})", test.effect));
    const Ref<Material> material = Rendered(object);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader()->Name(), "UI/Effect");
    EXPECT_THAT(material->KeywordNames(), UnorderedElementsAreArray(test.keywords));
    for (const auto& [name, value] : test.floats) EXPECT_FLOAT_EQ(material->GetFloat(name), value) << name;
    // The whole panel goes, and with it its use of the material, so that the count after the loop
    // can be 0.
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
  }
  EXPECT_EQ(UIEffectMaterials::Count(), 0);
}

// The level wraps at 256, so 256 becomes 256 - 256 = 0 and both cases mean no grey. The graphic
// then renders with its own material and no shared one is made.
TEST_F(Effects, NoGreyAndAWrappedGreyMakeNoMaterial) {
  for (const char* level : {"0", "256"}) {
    GameObject& object =
        Graphic(fmt::format(R"({{"type": "Image"}}, {{"type": "UIGrayscale", "grayscale": {}}})", level));
    EXPECT_EQ(Rendered(object), object.RequireComponent<UI::Graphic>().GetMaterial()) << level;
    EXPECT_EQ(UIEffectMaterials::Count(), 0);
  }
}

TEST_F(Effects, EqualSettingsShareOneMaterialUntilTheLastUserChanges) {
  GameObject& first = Graphic(R"({"type": "Image"}, {"type": "UIGrayscale", "grayscale": 255})", "A");
  GameObject& second = Graphic(R"({"type": "Image"}, {"type": "UIGrayscale", "grayscale": 255})", "B");
  // This Ref does not keep the material alive: it turns false below once the last user has let go,
  // which lets the test see the moment of destruction.
  const Ref<Material> shared = Rendered(first);
  EXPECT_EQ(Rendered(second), shared);
  Step();
  // Fields left at their defaults stand for effects not in use, so this key equals the one that
  // the two greyed images made.
  UIEffectMaterialKey key;
  key.GrayScale = 255;
  ASSERT_TRUE(UIEffectMaterials::Find(key));
  EXPECT_EQ(UIEffectMaterials::Find(key)->RefCount(), 2);

  first.RequireComponent<UIGrayscale>().SetGrayScale(0);
  Step();
  EXPECT_TRUE(shared);
  EXPECT_EQ(UIEffectMaterials::Find(key)->RefCount(), 1);
  second.RequireComponent<UIGrayscale>().SetGrayScale(100);
  Step();
  EXPECT_FALSE(shared);
  EXPECT_FALSE(UIEffectMaterials::Find(key));
  EXPECT_EQ(UIEffectMaterials::Count(), 1);  // the one for 100

  // A material effect that is destroyed gives its use back.
  DestroyImmediate(second.RequireComponent<UIMaterialEffect>());
  // The templates do not list UIMaterialEffect; it comes with UIGrayscale and holds the use of the
  // material.
  Step();
  EXPECT_EQ(UIEffectMaterials::Count(), 0);
  UIEffectMaterials::Free(shared);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can not find the material key.")));
}

TEST_F(Effects, KeysCompareColoursApproximately) {
  UIEffectMaterialKey a;
  a.EnableInnerBevel = true;
  a.HighlightColor = {0.5F, 0.5F, 0.5F, 1};
  UIEffectMaterialKey b = a;
  // A difference of 0.000005 in a channel still counts as equal; the next addition brings it to
  // about 0.000025, which does not. Floats near 0.5 lie about 0.00000006 apart, so neither step is
  // lost to rounding.
  b.HighlightColor.r += 0.000005F;
  EXPECT_EQ(a, b);
  b.HighlightColor.r += 0.00002F;
  EXPECT_NE(a, b);
  b = a;
  // The speed gets no such tolerance: even 0.0000001 makes another key. b was reset to a first, so
  // that the speed is the one difference.
  b.OverlaySpeed = 0.0000001F;
  EXPECT_NE(a, b);
  EXPECT_TRUE(UIEffectMaterialKey().IsEmpty());
  EXPECT_FALSE(a.IsEmpty());
}

// The three effects share one key and one material on this object, so an effect that is switched
// off has to clear its own part and leave the rest.
TEST_F(Effects, DisablingAnEffectLeavesTheOthersMaterial) {
  Provide("green", SolidTexture(Color::Green));
  GameObject& object = Graphic(R"({"type": "Image", "color": [1, 0, 0, 1]},
    {"type": "UIOverlayTexture", "overlayTexture": "green"}, {"type": "UIInnerBevel"}, {"type": "UIBlur", "blur": 1})");
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Green));
  EXPECT_THAT(Rendered(object)->KeywordNames(),
              UnorderedElementsAreArray({"UIEFFECT_OVERLAY", "UIEFFECT_INNER_BEVEL", "UIEFFECT_BLUR"}));

  auto& overlay = object.RequireComponent<UIOverlayTexture>();
  overlay.SetEnabled(false);
  object.RequireComponent<UIInnerBevel>().SetEnabled(false);
  Step();
  // Without the overlay the image's own red shows, and blurring an even colour leaves its middle
  // as it was.
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  EXPECT_THAT(Rendered(object)->KeywordNames(), ElementsAre("UIEFFECT_BLUR"));
  EXPECT_EQ(UIEffectMaterials::Count(), 1);

  // Set while disabled, the overlay stays off.
  overlay.SetOverlayTexture(SolidTexture(Color::Blue));
  Step();
  // While disabled, the component keeps the new texture to itself; enabling it writes the texture
  // into the key.
  EXPECT_FALSE(object.RequireComponent<UIMaterialEffect>().MaterialKey().OverlayTexture);
  overlay.SetEnabled(true);
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Blue));

  // A removed blur takes its blur with it.
  DestroyImmediate(object.RequireComponent<UIBlur>());
  Step();
  EXPECT_THAT(Rendered(object)->KeywordNames(), ElementsAre("UIEFFECT_OVERLAY"));
  EXPECT_EQ(UIEffectMaterials::Count(), 1);
}

TEST_F(Effects, OverlaysAreLaidOverEachGlyphOrTheWholeArea) {
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [100, 40]},
    {"type": "Text", "text": "ab", "fontSize": 20}, {"type": "UIOverlayTexture", "overlayTexture": null})");
  Step();
  const auto uvs = [&] {
    std::vector<Vector2> found;
    for (const UI::Vertex& vertex : object.RequireComponent<UI::Graphic>().BuiltMesh().Vertices()) {
      found.emplace_back(vertex.uv1.x, vertex.uv1.y);
    }
    return found;
  };
  // Two triangles, six vertices, with the corners of the texture at the corners of the glyph.
  const std::vector<Vector2> quad{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}};
  std::vector<Vector2> local = uvs();
  // Two glyphs of six vertices make 12. The mesh may hold more, so the rest is cut off before the
  // comparison.
  ASSERT_GE(local.size(), 12U);
  local.resize(12);
  std::vector<Vector2> twice = quad;
  twice.insert(twice.end(), quad.begin(), quad.end());
  EXPECT_EQ(local, twice);

  auto& overlay = object.RequireComponent<UIOverlayTexture>();
  overlay.SetTextureMode(UIOverlayTexture::TextureModeEnum::GlobalFullRect);
  Step();
  const std::vector<Vector2> full = uvs();
  const auto& mesh = object.RequireComponent<UI::Graphic>().BuiltMesh().Vertices();
  // The rectangle is 100 x 40 around its middle, so x runs from -50 to 50 and y from -20 to 20: a
  // vertex at x = 0 gets (0 + 50) / 100 = 0.5.
  for (size_t index = 0; index < full.size(); ++index) {
    EXPECT_NEAR(full[index].x, (mesh[index].position.x + 50) / 100, 1e-5);
    EXPECT_NEAR(full[index].y, (mesh[index].position.y + 20) / 40, 1e-5);
  }

  // A stream without width or height gets 0 there.
  std::vector<UI::Vertex> flat(6);
  // With the six vertices at one point the area is 0 wide and 0 high, and a plain division would
  // give 0 / 0, which is not a number.
  for (UI::Vertex& vertex : flat) vertex.position = {3, 4, 0};
  overlay.SetTextureMode(UIOverlayTexture::TextureModeEnum::GlobalTextArea);
  for (const UI::Vertex& vertex : overlay.Modify(flat)) EXPECT_EQ(vertex.uv1, Vector4(0, 0, 0, 0));
}

TEST_F(Effects, TheBevelGivesWholeQuadsTheirTextureDirections) {
  GameObject& object = Graphic(R"({"type": "Image"}, {"type": "UIInnerBevel"})");
  // Eight vertices make one whole quad with two left over, and those two have to come out as they
  // went in.
  std::vector<UI::Vertex> stream(8);
  const Vector4 corners[] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}};
  for (size_t index = 0; index < 6; ++index) stream[index].uv0 = corners[index];
  // A uv1 that is already set has to survive the bevel; vertex 0, where none was set, gets (1, 1).
  stream[3].uv1 = {0.5F, 0.5F, 0, 0};
  const UI::Vertex untouched = stream[7];
  object.RequireComponent<UIInnerBevel>().Modify(stream);
  // The quad's first edge goes from (0, 1) to (1, 1) in the texture, which is the direction (1,
  // 0).
  for (size_t index = 0; index < 6; ++index) EXPECT_EQ(stream[index].tangent, Vector4(1, 0, 0, 1)) << index;
  EXPECT_EQ(stream[0].uv1, Vector4(1, 1, 0, 0));
  EXPECT_EQ(stream[3].uv1, Vector4(0.5F, 0.5F, 0, 0));
  EXPECT_EQ(stream[7].tangent, untouched.tangent);
  EXPECT_EQ(stream[7].uv1, untouched.uv1);
  EXPECT_FLOAT_EQ(object.RequireComponent<UIMaterialEffect>().MaterialKey().HighlightOffset.x, 1.0F / 500);
}

TEST_F(Effects, ABlurSoftensThePicture) {
  Provide("quarters", QuartersTexture());
  GameObject& object = Graphic(R"({"type": "RawImage", "texture": "quarters"}, {"type": "UIBlur"})");
  Step();
  // (90, 90) lies in the lower left quarter, 10 pixels from the lines to its neighbours, and is
  // pure red without a blur. A blur of 1 has to let the other colours in.
  EXPECT_THAT(ScreenPixel(90, 90), IsColor(Color::Red));
  object.RequireComponent<UIBlur>().SetBlur(1);
  Step();
  const Color blurred = ScreenPixel(90, 90);
  EXPECT_LT(blurred.r, 0.9F);
  EXPECT_GT(blurred.g + blurred.b, 0.1F);
}

TEST_F(Effects, ABlurredSpriteKeepsToItsRectangleOfTheAtlasAndFadesAtItsEdges) {
  // A sprite of 32 x 32 texels, red and blue squares of four, in the middle of an atlas of bright green neighbours.
  Bitmap atlas(96, 96, {0, 255, 0, 255});
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The whole-number divisions count squares: texel (5, 2) gives 1 + 0 = 1, which is odd and
      // so blue. The offset of 32 puts the sprite in the middle of the atlas.
      atlas.At(32 + x, 32 + y) = (x / 4 + y / 4) % 2 == 0 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
    }
  }
  Provide("checks", Sprite::New(Texture2D::FromBitmap(atlas), {32, 32, 32, 32}));
  GameObject& object = Graphic(R"({"type": "Image", "sprite": "checks"}, {"type": "UIBlur"})");
  Step();
  const Bitmap plain = ScreenPixels();
  object.RequireComponent<UIBlur>().SetBlur(3);
  Step();
  const Bitmap blurred = ScreenPixels();
  SavePicture(blurred, "blurred-sprite");

  // The graphic covers (50, 50) to (150, 150), some three pixels a texel. On the black screen red plus blue is the
  // coverage: 1 all over the plain sprite and inside the blurred one, less towards the blurred one's edges.
  const auto mean = [](const Bitmap& picture, int left, int bottom, int right, int top) {
    Color sum{0, 0, 0, 0};
    for (int y = bottom; y < top; ++y) {
      for (int x = left; x < right; ++x) sum = sum + Color(picture.At(x, y));
    }
    const auto count = static_cast<float>((right - left) * (top - bottom));
    return Color{sum.r / count, sum.g / count, sum.b / count, 1};
  };
  int mostGreen = 0;
  float plainSpread = 0;
  float blurredSpread = 0;
  for (int y = 50; y < 150; ++y) {
    for (int x = 50; x < 150; ++x) {
      // The sprite and the black screen hold no green, so green here can come just from the atlas
      // around the sprite.
      mostGreen = std::max(mostGreen, int{blurred.At(x, y).g});
      // Stays 20 pixels away from the edges, where the fade would upset the measure. The red of a
      // pure red or blue pixel is 0.5 away from the middle value, and mixing the two brings that
      // towards 0.
      if (x >= 70 && x < 130 && y >= 70 && y < 130) {
        plainSpread = std::max(plainSpread, std::abs(Color(plain.At(x, y)).r - 0.5F));
        blurredSpread = std::max(blurredSpread, std::abs(Color(blurred.At(x, y)).r - 0.5F));
      }
    }
  }
  EXPECT_LE(mostGreen, 2) << "the neighbours bleed in";
  const Color plainInside = mean(plain, 70, 70, 130, 130);
  const Color blurredInside = mean(blurred, 70, 70, 130, 130);
  // Blurring moves colour about without adding or losing it, so the averages stay while the spread
  // shrinks.
  EXPECT_NEAR(blurredInside.r, plainInside.r, 0.03F);
  EXPECT_NEAR(blurredInside.b, plainInside.b, 0.03F);
  EXPECT_NEAR(blurredInside.r + blurredInside.b, 1, 0.02F);
  EXPECT_GT(plainSpread, 0.45F);
  EXPECT_LT(blurredSpread, 0.3F) << "the inside is not blurred";

  // Each edge fades: its outermost pixels are dim, and a little further in, beyond the blur's reach, it is whole.
  struct Edge {
    const char* name;
    int outer[4];  // left, bottom, right, top
    int inner[4];
  };
  // The outer strips are the last 2 pixels and the inner ones lie 12 further in, about 4 texels at
  // 100 / 32 = 3.1 pixels a texel. Lengthwise they run from 60 to 140, away from the corners,
  // where two fades meet.
  const Edge edges[] = {
      {"left", {50, 60, 52, 140}, {62, 60, 64, 140}},
      {"right", {148, 60, 150, 140}, {136, 60, 138, 140}},
      {"bottom", {60, 50, 140, 52}, {60, 62, 140, 64}},
      {"top", {60, 148, 140, 150}, {60, 136, 140, 138}},
  };
  for (const Edge& edge : edges) {
    const Color outer = mean(blurred, edge.outer[0], edge.outer[1], edge.outer[2], edge.outer[3]);
    const Color inner = mean(blurred, edge.inner[0], edge.inner[1], edge.inner[2], edge.inner[3]);
    // The lower bound rules out an edge that is cut off, the upper one an edge that stays hard.
    EXPECT_GT(outer.r + outer.b, 0.25F) << edge.name;
    EXPECT_LT(outer.r + outer.b, 0.75F) << edge.name;
    EXPECT_NEAR(inner.r + inner.b, 1, 0.05F) << edge.name;
  }
}

TEST_F(Effects, TheBevelLightsOneInnerEdgeAndShadesTheOther) {
  // White inside a clear border of one texel, ten pixels a texel on the screen.
  Bitmap picture(10, 10);
  picture.Paste(Bitmap(8, 8, {255, 255, 255, 255}), 1, 1);
  Ref<Texture2D> texture = Texture2D::FromBitmap(picture);
  // Point filtering keeps the texel borders sharp, so clear and white do not mix in the pixels
  // read below.
  texture->SetFilter(FilterMode::Point);
  Provide("framed", texture);
  Graphic(R"({"type": "RawImage", "texture": "framed"}, {"type": "UIInnerBevel", "highlightColor": [1, 0, 0, 1],
    "shadowColor": [0, 0, 1, 1], "bevelDirectionAndDepth": [50, 50]})");
  // On the screen the white runs from 60 to 140. Pixel 65 lies in its first texel and 135 in its
  // last, both next to the clear border, while 55 lies in the border itself, where the bevel must
  // draw nothing.
  Step();
  // An image's quad runs up its left edge first, so the light comes from the lower left.
  EXPECT_THAT(ScreenPixel(65, 65), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(135, 135), IsColor(Color::Blue));
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::White));
  EXPECT_THAT(ScreenPixel(55, 100), IsColor(Color::Black));
}

}  // namespace
}  // namespace Testing
