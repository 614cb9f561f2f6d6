/*
 * Checks the effects that rewrite a UI graphic's mesh: gradients, depth layers, bevels, bends,
 * letter spacing, mirrors and flips. A test either reads the mesh the engine built for a panel, or
 * hands a vertex stream of its own to an effect's Modify or ModifyMesh to reach sizes and shapes
 * that a graphic would not produce. Streams hold six vertices for each quad, so vertex k of quad n
 * is at 6 * n + k, and effects that add copies are checked by where those copies stand in the
 * stream. Built meshes change only when the engine steps, so a test that alters a component steps
 * before it reads the mesh again.
 */
#include <cmath>
#include <numbers>

#include "FrameworkTest.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/Pixels.h"
#include "ui/framework/effects/UICurvedText.h"
#include "ui/framework/effects/UICylinderText.h"
#include "ui/framework/effects/UIDepthEffect.h"
#include "ui/framework/effects/UIFlippable.h"
#include "ui/framework/effects/UIGradient.h"
#include "ui/framework/effects/UIImageMirror.h"
#include "ui/framework/effects/UILetterSpacing.h"
#include "ui/framework/effects/UIOuterBevel.h"
#include "ui/framework/effects/UISkew.h"
#include "ui/framework/effects/UITextExpand.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Panels whose child "W" is a graphic in the middle of the screen, 100 x 100 unless its components say otherwise.
class MeshEffects : public FrameworkTest {
 protected:
  // The components are pasted into the JSON as they are, so a caller may pass several, separated
  // by commas, and they are added to the child in that order. The result is the child and not the
  // panel; tests that build another graphic destroy its root to remove the whole panel.
  GameObject& Graphic(std::string_view components) {
    GameObject& panel = ShowPanel(fmt::format(
        R"({{"components": [{{"type": "Canvas"}}], "children": [{{"name": "W", "components": [{}]}}]}})", components));
    return panel.GetTransform().Find("W")->GetGameObject();
  }
  static std::vector<UI::Vertex> Stream(const GameObject& object) {
    std::vector<UI::Vertex> stream;
    object.RequireComponent<UI::Graphic>().BuiltMesh().GetTriangleStream(stream);
    return stream;
  }
  static std::vector<Vector3> Positions(const std::vector<UI::Vertex>& stream) {
    std::vector<Vector3> positions;
    for (const UI::Vertex& vertex : stream) positions.push_back(vertex.position);
    return positions;
  }
  /// The mesh of the object as its graphic builds it with the effect of type T switched off.
  template <class T>
  std::vector<UI::Vertex> StreamWithout(GameObject& object) {
    // Each change of the switch needs a step before the mesh is rebuilt. The effect is on again
    // and its mesh is built when this returns, so a caller can read the altered stream from the
    // same object straight away.
    object.RequireComponent<T>().SetEnabled(false);
    Step();
    std::vector<UI::Vertex> plain = Stream(object);
    object.RequireComponent<T>().SetEnabled(true);
    Step();
    return plain;
  }
  /// Six vertices of an image's quad over a rectangle, corners from the lower left, in stream order.
  static std::vector<UI::Vertex> ImageQuad(const Rect& rect, Color32 color = {255, 255, 255, 255}) {
    const Vector3 ll(rect.XMin(), rect.YMin(), 0), ul(rect.XMin(), rect.YMax(), 0), ur(rect.XMax(), rect.YMax(), 0),
        lr(rect.XMax(), rect.YMin(), 0);
    // The order is lower left, upper left, upper right for the first triangle and upper right,
    // lower right, lower left for the second. Tests rely on it: index 2 is the upper right corner
    // and index 4 the lower right.
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vector3 corners[] = {ll, ul, ur, ur, lr, ll};
    std::vector<UI::Vertex> stream(6);
    for (size_t k = 0; k < 6; ++k) {
      stream[k].position = corners[k];
      stream[k].uv0 = {uvs[k].x, uvs[k].y, 0, 0};
      stream[k].color = color;
    }
    return stream;
  }
  static void ExpectFinite(const std::vector<UI::Vertex>& stream) {
    for (const UI::Vertex& vertex : stream) {
      EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
                  std::isfinite(vertex.position.z));
    }
  }
};

TEST_F(MeshEffects, AGradientPaintsTheTopInTheFirstColourAndTheBottomInTheSecond) {
  Graphic(R"({"type": "Image"}, {"type": "UIGradient", "vertex1": [1, 0, 0, 1], "vertex2": [0, 0, 1, 1]})");
  Step();
  // The image spans rows 50 to 150; a pixel's colour is that of its centre.
  for (const int row : {149, 120, 100, 51}) {
    // Row 149 has its centre at 149.5, which gives t = 0.005, nearly pure red. Row 51 gives 0.985,
    // nearly pure blue.
    const float t = (150 - (static_cast<float>(row) + 0.5F)) / 100;
    EXPECT_THAT(ScreenPixel(100, row), IsColor(Color::Lerp(Color::Red, Color::Blue, t), 3)) << row;
  }

  Run(R"(local gradient = panel:GetComponentInChildren(UIGradient)
    gradient.Color1 = Vell.Color.Green
    gradient.GradientDirection = GradientDirectionEnum.Horizontal)");
  Step();
  EXPECT_THAT(ScreenPixel(50, 100), IsColor(Color::Green, 4));
  EXPECT_THAT(ScreenPixel(149, 100), IsColor(Color::Blue, 4));
  EXPECT_EQ(Eval<bool>("panel:GetComponentInChildren(UIGradient).Color1 == Vell.Color.Green"), true);

  // Scripts may also run the gradient over a mesh of their own.
  Run(R"(local gradient = panel:GetComponentInChildren(UIGradient)
    gradient.GradientDirection = GradientDirectionEnum.Vertical
    gradient.ColorMode = UIGradient.ColorModeEnum.Override
    mesh = Vell.UI.VertexBuilder.New()
    for _, corner in ipairs({{0, 0}, {0, 10}, {10, 10}, {10, 0}}) do
      mesh:AddVertex(Vell.Vector3.New(corner[1], corner[2], 0), Vell.Color.White, Vell.Vector2.New(0, 0))
    end
    mesh:AddTriangle(0, 1, 2)
    mesh:AddTriangle(2, 3, 0)
    gradient:ModifyMesh(mesh))");
  // The two triangles unroll into the corners 0, 1, 2, 2, 3, 0. Index 1 is therefore still the
  // upper left corner, while index 4 is corner 3, the lower right.
  EXPECT_EQ(Eval<Color>("mesh:GetColor(1)"), Color::Green);  // upper left
  EXPECT_EQ(Eval<Color>("mesh:GetColor(4)"), Color::Blue);   // lower right
  EXPECT_EQ(Eval<int>("mesh.VertexCount"), 6);               // rebuilt as a triangle stream
}

