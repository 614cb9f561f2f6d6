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
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, -test.ray.direction}));
    DestroyImmediate(object);
    EXPECT_FALSE(Physics::Raycast(test.ray));
  }
}

TEST_F(RaycastTest, AMeshIsMetFromTheFrontAlsoOnItsSeamsAndWhenTilted) {
  Transform& ground = Ground().GetTransform();
  EXPECT_THAT(Physics::Raycast({{7, 10000, 7}, Vector3::Down}).value().point, IsNear(Vector3(7, 0, 7)));
  EXPECT_THAT(Physics::Raycast({{0, 3, 0}, {4, -3, 0}}).value().point, IsNear(Vector3(4, 0, 0)));
  EXPECT_FALSE(Physics::Raycast({{1, -1, 2}, Vector3::Up}));
  EXPECT_FALSE(Physics::Raycast({{51, 1, 2}, Vector3::Down}));
  ground.SetEulerAngles({0, 0, 45});
  ground.SetLocalScale({-2, 1, 3});
  const RaycastHit hit = Physics::Raycast({{5, 100, 140}, Vector3::Down}).value();
  EXPECT_THAT(hit.point, IsNear(Vector3(5, 5, 140)));
  EXPECT_THAT(hit.normal, IsNear(Vector3(-1, 1, 0).Normalized()));
}

TEST_F(RaycastTest, ABufferGetsTheNearestHitsThatPassTheFilter) {
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 30; ++i) boxes.push_back(&Place<BoxCollider>({0, 0, static_cast<float>(2 + i * 7 % 30 * 2)}));
  const Ray ray({}, Vector3::Forward);
  std::array<RaycastHit, 3> hits;
  ASSERT_EQ(Physics::RaycastInto(ray, hits), 3);
  EXPECT_EQ((std::array{hits[0].distance, hits[1].distance, hits[2].distance}), (std::array{1.5F, 3.5F, 5.5F}));

  boxes[0]->GetGameObject().SetLayer(2);
  boxes[1]->SetEnabled(false);
  boxes[2]->SetTrigger(true);
  boxes[3]->GetTransform().Translate(Vector3::Up);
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
  Ground();
  EXPECT_FALSE(Physics::Raycast({{NAN, 5, 0}, Vector3::Down}));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, Vector3::Zero}));
}
