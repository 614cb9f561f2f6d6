/*
 * Records which colliders enter and leave a trigger, as text such as "+hero-hero", and compares
 * the whole history. The fixture sets up a trigger sphere of radius 2 with a Witness, and a hero
 * outside it. Move places an object and runs physics steps, since entries are found while
 * stepping. Comparing whole strings also catches repeated or misplaced events.
 */
#include "PhysicsFixture.h"
#include "engine/application/Settings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerListener.h"

using namespace Vell;

namespace {

struct Witness final : Behaviour, TriggerListener {
  void OnTriggerEnter(Collider& other) override {
    seen += "+" + other.Name();
    // The name is recorded first because the callback may destroy `other`.
    onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { seen += "-" + other.Name(); }
  void OnTriggerEnter2D(Collider2D& other) override { seen += "+" + other.Name(); }
  void OnTriggerExit2D(Collider2D& other) override { seen += "-" + other.Name(); }

  std::string seen;
  Callback<void(Collider&)> onEnter;
};

class TriggerTest : public Testing::PhysicsFixture {
 protected:
  TriggerTest() {
    area.SetTrigger(true);
    area.SetRadius(2);
    Ground();
    PhysicsSteps(2);
  }

  void Move(Component& component, Vector3 position) {
    component.GetTransform().SetPosition(position);
    PhysicsSteps(2);
  }

  SphereCollider& area = Place<SphereCollider>({}, "area");
  Witness& witness = area.GetGameObject().AddComponent<Witness>();
  CapsuleCollider& hero = Place<CapsuleCollider>({9, 0, 0}, "hero");
};

}  // namespace

TEST_F(TriggerTest, BothSidesHearOneEntryAndOneExit) {
  const auto& own = hero.GetGameObject().AddComponent<Witness>();
  // The hero's radius is 0.5, so contact needs a distance below 2.5. Here it is 2.83, though the
  // bounding boxes overlap; the moves below use 2.4, 0 and 2.6.
  Move(hero, {2, 0, 2});
  EXPECT_EQ(witness.seen, "") << "only the boxes around them meet";
  Move(hero, {2.4F, 0, 0});
  Move(hero, {0, 0, 0});
  Move(hero, {0, 0, 2.6F});
  EXPECT_EQ(witness.seen, "+hero-hero");
  EXPECT_EQ(own.seen, "+area-area");
}

TEST_F(TriggerTest, ABodyEntersWithoutMovingAndLeavesWhenSwitchedOffOrDestroyed) {
  auto& crate = Place<BoxCollider>({}, "crate");
  PhysicsSteps(2);
  EXPECT_EQ(witness.seen, "");
  // A resting collider without a body went unnoticed; gaining a body is enough to enter, with no
  // movement.
  crate.GetGameObject().AddComponent<Rigidbody>().SetKinematic(true);
  PhysicsSteps(2);
  // Switching off and on between two steps still counts as an exit and a new entry.
  crate.SetEnabled(false);
  crate.SetEnabled(true);
  PhysicsSteps(2);
  // The exit is expected at once, as no step follows.
  DestroyImmediate(crate.GetGameObject());
  EXPECT_EQ(witness.seen, "+crate-crate+crate-crate");
}

TEST_F(TriggerTest, TheLayerMatrixDecidesWhoEnters) {
  Physics::SetLayersCollide(0, 8, false);
  hero.GetGameObject().SetLayer(8);
  Move(hero, {});
  EXPECT_EQ(witness.seen, "");
  hero.GetGameObject().SetLayer(9);
  PhysicsSteps(2);
  EXPECT_EQ(witness.seen, "+hero");
}

TEST_F(TriggerTest, AListenerMayDestroyWhatEntered) {
  witness.onEnter = [](Collider& other) { DestroyImmediate(other.GetGameObject()); };
  Move(hero, {});
  EXPECT_EQ(witness.seen, "+hero-hero");
}

TEST_F(TriggerTest, AConcaveOutlineHoldsPointsAndIsEntered) {
  auto& corner = Place<PolygonCollider2D>({10, 0, 5});
  // An L whose arms are 2 wide. In its own coordinates (11, 5) is (1, 5) in the upright arm, and
  // (14, 4) is (4, 4) in the notch, which a convex hull would partly fill.
  corner.SetPoints({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}});
  EXPECT_TRUE(corner.OverlapPoint({11, 5}));
  EXPECT_FALSE(corner.OverlapPoint({14, 4}));

  const auto& flat = corner.GetGameObject().AddComponent<Witness>();
  auto& coin = Place<BoxCollider2D>({}, "coin");
  coin.SetTrigger(true);
  PhysicsSteps(2);
  Move(coin, {14, 4, 0});
  EXPECT_EQ(flat.seen, "");
  // The coin's lower edge is at 1.8, inside the lower arm that ends at 2. Moving along to the
  // corner must not enter again.
  Move(coin, {14, 2.3F, 0});
  Move(coin, {11, 1, 0});
  Move(corner, {50, 0, 0});
  EXPECT_EQ(flat.seen, "+coin-coin");
}

using LayerMatrixTest = Testing::EngineTest;

TEST_F(LayerMatrixTest, TheSettingsLimitALayerToItsPartners) {
  Settings::Set("layerCollisions", Json::Parse(R"({"Water": ["UI"]})"));
  EXPECT_TRUE(Physics::LayersCollide(5, 4));
  EXPECT_FALSE(Physics::LayersCollide(0, 4));
  // Only the listed layer is limited: UI is named as a partner of Water but still meets layer 0.
  EXPECT_TRUE(Physics::LayersCollide(0, 5));
}
