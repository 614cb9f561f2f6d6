/*
 * Runs a capsule with a rigidbody through forces, landings, bounces, triggers and interpolated
 * frames, and compares its motion with simple mechanics. The fixture makes the material without
 * friction; tests that need braking or bouncing change it before stepping.
 */
#include "PhysicsFixture.h"

using namespace Vell;
using Testing::IsNear;

class RigidbodyTest : public Testing::PhysicsFixture {
 protected:
  /// A frictionless figure that stands on its origin.
  RigidbodyTest() {
    auto& capsule = NewWith<CapsuleCollider>("Shape", &transform);
    capsule.SetCenter(Vector3::Up);
    capsule.SetMaterial(material);
    material->staticFriction = material->dynamicFriction = 0;
    material->frictionCombine = material->bounceCombine = PhysicsCombine::Multiply;
  }

  // Members are initialised in this order and before the constructor body, so `transform` may use
  // `body`, and the capsule can be attached to both.
  Rigidbody& body = Place<Rigidbody>({3, 2, 1});
  Transform& transform = body.GetTransform();
  Ref<PhysicsMaterial> material = Create<PhysicsMaterial>();
};

TEST_F(RigidbodyTest, AForceActsForOneStepAndDragSlows) {
  body.SetUseGravity(false);
  body.SetMass(2);
  body.AddForce({100, 0, 0});
  PhysicsSteps(5);
  // 100 / 2 * 0.02 is 1. Had the force lasted for the five steps, the speed would be 5.
  EXPECT_THAT(body.Velocity(), IsNear(Vector3(1, 0, 0)));
  body.SetDrag(1);
  PhysicsSteps(50);
  EXPECT_NEAR(body.Velocity().x, std::exp(-1), 0.01);
}

TEST_F(RigidbodyTest, ItLandsOnTheSurfaceAtAnySpeedAndSlidesOn) {
  auto& slab = Place<BoxCollider>({0, -0.5F, 0});
  slab.SetSize({200, 1, 200});
  for (Collider* ground : std::initializer_list<Collider*>{&slab, &Ground()}) {
    for (const float speed : {0.0F, 15.0F, 300.0F}) {
      transform.SetPosition({-1, 2, 0});
      // At 300 the body covers 6 units in a step, more than its height above ground and the slab's
      // thickness together, so testing end positions alone would miss the slab.
      body.SetVelocity({2, -speed, 0});
      PhysicsSteps(50);
      EXPECT_NEAR(transform.Position().y, 0, 0.005) << speed;
      EXPECT_LT(Vector3::Distance(body.Velocity(), {2, 0, 0}), 0.05) << speed;
    }
    // Both grounds exist from the start at the same height, so the slab has to go before the mesh
    // is tested alone.
    ground->SetEnabled(false);
  }
}

TEST_F(RigidbodyTest, MaterialsBrakeAndBounce) {
  Ground();
  material->bounciness = 0.5F;
  material->frictionCombine = material->bounceCombine = PhysicsCombine::Maximum;
  body.SetVelocity({3, -10, 0});
  PhysicsSteps(11);
  EXPECT_GT(body.Velocity().y, 4);
  PhysicsSteps(200);
  EXPECT_THAT(body.Velocity(), IsNear(Vector3::Zero));
}

TEST_F(RigidbodyTest, TriggersAndIgnoredLayersDoNotStopIt) {
  Ground().GetGameObject().SetLayer(9);
  Physics::SetLayersCollide(9, 0, false);
  Place<BoxCollider>({3, -1, 1}).SetTrigger(true);
  PhysicsSteps(75);
  // 1.5 seconds of free fall cover about 11 units, from 2 down to -9.
  EXPECT_LT(transform.Position().y, -8);
}

TEST_F(RigidbodyTest, InterpolationMovesItEveryFrameAndKeepsATeleport) {
  body.SetUseGravity(false);
  body.SetInterpolate(true);
  body.SetVelocity({1, 0, 0});
  // Eight frames of 0.005 make two physics steps. Without interpolation the body would jump by
  // 0.02 in one frame out of four.
  Step(8, 0.005F);
  for (int frame = 0; frame < 8; ++frame) {
    const float before = transform.Position().x;
    Step(1, 0.005F);
    EXPECT_NEAR(transform.Position().x - before, 0.005, 1e-4);
  }
  transform.SetPosition({100, 0, 0});
  PhysicsSteps(1);
  // A teleport must not be blended with the old position; one step adds at most 0.02.
  EXPECT_NEAR(transform.Position().x, 100, 0.021);
}
