/*
 * Builds disc and radar graphics, steps a frame so that their meshes are made, and compares
 * vertices, indices and some screen pixels with values worked out by hand. Discs come from
 * `Centred` or from JSON, radar charts from JSON, and some tests then change them through scripts
 * by way of a global. A change shows in `BuiltMesh` after a further Step, so vertices have to be
 * fetched again after it.
 */
#include <cmath>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "ui/framework/UIPanelTest.h"
#include "ui/framework/charts/CircleImage.h"
#include "ui/framework/charts/RadarChart.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using namespace Vell::UI;

// Places discs so that their centre is also the origin of their vertex positions, which lets the
// tests compare distances from (0, 0).
class ChartTest : public UIPanelTest {
 protected:
  /// A graphic of that size in the middle of the screen, with its pivot at its centre.
  template <class T>
  T& Centred(float width, float height) {
    // The rectangle's pivot is placed at (100, 100); once the pivot becomes the centre, that point
    // is the centre too, and a disc of 100 reaches from 50 to 150.
    RectTransform& rect = TopLeftRect(100, 100, width, height);
    rect.SetPivot({0.5f, 0.5f});
    return rect.GetGameObject().AddComponent<T>();
  }
};

TEST_F(ChartTest, ADiscPaintsItsCentreAndLeavesTheCornersOfItsRectangle) {
  auto& disc = Centred<CircleImage>(100, 100);
  disc.SetColor(Color::Red);
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Red));
  // 40 pixels from the centre is still inside the radius of 50.
  EXPECT_THAT(ScreenPixel(60, 100), IsColor(Color::Red));
  // These points lie inside the square but about 46 pixels off on both axes, some 65 from the
  // centre, and so outside the disc.
  for (const auto& [x, y] : {std::pair(53, 53), std::pair(146, 53), std::pair(53, 146), std::pair(146, 146)}) {
    EXPECT_THAT(ScreenPixel(x, y), IsColor(Color::Black)) << x << ", " << y;
  }
}

TEST_F(ChartTest, ADiscHasAQuadPerRimPointStartingLeftOfTheCentre) {
  auto& disc = Centred<CircleImage>(100, 100);
  Step();
  const VertexBuilder& mesh = disc.BuiltMesh();
  // 36 segments have 37 rim points, because the closing point is a point of its own. Each quad
  // takes four vertices and, as two triangles, six indices.
  ASSERT_EQ(mesh.VertexCount(), 37 * 4);
  EXPECT_EQ(mesh.IndexCount(), 37 * 6);
  const auto rim = mesh.Vertices();
  EXPECT_NEAR(rim[1].position.x, -50, 1e-4);
  EXPECT_NEAR(rim[1].position.y, 0, 1e-4);
  for (int quad = 1; quad < 37; ++quad) {
    // In each quad, vertex 1 is the point on the rim and vertex 2 the centre. Quad 0 is left out
    // as its rim point was checked above.
    const Vector3& point = rim[quad * 4 + 1].position;
    EXPECT_NEAR(std::hypot(point.x, point.y), 50, 1e-3);
    EXPECT_EQ(rim[quad * 4 + 2].position, Vector3());
  }
  // Without a sprite every texture coordinate is 0; the other channels are 0 too.
  EXPECT_EQ(rim[5].uv0, Vector4());
  EXPECT_EQ(rim[5].normal, Vector3());
  EXPECT_EQ(rim[5].color, Color32(255, 255, 255, 255));
}

TEST_F(ChartTest, AQuarterDiscEndsAQuarterTurnOnAndARawImageMapsTheRectangleOntoItsTexture) {
  GameObject& object = Spawn(R"({"name": "Quarter", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 50]},
      {"type": "CircleRawImage", "segmentCount": 36, "fillPercent": 25}]})",
                             &canvas->GetTransform());
  Step();
  const auto& disc = *object.GetComponent<CircleRawImage>();
  const auto vertices = disc.BuiltMesh().Vertices();
  ASSERT_EQ(vertices.size(), 37u * 4);
  // The last of the 37 quads ends the arc. From the left at (-50, 0) a quarter of the turn leads
  // down to (0, -50).
  const Vector3 last = vertices[36 * 4 + 1].position;
  EXPECT_NEAR(last.x, 0, 1e-3);
  EXPECT_NEAR(last.y, -50, 1e-3);
  const Vector4 uv = vertices[36 * 4 + 1].uv0;
  // The rectangle is 100 by 50, so u = 0.5 + 0/100 and v = 0.5 - 50/50 = -0.5.
  EXPECT_NEAR(uv.x, 0.5f, 1e-5);
  EXPECT_NEAR(uv.y, -0.5f, 1e-5);  // The radius follows the width, so the rim leaves a wide rectangle's height.
}