TEST_F(MeshEffects, GradientsMeetTheVertexColourByTheirModes) {
  GameObject& object = Graphic(R"({"type": "Image"}, {"type": "UIGradient"})");
  auto& gradient = object.RequireComponent<UIGradient>();
  using Mode = UIGradient::ColorModeEnum;
  struct Case {
    Mode mode;
    Color first, second;
    bool useGraphicAlpha;
    Color32 vertex;
    Color32 expected;
  };
  // This is the neutral colour for adding, as white is for multiplying. Used for both ends of the
  // gradient, they must give back the vertex colour unchanged, alpha included.
  const Color clearBlack{0, 0, 0, 0};
  const Case cases[] = {
      {Mode::Multiply, Color::White, Color::White, false, {10, 20, 30, 128}, {10, 20, 30, 128}},
      {Mode::Additive, clearBlack, clearBlack, false, {10, 20, 30, 128}, {10, 20, 30, 128}},
      {Mode::Multiply, Color::White, Color::White, true, {10, 20, 30, 255}, {10, 20, 30, 255}},
      {Mode::Multiply, Color::White, Color::White, true, {10, 20, 30, 128}, {10, 20, 30, 64}},  // alpha applied twice
      {Mode::Override, Color::Red, Color::Red, true, {10, 20, 30, 128}, {255, 0, 0, 128}},
      {Mode::Override, Color::Red, Color::Red, true, {10, 20, 30, 255}, {255, 0, 0, 255}},
      {Mode::Additive, {0.5F, 0.5F, 0.5F, 1}, {0.5F, 0.5F, 0.5F, 1}, false, {200, 0, 0, 255}, {255, 128, 128, 255}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(&test - cases));
    gradient.SetColorMode(test.mode);
    gradient.SetColor1(test.first);
    gradient.SetColor2(test.second);
    gradient.SetUseGraphicAlpha(test.useGraphicAlpha);
    // The quad is built anew for each case, so colours written by one case cannot reach the next.
    // Two results to follow: with the graphic's alpha on top of a multiply, 128 * 128 / 255 gives
    // 64; when adding, red is 200 + 128 and stops at 255, while green and blue rise from 0 to 128.
    std::vector<UI::Vertex> stream = ImageQuad({-50, -50, 100, 100}, test.vertex);
    for (const UI::Vertex& vertex : gradient.Modify(stream)) EXPECT_EQ(vertex.color, test.expected);
  }
}

TEST_F(MeshEffects, LocalGradientsColourEachQuadAndGlobalOnesTheWholeArea) {
  GameObject& image = Graphic(R"({"type": "Image"}, {"type": "UIGradient", "vertex1": [1, 0, 0, 1],
    "vertex2": [0, 0, 1, 1]})");
  const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
  EXPECT_THAT(Stream(image), ::testing::Truly([&](const std::vector<UI::Vertex>& stream) {
                // An image's quad starts at its lower left: the top corners are k = 1, 2, 3.
                const Color32 expected[] = {blue, red, red, red, blue, blue};
                for (size_t k = 0; k < 6; ++k) {
                  if (stream.at(k).color != expected[k]) return false;
                }
                return stream.size() == 6;
              }));
  Destroy(image.GetTransform().Root().GetGameObject());

  GameObject& text = Graphic(R"({"type": "RectTransform", "sizeDelta": [100, 80]},
    {"type": "Text", "text": "ab\ncd", "fontSize": 20}, {"type": "UIGradient", "vertex1": [1, 0, 0, 1],
     "vertex2": [0, 0, 1, 1]})");
  std::vector<UI::Vertex> stream = Stream(text);
  // Five quads for four letters: the line feed has one of its own at index 2. That makes glyph 3
  // the c that opens the second line, so the loop below looks at one letter from each line.
  ASSERT_EQ(stream.size(), 30U);
  // Each glyph gets the whole gradient: a text's quad starts at its upper left.
  for (const size_t glyph : {0, 3}) {
    EXPECT_EQ(stream[6 * glyph].color, red);
    EXPECT_EQ(stream[6 * glyph + 1].color, red);
    EXPECT_EQ(stream[6 * glyph + 2].color, blue);
    EXPECT_EQ(stream[6 * glyph + 4].color, blue);
  }

  // Over the text area, one gradient spans both lines.
  text.RequireComponent<UIGradient>().SetGradientMode(GradientModeEnum::GlobalTextArea);
  Step();
  stream = Stream(text);
  float top = -1e9F;
  float bottom = 1e9F;
  // The extent is taken from the vertices themselves, because the gradient runs between the
  // highest and the lowest glyph edge and not over the rectangle of the text. Comparing with == is
  // sound here, as top and bottom are copies of values in the stream.
  for (const UI::Vertex& vertex : stream) {
    top = std::max(top, vertex.position.y);
    bottom = std::min(bottom, vertex.position.y);
  }
  for (const UI::Vertex& vertex : stream) {
    if (vertex.position.y == top) {
      EXPECT_EQ(vertex.color, red);
    }
    if (vertex.position.y == bottom) {
      EXPECT_EQ(vertex.color, blue);
    }
  }
  // The lower right corner of the a lies between the two extremes, so its blue must be a mixture.
  // A gradient that still ran over each glyph would give the full 255.
  const UI::Vertex& firstLineBottom = stream[2];
  EXPECT_GT(firstLineBottom.color.b, 0);
  EXPECT_LT(firstLineBottom.color.b, 255);
}

