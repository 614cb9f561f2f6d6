/*
 * Checks mesh data both directly, through bounds, normals and indices, and by drawing it and
 * reading pixels. Tests that change a primitive work on an instantiated copy and leave the
 * primitive itself alone. Edits need no separate upload call: the next draw must show them, and
 * channels that no longer fit the vertex count are ignored.
 */
#include "GraphicsFixture.h"

namespace Testing {
namespace {

using namespace Vell;
using MeshTest = GraphicsFixture;

TEST_F(MeshTest, EveryPrimitiveHasItsSizeAndFacesAlongItsNormals) {
  using enum Primitive;
  const std::pair<Primitive, Vector3> cases[] = {{Quad, {1, 1, 0}},   {Plane, {10, 0, 10}},  {Cube, {1, 1, 1}},
                                                 {Sphere, {1, 1, 1}}, {Cylinder, {1, 2, 1}}, {Capsule, {1, 2, 1}}};
  for (const auto& [shape, size] : cases) {
    const Ref<Mesh> mesh = PrimitiveMesh(shape);
    SCOPED_TRACE(mesh->Name());
    EXPECT_TRUE(Vector3::Approximately(mesh->GetBounds().Size(), size));
    const std::vector<Vector3>& vertices = mesh->Vertices();
    const std::vector<int>& indices = mesh->Indices(0);
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vector3 corner = vertices[indices[i]];
      const Vector3 facing = Vector3::Cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner);
      ASSERT_GE(Vector3::Dot(facing, mesh->Normals()[indices[i]]), -1e-6F);
      // The solids are convex and centred on the origin, so an outward face never points back
      // towards it. The flat shapes pass through the origin and give zero, which is why zero is
      // accepted.
      ASSERT_GE(Vector3::Dot(facing, corner), -1e-6F);
    }
  }
  EXPECT_EQ(PrimitiveMesh(Plane)->Normals()[0], Vector3::Up);
}

TEST_F(MeshTest, ChangesShowAtTheNextDrawAndStaleDataIsLeftOut) {
  const Ref<Mesh> mesh = Instantiate(PrimitiveMesh(Primitive::Quad));
  const DrawCall call{.mesh = mesh.Get(), .material = FlatMaterial().Get()};
  mesh->SetColors(std::vector(4, Color::Red));
  EXPECT_THAT(Drawn(call), IsColor(Color::Red));
  mesh->SetColors(std::vector(3, Color::Red));
  EXPECT_THAT(Drawn(call), IsColor(Color::White));
  // The span points into the mesh's own vertices, so SetVertices has to cope with input from its
  // own storage. The old triangles still name a fourth vertex, and the middle must stay black.
  mesh->SetVertices(std::span(mesh->Vertices()).first(3));
  EXPECT_THAT(Drawn(call), IsColor(Color::Black));
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, 3}), Error);
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, 2}, 1), Error);
}

TEST_F(MeshTest, LinesRangesAndWideIndicesDraw) {
  // More vertices than 16-bit indices can reach, with the ends of the visible line at the far end
  // of the list.
  std::vector<Vector3> vertices(70000);
  vertices[69998] = {-1, 0.05F, 0};
  vertices[69999] = {1, 0.05F, 0};
  vertices[1] = {0, -1, 0};
  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::array{0, 1, 69998});
  mesh->SetIndices(std::array{0, 1, 69998, 69999}, Topology::Lines, 1);
  // Starts at the third index, which skips the line from 0 to 1, and asks for 50 although only two
  // remain, so the count must be cut to fit. What is left crosses the screen once, about 16
  // pixels.
  Graphics::Draw(
      {.mesh = mesh.Get(), .subMesh = 1, .firstIndex = 2, .indexCount = 50, .material = FlatMaterial().Get()});
  EXPECT_NEAR(CountPixels(ScreenPixels(), IsColor(Color::White)), 16, 1);
}

TEST_F(MeshTest, AllFourComponentsOfTheLastChannelReachTheShader) {
  const Ref<Mesh> mesh = Instantiate(PrimitiveMesh(Primitive::Quad));
  mesh->SetUvs(3, std::vector(4, Vector4(0, 0, 1, 0.5F)));
  // The swizzle puts w = 0.5 in red and z = 1 in green. Channel 1 was never set and must add zero
  // in all components: OpenGL's usual default of w = 1 would raise red to 1.5.
  const Ref<Material> material = Drawing("value.wzyx", R"(
    vertex
      varying vec4 value;
      void main() { value = aUv3 + aUv1; gl_Position = ObjectToClip(aPosition); }
    end)",
                                         "varying vec4 value;");
  EXPECT_THAT(Drawn({.mesh = mesh.Get(), .material = material.Get()}), IsColor({0.5F, 1, 0}));
}

TEST_F(MeshTest, CombiningMovesPiecesKeepsMirroredOnesFacingAndFillsMissingChannels) {
  const Ref<Mesh> red = Instantiate(PrimitiveMesh(Primitive::Quad));
  red->SetColors(std::vector(4, Color::Red));
  const std::vector<MeshPiece> pieces{
      {PrimitiveMesh(Primitive::Quad), 0, Matrix4x4::Translate({-0.5F, 0, 0})},
      {red, -1, Matrix4x4::TRS({0.5F, 0, 0}, Quaternion::Identity, {-1, 1, 1})},
  };
  const Ref<Mesh> mesh = Mesh::New();
  mesh->Combine(pieces);
  Graphics::Draw({.mesh = mesh.Get(), .material = FlatMaterial().Get()});
  EXPECT_THAT(ScreenPixel(4, 8), IsColor(Color::White));
  EXPECT_THAT(ScreenPixel(12, 8), IsColor(Color::Red));
  EXPECT_EQ(mesh->GetBounds().Size(), Vector3(2, 1, 0));
  // Normals now come from the order of the corners alone, so the mirrored piece agrees with the
  // other only if Combine reversed its triangles.
  mesh->RecalculateNormals();
  EXPECT_THAT(mesh->Normals(), testing::Each(Vector3::Back));

  mesh->Combine(pieces, false);
  EXPECT_EQ(mesh->SubMeshCount(), 2);
  // The first piece has four vertices, so the indices of the second must be moved up by 4.
  EXPECT_THAT(mesh->Indices(1), testing::Each(testing::Ge(4)));
}

}  // namespace
}  // namespace Testing