TEST_F(ChartTest, ASpriteDiscSamplesTheSpriteAroundItsCentre) {
  auto& disc = Centred<CircleImage>(100, 100);
  auto texture = Texture2D::New(64, 64);
  // The sprite is the middle of the texture, from 16/64 = 0.25 to 48/64 = 0.75 on both axes. The
  // leftmost rim point should thus sample (0.25, 0.5), and the centre has u = 0.5.
  disc.SetSprite(Sprite::New(texture, {16, 16, 32, 32}));
  Step();
  const Vector4 outer = disc.GetSprite()->OuterUv();
  const Vertex& first = disc.BuiltMesh().Vertices()[1];
  EXPECT_NEAR(first.uv0.x, outer.x, 1e-5);
  EXPECT_NEAR(first.uv0.y, (outer.y + outer.w) / 2, 1e-5);
  EXPECT_NEAR(disc.BuiltMesh().Vertices()[2].uv0.x, (outer.x + outer.z) / 2, 1e-5);
}

TEST_F(ChartTest, NoSegmentsOrNoAreaLeaveTheDiscEmpty) {
  struct Case {
    const char* name;
    float width;
    float height;
    const char* script;
  };
  const Case cases[] = {
      {"no segments", 100, 100, "disc.SegmentCount = 0"},
      {"negative segments", 100, 100, "disc.SegmentCount = -3"},
      {"zero width", 0, 100, ""},
      {"zero height", 100, 0, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto& disc = Centred<CircleImage>(test.width, test.height);
    // The global has to be set anew in each round, since the script must reach this round's disc.
    SetGlobal("disc", Ref(disc));
    Run(test.script);
    Step();
    EXPECT_EQ(disc.BuiltMesh().VertexCount(), 0);
    Run("disc.SegmentCount = 4");
    EXPECT_EQ(Eval<int>("disc.SegmentCount"), 4);
    Step();
    // Four segments make five quads, so 20 vertices. A disc without area stays empty even with
    // valid segments, which tells the two causes apart.
    EXPECT_EQ(disc.BuiltMesh().VertexCount(), test.width > 0 && test.height > 0 ? 20 : 0);
    Destroy(Ref(disc.GetGameObject()));
  }
}

TEST_F(ChartTest, ARadarFrameHasItsOuterPolygonAxesAndGrid) {
  struct Case {
    const char* name;
    const char* fields;
    int vertices;
  };
  // A frame has two vertices per corner, the axes four: with five corners 10 and 20.
  const Case cases[] = {
      {"defaults: frame, axes and five grid frames", "", 10 + 20 + 5 * 10},
      {"grid off", R"(, "drawMajorGrid": false)", 30},
      {"grid interval at the maximum", R"(, "majorGridInterval": 1)", 30},
      {"grid interval 0", R"(, "majorGridInterval": 0)", 30},
      {"negative grid interval", R"(, "majorGridInterval": -0.5)", 30},
      {"maximum 0", R"(, "maxVolume": 0)", 0},
      {"no corners", R"(, "verticesCount": 0)", 0},
      {"three corners", R"(, "verticesCount": 3)", 6 + 12 + 5 * 6},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The extra fields are joined on right after the type, which is why each non-empty one starts
    // with a comma.
    GameObject& object = Spawn(std::string(R"({"components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                                 {"type": "RadarChartLine")") +
                                   test.fields + "}]}",
                               &canvas->GetTransform());
    Step();
    const VertexBuilder& mesh = object.GetComponent<RadarChartLine>()->BuiltMesh();
    EXPECT_EQ(mesh.VertexCount(), test.vertices);
    for (const Vertex& vertex : mesh.Vertices()) {
      // A grid interval or a maximum of 0 could turn up as a division by zero; infinite or NaN
      // positions would show it even where the vertex count is right.
      EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
      EXPECT_EQ(vertex.normal, Vector3(0, 0, -1));
    }
    Destroy(Ref(object));
  }
}

TEST_F(ChartTest, TheOuterFrameCornerPointsUpAndTheBandIsLineWidthAcross) {
  GameObject& object = Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                               {"type": "RadarChartLine", "drawMajorGrid": false, "lineWidth": 0.1}]})",
                             &canvas->GetTransform());
  Step();
  const auto vertices = object.GetComponent<RadarChartLine>()->BuiltMesh().Vertices();
  // Corner 0 points straight up: inner and outer vertex at x = 0, 50 × (0.5 ∓ w) from the centre.
  const float band = 0.1f / std::cos(Math::Deg2Rad * 36) / 2;
  // Five corners are 72 degrees apart, so an edge's normal is 36 degrees off the axis. A width of
  // 0.1 across the edge is 0.1 / cos 36° = 0.1236 along the axis, half of it to either side: y is
  // about 43.8 and 56.2.
  EXPECT_NEAR(vertices[0].position.x, 0, 1e-4);
  EXPECT_NEAR(vertices[0].position.y, (0.5f - band) * 100, 1e-3);
  EXPECT_NEAR(vertices[1].position.y, (0.5f + band) * 100, 1e-3);
  // Corner 1 follows clockwise, to the right.
  EXPECT_GT(vertices[2].position.x, 0);
}