TEST_F(MeshEffects, AGlobalGradientOverNoWidthOrHeightIsTheFirstColourOnItsEdge) {
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image"},
    {"type": "UIGradient", "gradientMode": "GlobalFullRect", "vertex1": [1, 0, 0, 1], "vertex2": [0, 0, 1, 1]})");
  auto& gradient = object.RequireComponent<UIGradient>();
  struct Case {
    GradientModeEnum mode;
    GradientDirectionEnum direction;
    Vector3 position;
    Color32 expected;
  };
  const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
  // With no extent to divide by, 0 / 0 is not a number and 5 / 0 is infinite. The first must count
  // as the start of the gradient and the second as its end, or the colour written to the vertex
  // would be meaningless. In the text area cases all six vertices share one point, so the extent
  // of the mesh is 0 as well.
  const Case cases[] = {
      {GradientModeEnum::GlobalFullRect, GradientDirectionEnum::Vertical, {0, 0, 0}, red},    // 0 / 0
      {GradientModeEnum::GlobalFullRect, GradientDirectionEnum::Vertical, {0, -5, 0}, blue},  // 5 / 0, held to 1
      {GradientModeEnum::GlobalFullRect, GradientDirectionEnum::Horizontal, {0, 0, 0}, red},
      {GradientModeEnum::GlobalTextArea, GradientDirectionEnum::Horizontal, {3, 4, 0}, red},
      {GradientModeEnum::GlobalTextArea, GradientDirectionEnum::Vertical, {3, 4, 0}, red},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(&test - cases));
    gradient.SetGradientMode(test.mode);
    gradient.SetGradientDirection(test.direction);
    std::vector<UI::Vertex> stream(6);
    for (UI::Vertex& vertex : stream) vertex.position = test.position;
    for (const UI::Vertex& vertex : gradient.Modify(stream)) EXPECT_EQ(vertex.color, test.expected);
  }
  std::vector<UI::Vertex> none;
  // An empty stream has no first vertex to start an extent from, so it has to come back empty
  // without being read.
  EXPECT_TRUE(gradient.Modify(none).empty());
}

TEST_F(MeshEffects, ADepthEffectPutsFourLayersOfTheGlyphsBeneathThem) {
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [100, 40]},
    {"type": "Text", "text": "a", "fontSize": 20}, {"type": "UIDepthEffect"})");
  const std::vector<UI::Vertex> glyph = StreamWithout<UIDepthEffect>(object);
  // One letter is one quad. Four layers and the original make 5 * 6 = 30 vertices, with the
  // original at 24 to 29: last in the stream, it is drawn over its layers.
  ASSERT_EQ(glyph.size(), 6U);
  const std::vector<UI::Vertex> stream = Stream(object);
  ASSERT_EQ(stream.size(), 30U);
  for (size_t layer = 0; layer < 4; ++layer) {
    // The offset grows in equal parts, 0.25, 0.5, 0.75 and 1, up and to the left. The layer with
    // the full depth is thus the fourth, which starts at vertex 18; later tests look there.
    const float depth = 0.25F * static_cast<float>(layer + 1);
    for (size_t k = 0; k < 6; ++k) {
      const UI::Vertex& vertex = stream[6 * layer + k];
      EXPECT_EQ(vertex.position, glyph[k].position + Vector3(-depth, depth, 0)) << layer << " " << k;
      EXPECT_EQ(vertex.color, Color32(0, 0, 0, 255));
      EXPECT_EQ(vertex.uv0, glyph[k].uv0);
    }
  }
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(stream[24 + k].position, glyph[k].position);
}

TEST_F(MeshEffects, ADepthEffectExtrudesOnlyTheTextsOwnGlyphsAfterAShadow) {
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [100, 40]},
    {"type": "Text", "text": "a", "fontSize": 20}, {"type": "Vell.UI.Shadow", "effectDistance": [3, -3]},
    {"type": "UIDepthEffect"}, {"type": "UIMaterialEffect"})");
  const std::vector<UI::Vertex> input = StreamWithout<UIDepthEffect>(object);
  // The effect must tell the glyph from copies made by an earlier effect, and it counts the text's
  // own glyphs from the end of the stream. Four layers of the one glyph add 24 vertices to these
  // 12, which gives 36; extruding the shadow too would give 60.
  ASSERT_EQ(input.size(), 12U);  // the shadow first, the glyph last
  const std::vector<UI::Vertex> stream = Stream(object);
  ASSERT_EQ(stream.size(), 36U);
  EXPECT_EQ(stream[18].position, input[6].position + Vector3(-1, 1, 0));  // the deepest layer, from the glyph
  for (size_t index = 0; index < 12; ++index) EXPECT_EQ(stream[24 + index].position, input[index].position);
  // Beside an effect material the layers are plain colour.
  for (size_t index = 0; index < 24; ++index) EXPECT_EQ(stream[index].uv1, Vector4(0, 0, 0, 0));
}

