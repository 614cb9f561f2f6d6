/*
 * Tests the gradient and shadow effects of EmojiText, first on the vertices they produce and then
 * on screen pixels. A test makes a text through the fixture, adds an effect using With, sets it,
 * and then either calls Rebuild and reads Mesh or calls Step and reads the screen. A plain mesh
 * holds four vertices a quad, but an effect turns it into a triangle stream of six, so quad q
 * starts at q * 4 in the one and q * 6 in the other. Mesh returns a span, so tests that compare
 * before and after copy the plain vertices first.
 */
#include <cmath>
#include <vector>

#include "EmojiTextFixture.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "ui/game/emoji/EmojiTextGradient.h"
#include "ui/game/emoji/EmojiTextShadow.h"

namespace Halcyra::EmojiTextSpace {
namespace {

using namespace Vell;
using ::testing::Each;
using ::testing::Eq;

class EmojiTextEffectsTest : public EmojiTextFixture {
 protected:
  // Steps once while the effect still has its default values, so whatever a test sets on the
  // returned reference needs another Rebuild or Step to reach the mesh.
  template <class Effect>
  Effect& With(EmojiText& text) {
    auto& effect = text.GetGameObject().AddComponent<Effect>();
    Step();
    return effect;
  }
};

TEST_F(EmojiTextEffectsTest, TheGradientColoursPlainGlyphsAndLeavesEmojiAlone) {
  EmojiText& text = NewText({10, 190}, "a[smile]b");
  auto& gradient = With<EmojiTextGradient>(text);
  gradient.SetTopColor(Color::Red);
  gradient.SetBottomColor(Color::Blue);
  Rebuild();
  const auto mesh = Mesh(text);
  ASSERT_EQ(mesh.size(), 18U);  // a triangle stream: six a quad
  const Color32 red(255, 0, 0, 255);
  const Color32 blue(0, 0, 255, 255);
  // Quads 0 and 2 are the letters; quad 1, vertices 6 to 11, is the emoji.
  for (const size_t quad : {0U, 2U}) {
    for (size_t k = 0; k < 6; ++k) {
      // The stream runs from the top left to the top right and on round the quad, and its last
      // vertex returns to the top left. That makes 0, 1 and 5 the upper ones.
      EXPECT_EQ(mesh[quad * 6 + k].color, k == 0 || k == 1 || k == 5 ? red : blue) << quad << " " << k;
    }
  }
  for (size_t k = 6; k < 12; ++k) EXPECT_EQ(mesh[k].color, Color32(255, 255, 255, 255));
}

TEST_F(EmojiTextEffectsTest, TheOutlineGrowsEachGlyphAndStretchesItsTextureToMatch) {
  EmojiText& text = NewText({10, 190}, "H");
  Rebuild();
  const std::vector<UI::Vertex> plain(Mesh(text).begin(), Mesh(text).end());
  ASSERT_EQ(plain.size(), 4U);
  auto& gradient = With<EmojiTextGradient>(text);
  gradient.SetOutlineWidth(2);
  gradient.SetPow(3);
  gradient.SetOutlineColor({0, 1, 0, 0.5F});
  Rebuild();
  const auto mesh = Mesh(text);
  ASSERT_EQ(mesh.size(), 6U);
  // Texture must grow in proportion to position, or the glyph would look stretched. For a glyph 10
  // units wide covering 0.1 of the texture, an outline of 2 moves each side's coordinate by 0.1 *
  // 2 / 10 = 0.02.
  const float width = plain[1].position.x - plain[0].position.x;
  const float uvWidth = plain[1].uv0.x - plain[0].uv0.x;
  // Top left, then top right: each two units further out, and two units' worth of texture beyond the glyph's.
  EXPECT_FLOAT_EQ(mesh[0].position.x, plain[0].position.x - 2);
  EXPECT_FLOAT_EQ(mesh[0].position.y, plain[0].position.y + 2);
  EXPECT_FLOAT_EQ(mesh[1].position.x, plain[1].position.x + 2);
  EXPECT_NEAR(mesh[0].uv0.x, plain[0].uv0.x - uvWidth * 2 / width, 1e-6);
  EXPECT_NEAR(mesh[1].uv0.x, plain[1].uv0.x + uvWidth * 2 / width, 1e-6);
  const float uvHeight = plain[0].uv0.y - plain[3].uv0.y;
  const float height = plain[0].position.y - plain[3].position.y;
  EXPECT_NEAR(mesh[0].uv0.y, plain[0].uv0.y + uvHeight * 2 / height, 1e-6);
  // Index 2 is the bottom right corner in both layouts, so the two meshes can still be compared
  // directly here.
  EXPECT_NEAR(mesh[2].uv0.y, plain[2].uv0.y - uvHeight * 2 / height, 1e-6);
  // The shader's inputs: the glyph's own rectangle, the corner, width and power, and the colour.
  EXPECT_EQ(mesh[0].tangent, Vector4(plain[3].uv0.x, plain[3].uv0.y, plain[1].uv0.x, plain[1].uv0.y));
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(mesh[k].uv2, Vector4(EmojiTextGradient::UV2s[k].x, EmojiTextGradient::UV2s[k].y, 2, 3));
    EXPECT_EQ(mesh[k].uv3, Vector4(0, 1, 0, 0.5F));
  }

