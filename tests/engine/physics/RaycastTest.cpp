/*
 * Casts rays at single shapes, meshes and crowds of boxes, and compares the hits with values
 * worked out by hand or by a slow search. For the mesh comparison BumpyMesh makes an uneven
 * surface, the collider answers a ray from above, and TopAt computes the same height from the raw
 * triangles. Colliders stay in the scene until destroyed, so loops remove theirs before the next
 * case.
 */
#include "PhysicsFixture.h"

using namespace Vell;
using Testing::IsNear;
using RaycastTest = Testing::PhysicsFixture;

TEST_F(RaycastTest, EachShapeIsMetWhereItStandsAndNotFromInside) {
  struct Case {
    const char* json;
    Ray ray;
    Vector3 point;
    Vector3 normal;
  };
  // The box is 2 wide, so its left face is at -1, and only its raised centre lets it reach y =
  // 0.7. The sphere takes the largest scale, giving radius 5: at x = 3 its top is at y = 4. The
  // lying capsule has its cap centre at 1.5 and radius 0.5, so at y = 0.3 it ends at 1.5 + 0.4 =
  // 1.9.
  const Case cases[] = {
      {R"({"scale": [2, 1, 1], "components": [{"type": "BoxCollider", "center": [0, 0.25, 0]}]})",
       {{-9, 0.7F, 0}, Vector3::Right},
       {-1, 0.7F, 0},
       Vector3::Left},
      {R"({"scale": [1, 5, 1], "components": [{"type": "SphereCollider", "radius": 1}]})",
       {{3, 10000, 0}, Vector3::Down},
       {3, 4, 0},
       {0.6F, 0.8F, 0}},
      {R"({"components": [{"type": "CapsuleCollider", "height": 4}]})",
       {{0, 1, 7}, Vector3::Back},
       {0, 1, 0.5F},
       Vector3::Forward},
      {R"({"components": [{"type": "CapsuleCollider", "height": 4, "axis": "X"}]})",
       {{9, 0.3F, 0}, Vector3::Left},
       {1.9F, 0.3F, 0},
       {0.8F, 0.6F, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.json);
    GameObject& object = Spawn(test.json);
    const auto hit = Physics::Raycast(test.ray);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(test.point));
    EXPECT_THAT(hit->normal, IsNear(test.normal));
    EXPECT_NEAR(hit->distance, Vector3::Distance(test.ray.origin, test.point), 2e-3);
    EXPECT_FALSE(Physics::Raycast(test.ray, {.maxDistance = hit->distance - 0.1F}));
    // The origin lies inside each of the four shapes, and a ray that starts inside must not report
    // the wall it leaves through.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, -test.ray.direction}));
    DestroyImmediate(object);
    EXPECT_FALSE(Physics::Raycast(test.ray));
  }
}

TEST_F(RaycastTest, AMeshIsMetFromTheFrontAlsoOnItsSeamsAndWhenTilted) {
  Transform& ground = Ground().GetTransform();
  // With x equal to z the ray meets the diagonal edge that both triangles share, where rounding
  // must not let it slip between them.
  EXPECT_THAT(Physics::Raycast({{7, 10000, 7}, Vector3::Down}).value().point, IsNear(Vector3(7, 0, 7)));
  EXPECT_THAT(Physics::Raycast({{0, 3, 0}, {4, -3, 0}}).value().point, IsNear(Vector3(4, 0, 0)));
  EXPECT_FALSE(Physics::Raycast({{1, -1, 2}, Vector3::Up}));
  EXPECT_FALSE(Physics::Raycast({{51, 1, 2}, Vector3::Down}));
  ground.SetEulerAngles({0, 0, 45});
  // The negative scale mirrors the triangles and reverses their winding, yet the upper side must
  // remain the front. The tilt makes the surface y = x, so x = 5 is met at height 5.
  ground.SetLocalScale({-2, 1, 3});
  const RaycastHit hit = Physics::Raycast({{5, 100, 140}, Vector3::Down}).value();
  EXPECT_THAT(hit.point, IsNear(Vector3(5, 5, 140)));
  EXPECT_THAT(hit.normal, IsNear(Vector3(-1, 1, 0).Normalized()));
}

namespace {

/// Where a probe straight down from high above first meets the triangles: the highest of them over the point, found
/// by trying every one.
std::optional<float> TopAt(const Mesh& mesh, float x, float z) {
  std::optional<float> top;
  const std::vector<Vector3>& corners = mesh.Vertices();
  const std::vector<int> triangles = mesh.Triangles();
  for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
    const Vector3 a = corners[triangles[first]], b = corners[triangles[first + 1]], c = corners[triangles[first + 2]];
    // This is twice the signed area of the triangle seen from above. It is near zero for upright
    // triangles, which a vertical probe cannot meet and which would cause a division by zero
    // below.
    const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
    if (std::abs(area) < 1e-9F) continue;
    // u and v are the weights of corners b and c. Dividing by the signed area gives them the same
    // sign for either winding, and the point is inside when both are at least 0 and their sum is
    // at most 1.
    const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
    const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
    // The slack counts points on an edge as inside, so that a seam between two triangles leaves no
    // gap.
    if (u < -1e-5F || v < -1e-5F || u + v > 1 + 1e-5F) continue;
    const float height = a.y + u * (b.y - a.y) + v * (c.y - a.y);
    top = std::max(top.value_or(height), height);
  }
  return top;
}