TEST_F(MeshEffects, ADepthEffectWithNothingToExtrudeLeavesTheMeshAlone) {
  struct Case {
    const char* graphic;
    size_t streamLength;
  };
  // In each of these cases Modify returns null and the caller keeps its own stream at its old
  // length. The last one has nine vertices where two glyphs need twelve, so counting glyphs back
  // from the end would start before the beginning of the stream.
  const Case cases[] = {
      {R"({"type": "Text", "text": "", "fontSize": 20})", 6},    // no glyphs
      {R"({"type": "Image"})", 6},                               // no text to count the glyphs by
      {R"({"type": "Text", "text": "ab", "fontSize": 20})", 9},  // fewer stream vertices than glyphs
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.graphic);
    GameObject& object = Graphic(fmt::format(R"({}, {{"type": "UIDepthEffect"}})", test.graphic));
    std::vector<UI::Vertex> stream(test.streamLength);
    EXPECT_FALSE(object.RequireComponent<UIDepthEffect>().Modify(stream));
    EXPECT_EQ(stream.size(), test.streamLength);
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
  }

  // Perspective over an area of no width or height pulls along neither axis.
  GameObject& object = Graphic(R"({"type": "Image"}, {"type": "UIDepthEffect",
    "onlyInitialCharactersGenerateDepth": false, "depthPerspectiveStrength": [2, 2]})");
  // All vertices share one point, so the area that perspective divides by is 0 by 0. The deepest
  // layer then gets only the plain offset of (-1, 1), from (3, 4) to (2, 5). Turning off
  // onlyInitialCharactersGenerateDepth is what lets an image be extruded without a text.
  std::vector<UI::Vertex> flat(6);
  for (UI::Vertex& vertex : flat) vertex.position = {3, 4, 0};
  std::vector<UI::Vertex>* layers = object.RequireComponent<UIDepthEffect>().Modify(flat);
  ASSERT_TRUE(layers);
  ASSERT_EQ(layers->size(), 30U);
  ExpectFinite(*layers);
  EXPECT_EQ((*layers)[18].position, Vector3(2, 5, 0));

  // Over a real area the deepest layer is pulled towards the middle.
  std::vector<UI::Vertex> quad = ImageQuad({0, 0, 10, 10});
  layers = object.RequireComponent<UIDepthEffect>().Modify(quad);
  ASSERT_TRUE(layers);
  // The lower left corner (0, 0) moves to (-1, 1), then by -2 * (-1 / 10 - 0.5) and 2 * ((10 - 1) / 10 - 0.5).
  EXPECT_NEAR((*layers)[18].position.x, -1 + 1.2F, 1e-5);
  EXPECT_NEAR((*layers)[18].position.y, 1 + 0.8F, 1e-5);
}

TEST_F(MeshEffects, AnOuterBevelLaysFiveCopiesUnderTheGraphic) {
  GameObject& object = Graphic(R"({"type": "Image"}, {"type": "UIOuterBevel", "highlightColor": [1, 1, 0, 1],
    "shadowColor": [0, 0, 1, 0.5], "bevelDirectionAndDepth": [4, 2]})");
  const std::vector<UI::Vertex> image = StreamWithout<UIOuterBevel>(object);
  const std::vector<UI::Vertex> stream = Stream(object);
  ASSERT_EQ(stream.size(), 36U);
  // With a bevel of (4, 2) these are, in order, 0.75 of the depth down to the right, then (x, y /
  // 2), (-x / 2, -y), (-x, y / 2) and (-x / 2, y). The first three take the shadow colour and the
  // last two the highlight. The order matters, since later layers cover earlier ones.
  const Vector3 offsets[] = {{3, -1.5F, 0}, {4, 1, 0}, {-2, -2, 0}, {-4, 1, 0}, {-2, 2, 0}};
  const Color32 shadow(0, 0, 255, 128), highlight(255, 255, 0, 255);
  for (size_t layer = 0; layer < 5; ++layer) {
    for (size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(stream[6 * layer + k].position, image[k].position + offsets[layer]) << layer;
      EXPECT_EQ(stream[6 * layer + k].color, layer < 3 ? shadow : highlight) << layer;
    }
  }
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(stream[30 + k].position, image[k].position);
    EXPECT_EQ(stream[30 + k].color, image[k].color);
  }
}