  // The shader rings the white glyph with the outline's colour and keeps neighbouring glyphs out of its quad.
  gradient.SetOutlineColor(Color::Green);
  // The top colour is white by default, so a white bottom leaves the whole glyph white and any
  // green must come from the outline.
  gradient.SetBottomColor(Color::White);
  Step();
  const Bitmap screen = Testing::ScreenPixels();
  Testing::SavePicture(screen, "emoji-outline");
  EXPECT_GT(Testing::CountPixels(screen, Testing::IsColor(Color::Green, 40)), 30);
  EXPECT_GT(Testing::CountPixels(screen, Testing::IsColor(Color::White, 40)), 30);
}

TEST_F(EmojiTextEffectsTest, ABlankGlyphKeepsItsPlaceButStillGetsTheOutlineInputs) {
  EmojiText& text = NewText({10, 190}, "a b");
  auto& gradient = With<EmojiTextGradient>(text);
  gradient.SetOutlineWidth(2);
  Rebuild();
  const auto mesh = Mesh(text);
  ASSERT_EQ(mesh.size(), 18U);
  for (const UI::Vertex& vertex : mesh) {
    // A quad without size would make the texture growth a division by zero, which shows up as NaN
    // or infinity.
    EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.uv0.x) && std::isfinite(vertex.uv0.y));
    EXPECT_EQ(vertex.uv2.z, 2);
  }
  // The no-break space's quad is a point, and stays one.
  for (size_t k = 7; k < 12; ++k) EXPECT_EQ(mesh[k].position, mesh[6].position);
}

TEST_F(EmojiTextEffectsTest, SettersIgnoreTinyChangesAndKeepTheirLimits) {
  EmojiText& text = NewText({10, 190}, "a");
  auto& gradient = With<EmojiTextGradient>(text);
  auto& shadow = With<EmojiTextShadow>(text);
  // Lets the builds caused by adding the effects finish, so the counter below moves only for the
  // setters.
  Step();
  const auto builds = [] { return UI::CanvasSystem::Instance().meshBuilds; };
  int64_t before = builds();
  gradient.SetTopColor({1, 1, 1 - 1e-6F, 1});
  gradient.SetOutlineWidth(0);
  shadow.SetEffectDistance({1, -1.000001F});
  Step();
  EXPECT_EQ(builds(), before);
  // The nearly equal colour was not even stored: blue is still exactly 1.
  EXPECT_EQ(gradient.TopColor(), Color(1, 1, 1, 1));
  shadow.SetEffectDistance({1000, -5});
  EXPECT_EQ(shadow.EffectDistance(), Vector2(600, -5));
  // Read after the setter and before the step, because the setter only requests the build and the
  // step carries it out.
  before = builds();
  Step();
  EXPECT_EQ(builds(), before + 1);

  SetGlobal("gradient", Ref(gradient));
  // Both spellings reach the same property, so the later write, red, wins.
  Run("gradient.TopColor = Vell.Color.New(0, 1, 0, 1); gradient.Pow = 2; gradient.topColor = Vell.Color.New(1, 0, 0, "
      "1)");
  EXPECT_EQ(gradient.Pow(), 2);
  EXPECT_EQ(gradient.TopColor(), Color(1, 0, 0, 1));

  // Scripts may run the gradient over a mesh of their own: its quads are taken as the text's, the first a plain glyph.
  Run(R"(gradient.BottomColor = Vell.Color.New(0, 0, 1, 1)
    mesh = Vell.UI.VertexBuilder.New()
    for _, corner in ipairs({{0, 10}, {10, 10}, {10, 0}, {0, 0}}) do
      mesh:AddVertex(Vell.Vector3.New(corner[1], corner[2], 0), Vell.Color.White, Vell.Vector2.New(0, 0))
    end
    mesh:AddTriangle(0, 1, 2)
    mesh:AddTriangle(2, 3, 0)
    gradient:ModifyMesh(mesh))");
  // The four indexed vertices were replaced in place by a stream of six.
  EXPECT_EQ(Eval<int>("mesh.VertexCount"), 6);
  EXPECT_EQ(Eval<Color>("mesh:GetColor(0)"), Color(1, 0, 0, 1));  // upper left
  EXPECT_EQ(Eval<Color>("mesh:GetColor(2)"), Color(0, 0, 1, 1));  // lower right
}