/// A grid of quads with uneven heights and corners pushed about, facing up; `layers` copies of it stacked.
Ref<Mesh> BumpyMesh(int quads, int layers) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int layer = 0; layer < layers; ++layer) {
    const auto first = static_cast<int>(vertices.size());
    for (int row = 0; row <= quads; ++row) {
      for (int column = 0; column <= quads; ++column) {
        const bool inner = row > 0 && row < quads && column > 0 && column < quads;
        // Only inner corners move, so the outline stays an exact square from 0 to `quads` and the
        // edge probes have a sharp border to test.
        const float jitter = inner ? 0.3F * std::sin(static_cast<float>(row * 7 + column * 13)) : 0;
        vertices.emplace_back(static_cast<float>(column) + jitter,
                              std::cos(static_cast<float>(row * 3 + column)) + layer, static_cast<float>(row) - jitter);
      }
    }
    for (int row = 0; row < quads; ++row) {
      for (int column = 0; column < quads; ++column) {
        // `first` skips the corners of earlier layers, and `above` is the corner one row further
        // on, as a row holds quads + 1 corners.
        const int corner = first + row * (quads + 1) + column, above = corner + quads + 1;
        for (const int index : {corner, above, corner + 1, corner + 1, above, above + 1}) triangles.push_back(index);
      }
    }
  }
  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

}  // namespace

TEST_F(RaycastTest, ProbesStraightDownMeetTheTopmostTriangleOnCornersSeamsAndEdges) {
  // One layer is searched through its ground grid; a hundred layers pile too many triangles on each spot for one.
  for (const auto& [quads, layers] : {std::pair{12, 1}, std::pair{4, 100}}) {
    SCOPED_TRACE(layers);
    const Ref<Mesh> mesh = BumpyMesh(quads, layers);
    auto& collider = NewWith<MeshCollider>("Bumps");
    collider.SetSharedMesh(mesh);
    const auto size = static_cast<float>(quads);
    std::vector<Vector2> points;
    for (const Vector3& corner : mesh->Vertices()) points.push_back(corner.XZ());
    // Fractional parts of multiples spread the points evenly and identically in every run. They
    // cover 12 by 12 units, so many miss the mesh of 4 quads, and there both searches must agree
    // on no hit.
    for (int i = 0; i < 400; ++i)
      points.emplace_back(std::fmod(i * 0.6180339F, 1.0F) * 12, std::fmod(i * 0.414F, 1.0F) * 12);
    for (float along = 0; along <= 12; along += 0.25F) {
      for (const Vector2 edge : {Vector2{along, 0}, Vector2{0, along}, Vector2{along, 12}, Vector2{12, along}})
        points.push_back(edge);
    }
    for (const Vector2 point : points) {
      const auto hit = Physics::Raycast({{point.x, 10000, point.y}, Vector3::Down});
      const std::optional<float> top = TopAt(*mesh, point.x, point.y);
      ASSERT_EQ(hit.has_value(), top.has_value()) << point.x << ", " << point.y;
      if (hit) {
        // From a height of 10000 neighbouring floats are about 0.001 apart, hence the wider
        // tolerance.
        EXPECT_NEAR(hit->point.y, *top, 2e-2F) << point.x << ", " << point.y;
      }
    }
    for (const Vector2 outside :
         {Vector2{-0.01F, 2}, Vector2{2, size + 0.01F}, Vector2{size + 0.5F, 1}, Vector2{-3, -3}}) {
      EXPECT_FALSE(Physics::Raycast({{outside.x, 10000, outside.y}, Vector3::Down})) << outside.x << ", " << outside.y;
    }
    DestroyImmediate(collider.GetGameObject());
  }
}

TEST_F(RaycastTest, ABufferGetsTheNearestHitsThatPassTheFilter) {
  std::vector<BoxCollider*> boxes;
  // 7 and 30 share no factor, so i * 7 % 30 takes each value from 0 to 29 once. The boxes stand at
  // 2, 4 ... 60 in mixed order, and the nearest front faces are at 1.5, 3.5 and 5.5.
  for (int i = 0; i < 30; ++i) boxes.push_back(&Place<BoxCollider>({0, 0, static_cast<float>(2 + i * 7 % 30 * 2)}));
  const Ray ray({}, Vector3::Forward);
  std::array<RaycastHit, 3> hits;
  ASSERT_EQ(Physics::RaycastInto(ray, hits), 3);
  EXPECT_EQ((std::array{hits[0].distance, hits[1].distance, hits[2].distance}), (std::array{1.5F, 3.5F, 5.5F}));

  boxes[0]->GetGameObject().SetLayer(2);
  boxes[1]->SetEnabled(false);
  boxes[2]->SetTrigger(true);
  boxes[3]->GetTransform().Translate(Vector3::Up);
  // Three of the 30 are missing: the disabled box, the one lifted clear of the ray, and the one on
  // layer 2, which the default filter leaves out. The trigger still counts until hitTriggers is
  // false.
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 27U);
  EXPECT_EQ(Physics::RaycastAll(ray, {.hitTriggers = false}).size(), 26U);
  ASSERT_EQ(Physics::RaycastInto(ray, hits, {.layers = Layers::Mask(2)}), 1);
  EXPECT_EQ(hits[0].collider, boxes[0]);
}

TEST_F(RaycastTest, NonsenseHitsNothing) {
  Place<SphereCollider>({}).SetRadius(NAN);
  Ground().GetTransform().SetLocalScale({});
  NewWith<MeshCollider>().SetSharedMesh(Mesh::New());
  EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, Vector3::Down}));
  // A sound ground now lies below, so the next two misses come from the rays themselves.
  Ground();
  EXPECT_FALSE(Physics::Raycast({{NAN, 5, 0}, Vector3::Down}));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, Vector3::Zero}));
}