TEST_F(MeshEffects, GeometryEffectsMoveVerticesAsTheirShapesSay) {
  // Curved text: the default arch raises the middle of the extent by half the strength and leaves both ends.
  GameObject& curved = Graphic(R"({"type": "Image"}, {"type": "UICurvedText", "strength": 20})");
  std::vector<UI::Vertex> line = ImageQuad({-50, 0, 100, 0});
  // The quad runs from -50 to 50, so x = 0 is half-way along the extent, where the arch raises it
  // by 20 / 2 = 10. The corners at index 0 and 2 are the two ends and stay at 0.
  line[1].position.x = 0;  // a vertex in the middle
  std::vector<UI::Vertex>* bent = curved.RequireComponent<UICurvedText>().Modify(line);
  ASSERT_TRUE(bent);
  EXPECT_FLOAT_EQ((*bent)[0].position.y, 0);
  EXPECT_FLOAT_EQ((*bent)[1].position.y, 10);
  EXPECT_FLOAT_EQ((*bent)[2].position.y, 0);
  Destroy(curved.GetTransform().Root().GetGameObject());

  // Cylinder: x = 0 lies in front, a quarter round to the right on the side.
  GameObject& cylinder = Graphic(R"({"type": "Image"}, {"type": "UICylinderText"})");
  UI::VertexBuilder mesh;
  mesh.AddVertex({0, 5, 0}, {}, {});
  // The effect reads x as a length along the surface. With the radius of 220 that the template
  // leaves unset, 220 * pi / 2 is an angle of 90 degrees: x becomes 220 * sin = 220 and z becomes
  // -220 * cos = 0. The height is kept.
  mesh.AddVertex({220 * std::numbers::pi_v<float> / 2, 7, 0}, {}, {});
  cylinder.RequireComponent<UICylinderText>().ModifyMesh(mesh);
  EXPECT_NEAR(mesh.Vertices()[0].position.x, 0, 1e-4);
  EXPECT_NEAR(mesh.Vertices()[0].position.z, -220, 1e-4);
  EXPECT_NEAR(mesh.Vertices()[1].position.x, 220, 1e-3);
  EXPECT_NEAR(mesh.Vertices()[1].position.y, 7, 1e-4);
  EXPECT_NEAR(mesh.Vertices()[1].position.z, 0, 1e-3);
  Destroy(cylinder.GetTransform().Root().GetGameObject());

  // Skew: only the upper right corner moves; the centre follows by a quarter.
  GameObject& skewed = Graphic(R"({"type": "Image"}, {"type": "UISkew", "upperRightOffset": [10, 0]})");
  std::vector<UI::Vertex> quad = ImageQuad({-50, -50, 100, 100});
  // One corner is moved to the centre to stand for a vertex inside the quad. Each corner's offset
  // has a weight of 0.5 * 0.5 = 0.25 there, so 10 units at the upper right shift it by 2.5.
  quad[4].position = {0, 0, 0};
  std::vector<UI::Vertex>* moved = skewed.RequireComponent<UISkew>().Modify(quad);
  ASSERT_TRUE(moved);
  EXPECT_EQ((*moved)[2].position, Vector3(60, 50, 0));
  EXPECT_EQ((*moved)[0].position, Vector3(-50, -50, 0));
  EXPECT_EQ((*moved)[4].position, Vector3(2.5F, 0, 0));
}

TEST_F(MeshEffects, GeometryEffectsLeaveTheMeshWhereTheirShapeWouldDivideByZero) {
  struct Case {
    const char* effect;
  };
  const Case cases[] = {
      {R"({"type": "UICurvedText", "curveMode": "FullRect"})"},
      {R"({"type": "UICurvedText"})"},
      {R"({"type": "UICylinderText", "radius": 0})"},
      {R"({"type": "UISkew", "upperRightOffset": [10, 0]})"},
      {R"({"type": "UISkew", "skewMode": "TextArea", "upperRightOffset": [10, 0]})"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.effect);
    // A rectangle of no width, with a mesh of no width either.
    GameObject& object = Graphic(fmt::format(R"({{"type": "RectTransform", "sizeDelta": [0, 0]}},
      {{"type": "Image"}}, {})",
                                             test.effect));
    // The graphic is built together with its effect, so this stream has already been through it.
    // Every corner of an empty rectangle lies at the origin, and any result other than (0, 0, 0)
    // comes from a division by the missing width, height or radius.
    const std::vector<UI::Vertex> stream = Stream(object);
    ExpectFinite(stream);
    for (const UI::Vertex& vertex : stream) EXPECT_EQ(vertex.position, Vector3(0, 0, 0));
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
  }
}

/// Texts of 20 points whose glyph quads are compared with and without an effect.
class TextMeshEffects : public MeshEffects {
 protected:
  /// The left edge of each glyph's quad with the effect, less that without it.
  template <class T>
  std::vector<float> Moves(std::string_view text, std::string_view effect, std::string_view alignment = "UpperLeft",
                           std::string_view size = "[200, 40]") {
    // The text goes into the JSON unescaped. A line feed must therefore be passed as a backslash
    // and an n, which the JSON parser turns into the character.
    GameObject& object = Graphic(fmt::format(R"({{"type": "RectTransform", "sizeDelta": {}}},
      {{"type": "Text", "text": "{}", "fontSize": 20, "alignment": "{}"}}, {})",
                                             size, text, alignment, effect));
    const std::vector<UI::Vertex> plain = StreamWithout<T>(object);
    const std::vector<UI::Vertex> moved = Stream(object);
    std::vector<float> moves;
    EXPECT_EQ(plain.size(), moved.size());
    // Looking at the shorter of the two streams keeps the loop in range when the sizes differ,
    // which the check above reports. The inner loop makes sure that a glyph moves as a whole: if
    // its corners moved by different amounts, it would be stretched, and the one number kept for
    // it would be wrong.
    for (size_t index = 0; index + 6 <= std::min(plain.size(), moved.size()); index += 6) {
      for (size_t k = 1; k < 6; ++k) {
        EXPECT_FLOAT_EQ(moved[index + k].position.x - plain[index + k].position.x,
                        moved[index].position.x - plain[index].position.x);
      }
      moves.push_back(moved[index].position.x - plain[index].position.x);
    }
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
    return moves;
  }
};

TEST_F(TextMeshEffects, LetterSpacingOpensTheGapsOfEachLineOnItsAnchor) {
  // A spacing of 0.1 at 20 points is 2 units a gap. With two letters the line grows by 2, which a
  // centred text splits into -1 and 1 and a right-aligned one takes wholly on the left. In the
  // tagged text below, a, b and c move by 0, 2 and 4, the closing bracket of the second tag moves
  // by 2 like the b before it, and the other tag characters stay at 0.
  const std::string spacing = R"({"type": "UILetterSpacing", "spacing": 0.1})";
  EXPECT_THAT(Moves<UILetterSpacing>("abc", spacing), ElementsAre(0, 2, 4));
  EXPECT_THAT(Moves<UILetterSpacing>("ab", spacing, "MiddleCenter"), ElementsAre(-1, 1));
  EXPECT_THAT(Moves<UILetterSpacing>("ab", spacing, "UpperRight"), ElementsAre(-2, 0));
  // Tags take no letter position; the quad of a tag's last character moves with the letter before it.
  EXPECT_THAT(Moves<UILetterSpacing>("a<b>b</b>c", spacing), ElementsAre(0, 0, 0, 0, 2, 0, 0, 0, 2, 4));
  // Each line starts again; the first line keeps its line feed.
  EXPECT_THAT(Moves<UILetterSpacing>("ab\\ncd", spacing, "UpperLeft", "[200, 80]"), ElementsAre(0, 2, 4, 0, 2));
}