TEST_F(ChartTest, AValuePolygonCapsValuesAndPutsMissingCornersAtTheCentre) {
  GameObject& object = Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                               {"type": "RadarChartPolygon", "volumes": [1, 0.5, 2, 0, 1]}]})",
                             &canvas->GetTransform());
  auto& chart = *object.GetComponent<RadarChartPolygon>();
  SetGlobal("chart", Ref(chart));
  Step();
  const auto vertices = chart.BuiltMesh().Vertices();
  // One vertex for the centre and one per value. Value i therefore sits at vertex i + 1.
  ASSERT_EQ(vertices.size(), 6u);
  EXPECT_EQ(chart.BuiltMesh().IndexCount(), 15);
  // Five triangles fan out from the centre, and the last one closes the polygon by going back to
  // the first corner.
  EXPECT_EQ(chart.BuiltMesh().Indices().back(), 1);
  EXPECT_NEAR(vertices[1].position.y, 50, 1e-3);
  // 2 is drawn at the maximum, 1.
  EXPECT_NEAR(std::hypot(vertices[3].position.x, vertices[3].position.y), 50, 1e-3);
  EXPECT_FLOAT_EQ(Eval<float>("chart:GetVolume(2)"), 1);

  // Index 5 is one past the five given values, and setting it makes the list longer; reading past
  // the end below gives 0 instead of an error.
  Run("chart:SetVolume(5, 0.25)");
  EXPECT_EQ(chart.Volumes()->size(), 6u);
  EXPECT_FLOAT_EQ(Eval<float>("chart:GetVolume(5)"), 0.25f);
  EXPECT_FLOAT_EQ(Eval<float>("chart:GetVolume(9)"), 0);
  Run("chart:SetVolume(1, 0)");
  Step();
  // A value of 0 puts its corner on the centre.
  EXPECT_EQ(chart.BuiltMesh().Vertices()[2].position, Vector3());

  // Unlike an index past the end, a negative one is an error for reading and writing.
  EXPECT_THAT(ErrorOf("chart:GetVolume(-1)"), ::testing::HasSubstr("index -1"));
  EXPECT_THAT(ErrorOf("chart:SetVolume(-1, 1)"), ::testing::HasSubstr("index -1"));
  Run("chart.volumes = nil");
  EXPECT_THAT(ErrorOf("chart:GetVolume(0)"), ::testing::HasSubstr("no values"));
  EXPECT_THAT(ErrorOf("chart:SetVolume(0, 1)"), ::testing::HasSubstr("no values"));
  Step();
  // Without a list the chart draws nothing, though scripts that ask for a value get an error.
  EXPECT_EQ(chart.BuiltMesh().VertexCount(), 0);
}

}  // namespace
}  // namespace Testing