TEST_F(EmojiTextEffectsTest, TheShadowFadesWithEachVertex) {
  EmojiText& text = NewText({10, 190}, "ab");
  auto& shadow = With<EmojiTextShadow>(text);
  std::vector<UI::Vertex> list(12);
  for (size_t i = 0; i < 6; ++i) list[i].color = {255, 255, 255, 255};
  for (size_t i = 6; i < 12; ++i) list[i].color = {255, 255, 255, 64};
  // Shadows vertices 0 to 11, offset by (3, -4). The shadow's alpha is scaled by the vertex's own:
  // 128 * 64 / 255 gives 32 for the second half, and 128 for the opaque first half.
  shadow.ApplyShadow(list, {10, 20, 30, 128}, 0, 12, 3, -4);
  ASSERT_EQ(list.size(), 24U);
  EXPECT_EQ(list[0].color, Color32(10, 20, 30, 128));
  EXPECT_EQ(list[6].color, Color32(10, 20, 30, 32));
  EXPECT_EQ(list[0].position, Vector3(3, -4, 0));
  EXPECT_EQ(list[12].color, Color32(255, 255, 255, 255)) << "the plain copy comes after";
  // Without the vertex's alpha the shadow keeps its full 128, where the same input gave 32 above.
  shadow.SetUseGraphicAlpha(false);
  std::vector<UI::Vertex> again(6);
  again[0].color = {0, 0, 0, 64};
  shadow.ApplyShadow(again, {10, 20, 30, 128}, 0, 6, 3, -4);
  EXPECT_EQ(again[0].color.a, 128);
}

TEST_F(EmojiTextEffectsTest, TheShadowSkipsExactlyTheEmojiQuadsAfterLinesAndStrips) {
  // An underline and a two-quad strip come before the emoji, so glyph indices no longer name mesh quads.
  EmojiText& text = NewText({10, 190}, "<line>ab</line>[five]c[smile]d");
  Rebuild();
  const std::vector<UI::Vertex> plain(Mesh(text).begin(), Mesh(text).end());
  const int quads = static_cast<int>(plain.size() / 4);
  // Two strips for the long emoji and one quad for the smile.
  ASSERT_EQ(text.EmojiQuads().size(), 3U);
  With<EmojiTextShadow>(text);
  Rebuild();
  const auto mesh = Mesh(text);
  const size_t shadowed = static_cast<size_t>(quads) - text.EmojiQuads().size();
  // The quads are a, the underline, b, two strips, c, the smile and d, eight in all. Five get a
  // shadow, so the mesh holds 48 + 30 = 78 vertices.
  ASSERT_EQ(mesh.size(), static_cast<size_t>(quads) * 6 + shadowed * 6);
  for (int q = 0; q < quads; ++q) {
    const bool emoji = text.EmojiQuads().contains(q);
    // The shadow takes over the quad's old place and the plain copy goes to the end, so a shadowed
    // quad appears moved here while an emoji stays where it was.
    const UI::Vertex& drawn = mesh[static_cast<size_t>(q) * 6];
    const UI::Vertex& original = plain[static_cast<size_t>(q) * 4];
    EXPECT_EQ(drawn.position == original.position, emoji) << "quad " << q;
    if (!emoji) {
      EXPECT_EQ(drawn.color, Color32(0, 0, 0, 128)) << "quad " << q;
    }
  }
}

TEST_F(EmojiTextEffectsTest, ShadowPixelsLieBesideGlyphsAndNotBesideEmoji) {
  EmojiText& letters = NewText({20, 180}, "HH");
  EmojiText& emoji = NewText({20, 80}, "[smile][wide]");
  for (EmojiText* text : {&letters, &emoji}) {
    auto& shadow = With<EmojiTextShadow>(*text);
    shadow.SetEffectColor(Color::Red);
    shadow.SetEffectDistance({4, -4});
  }
  Step();
  const Bitmap screen = Testing::ScreenPixels();
  Testing::SavePicture(screen, "emoji-shadow");
  int redAbove = 0;
  int redBelow = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      // Neither emoji reads the atlas's red cell, so a red pixel can only be shadow. The letters
      // hang from y = 180 and the emoji from y = 80, which lets 120 separate them.
      if (!Testing::IsColor(Color::Red).Matches(Color(screen.At(x, y)))) continue;
      (y > 120 ? redAbove : redBelow)++;
    }
  }
  EXPECT_GT(redAbove, 20) << "the letters cast a shadow";
  EXPECT_EQ(redBelow, 0) << "the emoji cast none";
  // Shows that the emoji really were drawn, without which finding no red below would prove
  // nothing.
  EXPECT_GT(Testing::CountPixels(screen, Testing::IsColor(Color::Green)), 100);
}

}  // namespace
}  // namespace Halcyra::EmojiTextSpace