TEST_F(TextMeshEffects, LetterSpacingStopsWhereTheLayoutOrTheStreamRunsOut) {
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [200, 40]},
    {"type": "Text", "text": "abc", "fontSize": 20}, {"type": "UILetterSpacing", "spacing": 0.1})");
  auto& effect = object.RequireComponent<UILetterSpacing>();
  auto& text = object.RequireComponent<UI::Text>();
  // A stream shorter than the text keeps the moves made so far.
  std::vector<UI::Vertex> short_(8);
  // Eight vertices hold one whole quad, and the second letter would need twelve. The first
  // letter's move is 0 anyway, so the vertices stay where they were, and the two left over must
  // not be touched.
  effect.Modify(short_, text, 0.1F);
  for (const UI::Vertex& vertex : short_) EXPECT_EQ(vertex.position.x, 0);

  // The last line shown runs to the end of the text; cut to what is shown, it gets one blank more.
  text.SetText("ab\ncd");
  text.SetVerticalOverflow(VerticalWrapMode::Truncate);
  text.GetRectTransform().SetSizeDelta({200, 25});
  Step();
  ASSERT_EQ(text.Generator().VisibleCharacterCount(), 3);
  // Only the first line is shown, so the c does not start a line of its own: it counts as the
  // fourth character of the first and moves by 3 * 2 = 6. The d lies past the range and stays at
  // 0. In the taller box of the test above, the same c starts again at 0.
  std::vector<UI::Vertex> stream(30);
  effect.Modify(stream, text, 0.1F);
  const float expected[] = {0, 2, 4, 6, 0};
  for (size_t glyph = 0; glyph < 5; ++glyph) EXPECT_FLOAT_EQ(stream[6 * glyph].position.x, expected[glyph]) << glyph;

  int length = 0;
  // The pairs are the start and length of each tag. The text has 37 characters and the three tags
  // take 15 + 8 + 3 = 26 of them, which leaves 11: a, b and the nine characters of the size tag
  // that does not match.
  const auto tags = UILetterSpacing::GetRegexMatchedTags(u"<color=#ff0000>a</color><size=3\n>b<i>", length);
  EXPECT_THAT(tags, ElementsAre(UILetterSpacing::TagMatch{0, 15}, UILetterSpacing::TagMatch{16, 8},
                                UILetterSpacing::TagMatch{34, 3}));
  EXPECT_EQ(length, 37 - 26);  // a value across a line break is no tag
}

TEST_F(TextMeshEffects, SpacedChineseGlyphsShiftOnTheScreen) {
  const auto litColumns = [&] {
    const Bitmap screen = ScreenPixels();
    // The bounds start outside the screen on the wrong sides, so a screen without bright pixels
    // gives a right edge below the left one. The assertion further down then fails, where equal
    // but meaningless edges would have passed.
    int left = screen.width;
    int right = -1;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        const Color pixel = screen.At(x, y);
        if (pixel.r + pixel.g + pixel.b > 1.5F) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return std::pair(left, right);
  };
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [160, 40]},
    {"type": "Text", "text": "中文", "fontSize": 20}, {"type": "UILetterSpacing", "spacing": 1})");
  auto& effect = object.RequireComponent<UILetterSpacing>();
  // The plain text is measured first on the same object, so font, size and position are the same
  // in both pictures and the spacing is the only thing that can move an edge. A spacing of 1 is
  // one font size, hence the 20 columns.
  effect.SetEnabled(false);
  Step();
  const auto [plainLeft, plainRight] = litColumns();
  ASSERT_GT(plainRight, plainLeft);
  effect.SetEnabled(true);
  Step();
  const auto [left, right] = litColumns();
  // One font size further for the second glyph; the first stays.
  EXPECT_EQ(left, plainLeft);
  EXPECT_EQ(right, plainRight + 20);
}

TEST_F(TextMeshEffects, TextExpandFillsTheWidthThroughTheGapsItOpens) {
  auto& probe = Graphic(R"({"type": "Text", "text": "abcde", "fontSize": 20})").RequireComponent<UI::Text>();
  const float preferred = probe.PreferredWidth();
  const float width = preferred + 20;
  Destroy(probe.GetTransform().Root().GetGameObject());
  Step();
  // The box is 20 units wider than the text, and five letters have four gaps between them, so each
  // gap takes 5 units and the last letter moves by the full 20.
  const float gap = 20.0F / 4;
  const std::vector<float> open =
      Moves<UITextExpand>("abcde", fmt::format(R"({{"type": "UITextExpand", "fitWidth": {}}})", width));
  ASSERT_EQ(open.size(), 5U);
  for (size_t glyph = 0; glyph < 5; ++glyph) EXPECT_NEAR(open[glyph], gap * static_cast<float>(glyph), 1e-3);

  const std::vector<float> skipped =
      Moves<UITextExpand>("abcde", fmt::format(R"({{"type": "UITextExpand", "fitWidth": {}, "skips": [-1]}})", width));
  // A skip of -1 closes the last gap, the one between d and e. The 20 units are shared by the
  // other three, and e moves exactly as far as d.
  const float third = 20.0F / 3;
  const float expected[] = {0, third, 2 * third, 3 * third, 3 * third};
  ASSERT_EQ(skipped.size(), 5U);
  for (size_t glyph = 0; glyph < 5; ++glyph) EXPECT_NEAR(skipped[glyph], expected[glyph], 1e-3);

  // Centred, the line grows both ways.
  const std::vector<float> centred =
      Moves<UITextExpand>("abcde", fmt::format(R"({{"type": "UITextExpand", "fitWidth": {}}})", width), "MiddleCenter");
  ASSERT_EQ(centred.size(), 5U);
  // The growth of 20 is split evenly, so the first letter moves by -10, the last by 10, and the
  // middle one stays.
  EXPECT_NEAR(centred[0], -2 * gap, 1e-3);
  EXPECT_NEAR(centred[4], 2 * gap, 1e-3);
}

