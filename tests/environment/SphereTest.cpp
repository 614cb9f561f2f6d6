/*
 * Checks the sphere meshes that KyrnCreatorUlit builds, both through its one-call Create and
 * through the separate steps that fill a MeshData and write it to a mesh. The lists of vertices,
 * corners and texture coordinates are examined directly, then the same functions are called from
 * Lua, where bad input has to surface as an error. A rendered ball and a ray test cover the
 * winding and the intersection arithmetic.
 */
#include <map>
#include <tuple>

#include "WeatherFixture.h"
#include "engine/render/MeshFilter.h"
#include "environment/sphere/KyrnCreatorUlit.h"

namespace Testing {
namespace {

using SphereTest = WeatherFixture;
using ::testing::HasSubstr;

TEST_F(SphereTest, SubdivisionsAreClampedAndEachSeamCornerIsSplit) {
  const Ref<Mesh> coarse = KyrnCreatorUlit::Create("Sky", -1, UVMode::Dome);
  EXPECT_EQ(coarse->Name(), "SkyDome");
  // A level of -1 is raised to 0, which leaves the octahedron's 8 faces.
  EXPECT_EQ(coarse->Triangles().size(), 8 * 3);
  // That makes 61 vertices for only 24 triangle corners, so the list keeps entries that no
  // triangle uses.
  EXPECT_EQ(coarse->VertexCount(), 13 + 8 * (1 + 2 + 3));
  // Each level quarters the triangles, and 8 * 4^6 is 32768, so 9 is lowered to 6.
  EXPECT_EQ(KyrnCreatorUlit::Create("Sky", 9, UVMode::Sphere)->Triangles().size(), 32768 * 3);
  EXPECT_EQ(warnings.size(), 2);
  const int objects = ObjectCount();
  EXPECT_THROW(KyrnCreatorUlit::Create("Sky", 1, UVMode(8)), Error);
  EXPECT_EQ(ObjectCount(), objects);  // No orphan mesh is left by the refused mapping.
}

TEST_F(SphereTest, NoTriangleReachesAcrossASeam) {
  for (int mode = 0; mode <= static_cast<int>(UVMode::FishEye360); ++mode) {
    const Ref<Mesh> mesh = KyrnCreatorUlit::Create("Sky", 3, UVMode(mode));
    const std::vector<Vector2> uvs = mesh->Uvs2(0);
    const std::vector<int>& corners = mesh->Indices(0);
    float longest = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
      // Here i - i % 3 is the first corner of the triangle: for i = 5 it is 3. A triangle across a
      // seam would join values such as 0.98 and 0.02, a jump of nearly 1.
      longest = std::max(longest, (uvs[corners[i]] - uvs[corners[i - i % 3]]).Magnitude());
    }
    // Two mappings spread the point opposite their centre along their whole rim.
    EXPECT_LT(longest, UVMode(mode) == UVMode::Dome || UVMode(mode) == UVMode::FishEye360 ? 0.75F : 0.3F) << mode;
  }
}

TEST_F(SphereTest, TheStepsBuildTheOctahedronAndSplitEverySeamCornerApart) {
  KyrnCreatorUlit::MeshData m = KyrnCreatorUlit::CreateMesh("Ball", 13, 24, "Sphere");
  EXPECT_EQ(m.Mesh->Name(), "BallSphere");
  // The last count is in corners, not triangles: 24 corners make 8 faces.
  EXPECT_EQ(std::tuple(m.Vertices.size(), m.Normals.size(), m.Tangents.size(), m.UV.size(), m.Triangles.size()),
            std::tuple(13, 13, 13, 13, 24));
  KyrnCreatorUlit::CreateInternal(m, 1, UVMode::Sphere);
  // The sphere mapping of the vertex at (1, 0, 0) before it was split: u -0.25 wraps to 0.75.
  EXPECT_EQ(m.UV[7], Vector2(0.75F, 0.5F));
  EXPECT_EQ(m.UV[0].y, 0);   // The bottom pole.
  EXPECT_EQ(m.UV[12].y, 1);  // The top pole.
  std::map<int, int> uses;
  for (const int corner : m.Triangles) ++uses[corner];
  for (const int corner : m.Triangles) {
    const Vector3& v = m.Vertices[corner];
    // A face of the octahedron stays within one octant, so a zero coordinate marks a vertex on a
    // face's rim. Such a vertex must serve one corner only, while those inside a face may be
    // shared.
    if (v.x == 0 || v.y == 0 || v.z == 0) {
      EXPECT_EQ(uses[corner], 1) << corner;
    }
  }
  EXPECT_EQ(m.Mesh->Indices(0), m.Triangles);

  // The change is made in the list, and Apply then carries it to the mesh.
  m.ChangeUVX(3, 0.125F);
  m.Apply();
  EXPECT_EQ(m.Mesh->Uvs2(0)[3].x, 0.125F);
  EXPECT_THROW(m.ChangeUVX(-1, 0), std::exception);
}

TEST_F(SphereTest, ScriptsBuildSpheresAndCastRays) {
  EXPECT_EQ(Eval<std::string>("KyrnCreatorUlit.Create('Sky', 2, UVMode.Dome).name"), "SkyDome");
  EXPECT_EQ(Eval<int>("#KyrnCreatorUlit.CreateMesh('x', 5, 6, 'y').Triangles"), 6);
  // A number that is no mapping reaches the builder, which refuses it in its own words.
  EXPECT_THAT(Eval<std::string>("select(2, pcall(KyrnCreatorUlit.Create, 'Sky', 1, 11))"),
              HasSubstr("Invalid uv mode: 11"));
  Run(R"(
    local hit, amount, distance = KyrnCreatorUlit.RaySphereIntersect(Vell.Vector3.New(0, 0, -5), Vell.Vector3.New(0, 0, 1),
                                                                     100, Vell.Vector4.New(0, 0, 0, 1))
    assert(hit and amount == 2 and distance == 4, tostring(amount))
  )");
}

TEST_F(SphereTest, StepsGivenListsTooShortRaiseAnErrorInsteadOfWritingPastThem) {
  // The octahedron needs 13 vertices and 24 corners. The first two calls are one short in either
  // list, the third has none at all, and the last two break a single later step.
  for (const char* call : {"KyrnCreatorUlit.CreateInternal(KyrnCreatorUlit.CreateMesh('x', 12, 24, ''), 1, 0)",
                           "KyrnCreatorUlit.CreateInternal(KyrnCreatorUlit.CreateMesh('x', 13, 23, ''), 1, 0)",
                           "KyrnCreatorUlit.CreateInternal(KyrnCreatorUlit.CreateMesh('x', 0, 0, ''), -1, 0)",
                           "local m = KyrnCreatorUlit.CreateMesh('x', 13, 24, ''); m.Normals = {}; "
                           "KyrnCreatorUlit.CreateNormals(m)",
                           "local m = KyrnCreatorUlit.CreateMesh('x', 3, 3, ''); m.Triangles = {0, 1, 7}; "
                           "KyrnCreatorUlit.FixVertices(m)"}) {
    EXPECT_THAT(ErrorOf(call), HasSubstr("is outside a list of")) << call;
  }
}

TEST_F(SphereTest, ItRendersWithoutCracks) {
  GameObject& ball = Wall({0, 0, 1.5F}, 1, Color::Green);
  ball.RequireComponent<MeshFilter>().SetSharedMesh(KyrnCreatorUlit::Create("Ball", 3, UVMode::Sphere));
  camera.SetFieldOfView(50);
  // The unit ball spans about 41.8 degrees either side of the axis and the view's corners lie at
  // about 33.4, so the ball covers the whole screen and a crack would show the black background.
  camera.SetFarClip(1.5F);  // Only the near side, which must face outwards.
  Step();
  EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(Color::Green)), 64 * 64);
}

TEST(RaySphereTest, TheRaysLengthLimitsTheHit) {
  float amount = 0;
  float distance = 0;
  EXPECT_TRUE(KyrnCreatorUlit::RaySphereIntersect({0, 0, -5}, Vector3::Forward, 100, {0, 0, 0, 1}, amount, distance));
  // The ray enters at z = -1 after 4 units and leaves at z = 1, so 2 units lie inside.
  EXPECT_EQ(std::pair(amount, distance), std::pair(2.0F, 4.0F));
  EXPECT_FALSE(KyrnCreatorUlit::RaySphereIntersect({0, 0, -5}, Vector3::Forward, 3, {0, 0, 0, 1}, amount, distance));
  // A ray of length 3 ends before the surface at 4. The outputs are still written: nothing inside,
  // and the ray's own length as the distance.
  EXPECT_EQ(std::pair(amount, distance), std::pair(0.0F, 3.0F));
}

}  // namespace
}  // namespace Testing