TEST_F(TextMeshEffects, TextExpandLeavesTextsItCannotSpreadAlone) {
  struct Case {
    const char* text;
    const char* effect;
  };
  // In turn: a text wider than the width to fill, a single letter with no gap, two gaps that are
  // both skipped, and a font size of 0. The second and third would share the spare width among 0
  // gaps.
  const Case cases[] = {
      {R"({"type": "Text", "text": "abcde", "fontSize": 20})", R"({"type": "UITextExpand", "fitWidth": 10})"},
      {R"({"type": "Text", "text": "a", "fontSize": 20})", R"({"type": "UITextExpand", "fitWidth": 100})"},
      {R"({"type": "Text", "text": "abc", "fontSize": 20})", R"({"type": "UITextExpand", "fitWidth": 100,
        "skips": [0, 1]})"},
      {R"({"type": "Text", "text": "abc", "fontSize": 0})", R"({"type": "UITextExpand", "fitWidth": 100})"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    GameObject& object = Graphic(fmt::format("{}, {}", test.text, test.effect));
    const std::vector<UI::Vertex> expanded = Stream(object);
    ExpectFinite(expanded);
    EXPECT_EQ(Positions(expanded), Positions(StreamWithout<UITextExpand>(object)));
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
  }
  // A font size of 0 would spread the letters by an infinite amount.
  GameObject& unsized =
      Graphic(R"({"type": "Text", "text": "abc", "fontSize": 0}, {"type": "UITextExpand", "fitWidth": 100})");
  UI::VertexBuilder mesh;
  // One hand-made quad for each letter gives the effect something to move, whatever mesh a text of
  // size 0 has. The copy taken before the call is what the positions are compared with.
  for (const float x : {0.0F, 10.0F, 20.0F}) mesh.AddRect({x, 0, 10, 10}, {}, {0, 0, 1, 1});
  const UI::VertexBuilder built = mesh;
  unsized.RequireComponent<UITextExpand>().ModifyMesh(mesh);
  ASSERT_EQ(mesh.VertexCount(), built.VertexCount());
  for (int index = 0; index < mesh.VertexCount(); ++index) {
    EXPECT_EQ(mesh.Vertices()[index].position, built.Vertices()[index].position);
  }

  // A stream that runs out before the text discards every move.
  GameObject& object =
      Graphic(R"({"type": "Text", "text": "abc", "fontSize": 20}, {"type": "UITextExpand", "skips": [-1, 1]})");
  auto& expand = object.RequireComponent<UITextExpand>();
  // Twelve vertices cover two of the three letters. Unlike letter spacing, which keeps the moves
  // it has made, this effect either spreads the whole text or returns false with the stream as it
  // was.
  std::vector<UI::Vertex> stream(12);
  EXPECT_FALSE(expand.Modify(stream, object.RequireComponent<UI::Text>(), 1));
  for (const UI::Vertex& vertex : stream) EXPECT_EQ(vertex.position.x, 0);
  // The index names a gap and the second argument is the number of letters. Five letters have the
  // gaps 0 to 3, so -1 is gap 3; two letters have only gap 0, so -1 is that one.
  EXPECT_TRUE(expand.IsSkip(3, 5));  // -1 counts from the end
  EXPECT_TRUE(expand.IsSkip(1, 5));
  EXPECT_FALSE(expand.IsSkip(2, 5));
  EXPECT_TRUE(expand.IsSkip(0, 2));
}

TEST_F(TextMeshEffects, SpacingEffectsWithoutATextWarnAndChangeNothing) {
  for (const char* effect : {R"({"type": "UILetterSpacing", "spacing": 1})", R"({"type": "UITextExpand"})"}) {
    GameObject& object = Graphic(fmt::format(R"({{"type": "Image"}}, {})", effect));
    EXPECT_EQ(Stream(object).size(), 6U);
    // Both effects report the same text, prefix included. The list is cleared after each round, or
    // the second effect would pass on the warning of the first.
    EXPECT_THAT(warnings, Contains(HasSubstr("LetterSpacing: Missing Text component"))) << effect;
    warnings.clear();
    Destroy(object.GetTransform().Root().GetGameObject());
    Step();
  }
}

TEST_F(MeshEffects, AHorizontalMirrorShowsTheImageTwiceFacingEachOther) {
  Provide("quarters", Sprite::New(QuartersTexture(), {0, 0, 2, 2}));
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [100, 50]},
    {"type": "Image", "sprite": "quarters"}, {"type": "UIImageMirror"})");
  Step();
  // The image spans x 50 to 150 and y 75 to 125; its left half holds the whole picture, red and green below.
  for (const int distance : {5, 15, 30, 45}) {
    // The fold is at x = 100, between pixels 99 and 100. Pixel 100 - d has its centre d - 0.5 to
    // the left of it and pixel 99 + d the same distance to the right, so the two must match
    // exactly.
    for (const int row : {80, 120}) {
      EXPECT_EQ(ScreenPixel(100 - distance, row), ScreenPixel(99 + distance, row)) << distance << " " << row;
    }
  }
  EXPECT_THAT(ScreenPixel(60, 80), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(90, 80), IsColor(Color::Green));
  EXPECT_THAT(ScreenPixel(60, 120), IsColor(Color::Blue));
  EXPECT_THAT(ScreenPixel(90, 120), IsColor(Color::White));
  EXPECT_THAT(ScreenPixel(140, 80), IsColor(Color::Red));

  const std::vector<UI::Vertex> stream = Stream(object);
  // The picture itself comes first and its copy starts at vertex 6. The copy keeps the texture
  // coordinates and has its corners swapped from left to right, so both quads meet at x = 0 with
  // the right edge of the picture.
  ASSERT_EQ(stream.size(), 12U);
  // The copy's left corners, which carry the left edge of the picture, lie on the right border.
  EXPECT_EQ(stream[6].position, Vector3(50, -25, 0));
  EXPECT_EQ(stream[6].uv0.x, 0);
  EXPECT_EQ(stream[8].position, Vector3(0, 25, 0));
  EXPECT_EQ(stream[2].position, Vector3(0, 25, 0));
  EXPECT_EQ(stream[0].position, Vector3(-50, -25, 0));
}

TEST_F(MeshEffects, MirrorsBuildTheirPartsAndAskForTheRoomTheyNeed) {
  Provide("wide", Sprite::New(SolidTexture(Color::White, 64), {0, 0, 64, 32}));
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [100, 50]},
    {"type": "Image", "sprite": "wide"}, {"type": "UIImageMirror"})");
  auto& mirror = object.RequireComponent<UIImageMirror>();
  // The sprite is 64 by 32. A mirror doubles the preferred size along each axis it works on and
  // leaves the other alone: 128 by 32 when horizontal, 64 high as well for a quad, and 64 wide
  // again when only vertical.
  EXPECT_EQ(Eval<float>("panel:GetComponentInChildren(UIImageMirror).preferredWidth"), 128);
  EXPECT_EQ(mirror.PreferredHeight(), 32);
  Run("panel:GetComponentInChildren(UIImageMirror).MirrorMode = UIImageMirror.MirrorModeType.Quad");
  EXPECT_EQ(mirror.PreferredHeight(), 64);
  Step();
  const std::vector<UI::Vertex> quad = Stream(object);
  // Four quarters of six vertices each, with the bottom right one at 18 to 23. It covers x 0 to 50
  // and y -25 to 0.
  ASSERT_EQ(quad.size(), 24U);
  // The bottom right quarter is mirrored both ways: its lower left corner lies at the quarter's upper right.
  EXPECT_EQ(quad[18].position, Vector3(50, 0, 0));
  EXPECT_EQ(quad[20].position, Vector3(0, -25, 0));
  mirror.SetMirrorMode(UIImageMirror::MirrorModeType::Vertical);
  EXPECT_EQ(mirror.PreferredWidth(), 64);
  Step();
  const std::vector<UI::Vertex> vertical = Stream(object);
  // The copy lies upside down in the lower half: its lower left corner is on the middle line at y
  // = 0 and its upper left corner on the bottom border at y = -25.
  ASSERT_EQ(vertical.size(), 12U);
  EXPECT_EQ(vertical[6].position, Vector3(-50, 0, 0) + Vector3(0, 0, 0));
  EXPECT_EQ(vertical[7].position, Vector3(-50, -25, 0));

  // A sliced image is not made of one plain quad that could be halved, so the mirror passes its
  // mesh through and the positions match those without the effect.
  object.RequireComponent<UI::Image>().SetKind(UI::Image::Kind::Sliced);
  Step();
  EXPECT_EQ(Positions(Stream(object)), Positions(StreamWithout<UIImageMirror>(object)));
}

TEST_F(MeshEffects, AFlipTurnsTheMeshAboutItsRectanglesCentreEvenWhenDisabled) {
  GameObject& object = Graphic(R"({"type": "RectTransform", "sizeDelta": [100, 50], "pivot": [0, 0]},
    {"type": "Image"}, {"type": "UIFlippable", "horizontal": true, "veritical": true})");
  auto& flip = object.RequireComponent<UIFlippable>();
  // The template key for the vertical flip is spelled veritical, and data has to use that
  // spelling. The mesh read here is turned about both axes, which shows that the key is taken up.
  std::vector<Vector3> turned = Positions(Stream(object));
  flip.SetHorizontal(false);
  flip.SetVertical(false);
  object.RequireComponent<UI::Graphic>().SetVerticesDirty();
  Step();
  const std::vector<Vector3> plain = Positions(Stream(object));
  ASSERT_EQ(turned.size(), plain.size());
  for (size_t index = 0; index < plain.size(); ++index) {
    // The pivot is the lower left corner, so the rectangle runs from (0, 0) to (100, 50) and its
    // centre is (50, 25). Turning a point about the centre gives twice the centre minus the point;
    // turning it about the pivot would give negative values.
    EXPECT_EQ(turned[index], Vector3(100, 50, 0) - plain[index]) << index;
  }

  flip.SetHorizontal(true);
  flip.SetEnabled(false);
  Step();
  // A horizontal flip only swaps the corners between x = 0 and x = 100, so the set of values says
  // nothing about the flip itself. The comparison with the plain mesh does: its order of corners
  // differs although the component is disabled.
  for (const Vector3& position : Positions(Stream(object))) EXPECT_TRUE(position.x == 100 || position.x == 0);
  EXPECT_NE(Positions(Stream(object)), plain);
}

}  // namespace
}  // namespace Testing
