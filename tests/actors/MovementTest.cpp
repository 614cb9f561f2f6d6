/*
 * Drives an actor over box colliders and checks where walking, turning, flying and jumping take it
 * and which codes and states its callbacks receive. `MoveableObject` is the entry point for all of
 * this; in jump mode it hands the actor to an `ActorQingGong` component, which moves it until it
 * lands or is stopped. The first fixture builds the actor and lays ground with `Slab`; the second
 * adds a floor and a jump profile. In the move and turn callbacks 1 reports arrival and 0 a stop,
 * and a move blocked by a step gives 2.
 */
#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "actors/Register.h"
#include "actors/movement/ActorQingGong.h"
#include "actors/movement/MoveableObject.h"
#include "core/Register.h"
#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "scene/paths/GridFindWay.h"
#include "support/GridText.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;

// The fixture's constructor ties the first three of these numbers to layer names, so both places
// must change together.
constexpr int walkable = 8;
constexpr int building = 9;
constexpr int role = 11;
constexpr int water = 4;

// Accepts a point up to 0.002 units away and prints the actual one when a check fails.
MATCHER_P(Near, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Vector3::Distance(arg, expected) < 2e-3F;
}

class MovementTest : public Testing::ScriptTest {
 protected:
  // The members below are initialised before this body runs, so the actor and its mover already
  // exist when the layers get their names.
  MovementTest() {
    Layers::SetName(walkable, "Walkable");
    Layers::SetName(building, "BigBuilding");
    Layers::SetName(10, "SmallBuilding");
    Layers::SetName(role, "Role");
    Layers::SetName(12, "MainRole");
    Layers::SetName(13, "Clickable");
    RegisterCore();
    RegisterActors();
    actor.SetLayer(role);
    auto& body = actor.AddComponent<CapsuleCollider>();
    // A capsule 2 high around y = 1 has its foot at the actor's origin, so the actor's y can be
    // compared directly with the height of the ground.
    body.SetCenter({0, 1, 0});
    body.SetRadius(0.4F);
    body.SetHeight(2);
  }

  /// A box whose top is at `top`, centred on (x, z), on a layer.
  static BoxCollider& Slab(float top, int layer = walkable, Vector3 centre = {}, Vector3 size = {40, 1, 40}) {
    auto& box = NewWith<BoxCollider>("Slab");
    // The box is placed by its middle: a top of 0 and a height of 1 put it at y = -0.5. The y of
    // `centre` plays no part.
    box.GetTransform().SetPosition({centre.x, top - size.y / 2, centre.z});
    box.SetSize(size);
    box.GetGameObject().SetLayer(layer);
    return box;
  }

  /// Moves the actor to a point, notes the codes, and runs until the move ends.
  void Walk(Vector3 target, float speed = 4, int frames = 120) {
    mover.MoveTo(target, speed);
    Step(frames);
  }

  // Declared first because the members after it are made from it, in this order.
  GameObject& actor = NewObject("Hero");
  MoveableObject& mover = actor.AddComponent<MoveableObject>();
  Transform& transform = actor.GetTransform();
  std::vector<int> moves;
  std::vector<int> turns;
  std::vector<QingGongState> states;
  MoveableObject::CodeCallback noteMove = [this](int code) { moves.push_back(code); };
  MoveableObject::CodeCallback noteTurn = [this](int code) { turns.push_back(code); };
};

TEST_F(MovementTest, WalksUpARampFromLuaAndReportsArrival) {
  Slab(0);
  // Only the size matters here, since the next lines place and tilt the box themselves.
  auto& ramp = Slab(0, walkable, {}, {4, 1, 20});
  ramp.GetTransform().SetPosition({0, 1, 10});
  ramp.GetTransform().SetEulerAngles({-20, 0, 0});  // Rises toward +z, out of the ground at z = 6.
  SetGlobal("mover", Ref<MoveableObject>(&mover));
  Run(R"(
    codes, heights = {}, {}
    mover:SetMoveCallback(function(code) codes[#codes + 1] = code end)
    mover:SetPosition(0, 5, 0)
    mover:MoveTo(Vell.Vector3.New(0, 0, 12), 3)
  )");
  // `SetPosition` has put the actor down on the ground, turning a y of 5 into 0, and the move has
  // not yet covered any distance.
  EXPECT_THAT(transform.Position(), Near(Vector3(0, 0, 0)));
  float last = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    EXPECT_GE(transform.Position().y, last - 1e-4F);
    last = transform.Position().y;
  }
  EXPECT_EQ(Eval<int>("#codes"), 1);
  EXPECT_EQ(Eval<int>("codes[1]"), 1);
  // At z = 12 the slope is about 1 + 0.5 / cos 20° + 2 * tan 20° = 2.26 high, so a value above 2
  // shows that the probe met the ramp and not the floor below it. The target's own y of 0 is not
  // used.
  const float rampTop = MoveableObject::GetWalkableHeight({0, 0, 12}, walkable);
  EXPECT_GT(rampTop, 2);
  EXPECT_THAT(transform.Position(), Near(Vector3(0, rampTop, 12)));
}

TEST_F(MovementTest, AMoveWithinOneStepArrivesAtOnceAndStopAlwaysReports) {
  Slab(1);
  mover.SetMoveCallback(noteMove);
  // The distance of 0.01 is less than one frame's travel, and the target's y of 7 gives way to the
  // ground at 1.
  mover.MoveTo({0.01F, 7, 0}, 5);
  Step();
  EXPECT_THAT(transform.Position(), Near(Vector3(0.01F, 1, 0)));
  EXPECT_THAT(moves, ElementsAre(1));
  // Nothing is moving any more, yet the stop is still reported with 0.
  mover.StopMove();
  EXPECT_THAT(moves, ElementsAre(1, 0));
}

TEST_F(MovementTest, OffsetsAreAddedOnceHoweverLongTheWalk) {
  Slab(0);
  mover.SetMoveCallback(noteMove);
  // The offset takes effect at once, without a move.
  mover.SetOffset({0.25F, 0.5F, 0});
  EXPECT_THAT(transform.Position(), Near(Vector3(0.25F, 0.5F, 0)));
  mover.MoveTo({0, 0, 6}, 2);
  Step(30);
  EXPECT_NEAR(transform.Position().x, 0.25F, 1e-3);
  EXPECT_NEAR(transform.Position().y, 0.5F, 1e-3);
  Step(200);
  EXPECT_THAT(moves, ElementsAre(1));
  EXPECT_THAT(transform.Position(), Near(Vector3(0.25F, 0.5F, 6)));

  // Without ground below, the height is carried over, and the offset must not pile up on it.
  Slab(-100, building);
  mover.SetOffset({});
  // The slabs end at x = 20, so the height of 3 is kept, and the offset makes it 3.5. Adding the
  // offset again to the carried height would raise the actor by half a unit in each of the 60
  // frames.
  mover.SetPosition({50, 3, 0});
  mover.SetOffset({0, 0.5F, 0});
  mover.MoveTo({60, 0, 0}, 2);
  Step(60);
  EXPECT_NEAR(transform.Position().y, 3.5F, 1e-3);
}

TEST_F(MovementTest, ProbesMeasureTheHighestSurfaceAndTheOriginMeansTheActor) {
  Slab(1, walkable, {}, {2, 1, 2});
  Slab(3, walkable, {20, 0, 0}, {2, 1, 2});
  Slab(4, walkable, {20, 0, 0}, {1, 0.5F, 1});
  transform.SetPosition({20, 9, 0});
  // A zero point passed to the member probes stands for the actor at x = 20, where the upper of
  // two slabs ends at 4. The static probes take zero as it is and find the slab at the origin,
  // with its top at 1.
  EXPECT_EQ(mover.Height(walkable, {}), 4);
  EXPECT_EQ(mover.HeightByMask(Layers::Mask(walkable), {}), 4);
  EXPECT_EQ(MoveableObject::GetWalkableHeight({}, walkable), 1);
  EXPECT_EQ(MoveableObject::GetHeightByMask({5, 0, 5}, Layers::Mask(walkable)), -Math::Infinity);
  EXPECT_EQ(mover.Height(40, {}), -Math::Infinity);  // A layer out of range is no layer.
  // Scripts may give the point as three numbers.
  SetGlobal("mover", Ref<MoveableObject>(&mover));
  EXPECT_EQ(Eval<float>(fmt::format("MoveableObject.GetWalkableHeight(0, 0, 0, {})", walkable)), 1);
  EXPECT_EQ(Eval<float>(fmt::format("MoveableObject.GetHeightByMask(20, 0, 0, {})", Layers::Mask(walkable))), 4);
  EXPECT_EQ(Eval<float>(fmt::format("mover:Height({}, 0, 0, 0)", walkable)), 4);

  // No ground under a point keeps its height, or the actor's with `isKeepGroundH`.
  mover.SetPosition({8, 6, 8});
  EXPECT_THAT(transform.Position(), Near(Vector3(8, 6, 8)));
  mover.SetIsKeepGroundH(true);
  mover.SetPosition({9, 2, 9});
  EXPECT_THAT(transform.Position(), Near(Vector3(9, 6, 9)));
}

TEST_F(MovementTest, DeepEnoughWaterIsStoodOn) {
  Slab(0);
  Slab(0.4F, water, {-10, 0, 0}, {4, 0.1F, 4});
  Slab(0.6F, water, {10, 0, 0}, {4, 0.1F, 4});
  std::vector<bool> reports;
  // Water 0.4 deep stays below this limit, so the actor stands on the floor at 0. At 0.6 it stands
  // on the water.
  mover.SetWaterHeight(0.5F);
  mover.SetCheckWater(true);
  mover.SetEnterWaterCallBack([&](bool inWater) { reports.push_back(inWater); });
  mover.SetPosition({-10, 0, 0});
  EXPECT_FALSE(mover.IsInWater());
  EXPECT_NEAR(transform.Position().y, 0, 1e-4);
  mover.SetPosition({10, 0, 0});
  EXPECT_TRUE(mover.IsInWater());
  EXPECT_NEAR(transform.Position().y, 0.6F, 1e-4);
  // This point is still in the water, so no third report follows. The first one came although the
  // actor was dry from the start.
  mover.SetPosition({10, 0, 1});
  EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(MovementTest, JumpModeLeavesAtADropBlocksAStepUpAndWalksASmallOne) {
  struct Case {
    float ground;
    std::vector<int> moves, turns;
    bool airborne;
    float endZ;
  };
  // The first number is the height of the far slab against the near one at 0. A drop of 1.5 ends
  // both the move and the turn with 0 and starts a jump, a step up of 1.5 blocks the move with 2,
  // and a step of 1 is walked over to the target.
  for (const Case& row :
       {Case{-1.5F, {0}, {0}, true, 0.1F}, Case{1.5F, {2}, {}, false, 0}, Case{1.0F, {1}, {}, false, 4}}) {
    SCOPED_TRACE(row.ground);
    // Ends whatever the row before left running; jump mode and both callbacks are then set again.
    mover.Reset();
    // This slab ends at z = 0.1 and the far one begins at 0, so they overlap a little and leave no
    // gap at the edge.
    auto& near = Slab(0, walkable, {0, 0, -5}, {4, 1, 10.2F});
    auto& far = Slab(row.ground, walkable, {0, 0, 10}, {4, 1, 20});
    moves.clear();
    turns.clear();
    transform.SetPosition({0, 0, -0.02F});
    transform.SetRotation(Quaternion::Identity);
    mover.enableQingGong = true;
    mover.SetMoveCallback(noteMove);
    mover.SetRotateCallback(noteTurn);
    mover.MoveTo({0, 0, 4}, 4);
    // The turn is slow enough to be still running when the walk ends, so that taking off has a
    // turn to cut short.
    mover.RotateTo({5, 0, 0}, 0.1F);
    for (int frame = 0; frame < 150 && moves.empty(); ++frame) Step();
    EXPECT_EQ(moves, row.moves);
    EXPECT_EQ(mover.IsOnGround(), !row.airborne);
    auto* jump = actor.GetComponent<ActorQingGong>();
    EXPECT_EQ(jump != nullptr && jump->Enabled(), row.airborne);
    if (row.airborne) {
      EXPECT_EQ(turns, row.turns);
    } else {
      EXPECT_NEAR(transform.Position().z, row.endZ, 0.2);
    }
    // Both slabs must go at once, or the next row would find this row's ground under its own.
    DestroyImmediate(&near);
    DestroyImmediate(&far);
  }
}

TEST_F(MovementTest, TurnsEndExactlyAtTheTargetAndIgnorePointsStraightAbove) {
  mover.SetRotateCallback(noteTurn);
  // A point straight above gives no horizontal direction to turn to.
  mover.RotateTo({0, 5, 0}, 3);
  EXPECT_FALSE(mover.GetIsRotating());
  mover.RotateTo({3, 9, 3}, 3);
  EXPECT_TRUE(mover.GetIsRotating());
  Step(120);
  EXPECT_THAT(turns, ElementsAre(1));
  // The comparison is exact, so the turn has to finish by taking on the target rotation itself.
  // The height of 9 is left out of the direction.
  EXPECT_EQ(transform.Rotation(), Quaternion::LookRotation({1, 0, 1}));
  mover.StopRotate();
  EXPECT_THAT(turns, ElementsAre(1, 0));
}

TEST_F(MovementTest, FlyingHoldsTheLeastHeightAndRisesWithTheGround) {
  auto& ground = Slab(10);
  mover.SetPosition({});
  mover.SetIsFly(true);
  // The actor flies 2 above the ground at 10.
  EXPECT_FLOAT_EQ(mover.FlyHeight(), 12);
  Step(30);
  EXPECT_NEAR(transform.Position().y, 12, 1e-4);
  // The slab's top is now at 9, but the flight height stays at 12 and does not sink to 11. When
  // the top rises to 11 below, the height follows to 13.
  ground.GetTransform().SetPosition({0, 8.5F, 0});
  Step(30);
  EXPECT_FLOAT_EQ(mover.FlyHeight(), 12);
  EXPECT_NEAR(transform.Position().y, 12, 1e-4);
  ground.GetTransform().SetPosition({0, 10.5F, 0});
  Step(30);
  EXPECT_FLOAT_EQ(mover.FlyHeight(), 13);
  EXPECT_NEAR(transform.Position().y, 13, 1e-4);
  mover.SetIsFly(false);
  EXPECT_NEAR(transform.Position().y, 11, 1e-4);

  // The ground must be gone before flying starts again, as the height is then measured afresh.
  DestroyImmediate(&ground);
  mover.SetIsFly(true);
  EXPECT_EQ(mover.FlyHeight(), -Math::Infinity);
}

/// The jump on real physics: a capsule figure on the ground, driven by the profile's curves.
class JumpTest : public MovementTest {
 protected:
  JumpTest() {
    ground = &Slab(0);
    mover.enableQingGong = true;
    mover.SetStateChangeCallBack([this](QingGongState state) { states.push_back(state); });
    profile->enableVerticalCurve = true;
    // A straight line from 6 down to -6 over one second. Taken as upward speed it reaches zero at
    // 0.5 s, after 0.5 * 6 / 2 = 1.5 units of rise.
    profile->verticalCurve = AnimationCurve::Linear(0, 6, 1, -6);
  }

  // Fifty of these frames make one second, which the counts in the jump tests rely on.
  void PhysicsSteps(int count) { Step(count, 0.02F); }

  BoxCollider* ground = nullptr;
  Ref<ActorQingGongObject> profile = DataAsset::CreateInstance<ActorQingGongObject>();
};

TEST_F(JumpTest, RealPhysicsGivesUpDownReadyAndOnGround) {
  using enum QingGongState;
  mover.Jump(*profile);
  float highest = 0;
  // Runs on while the actor stands with no state noted yet, or is in the air with some noted. It
  // stops at the landing or after 150 steps; if it stops in the air, the next loop waits for the
  // ground.
  for (int i = 0; i < 150 && mover.IsOnGround() == states.empty(); ++i) {
    PhysicsSteps(1);
    highest = std::max(highest, transform.Position().y);
  }
  for (int i = 0; i < 150 && !mover.IsOnGround(); ++i) PhysicsSteps(1);
  EXPECT_THAT(states, ElementsAre(Up, Down, ReadyToGround, OnGround));
  EXPECT_GT(highest, 1.3F);  // The rising half of the curve covers 1.5.
  EXPECT_NEAR(transform.Position().y, 0, 0.05);
  EXPECT_FALSE(actor.GetComponent<ActorQingGong>()->Enabled());
  // The body is removed one step after the landing, whereas the jump component stays on the actor,
  // disabled.
  PhysicsSteps(1);
  EXPECT_EQ(actor.GetComponent<Rigidbody>(), nullptr);
  // The profile's time is the length of its vertical curve; with the curve off, the next test
  // finds 0.
  EXPECT_FLOAT_EQ(profile->Time(), 1);
}

TEST_F(JumpTest, AProfileWithoutCurvesIsReadyAtOnceAndLandsASecondLater) {
  using enum QingGongState;
  profile->enableVerticalCurve = false;
  EXPECT_EQ(profile->Time(), 0);
  mover.Jump(*profile);
  PhysicsSteps(1);
  EXPECT_THAT(states, ElementsAre(ReadyToGround));
  // Together with the first step this is 0.98 s, and two more steps pass the full second. A step
  // to spare on either side keeps rounding from deciding the result.
  PhysicsSteps(48);
  EXPECT_THAT(states, ElementsAre(ReadyToGround));
  PhysicsSteps(2);
  EXPECT_THAT(states, ElementsAre(ReadyToGround, OnGround));
  EXPECT_TRUE(mover.IsOnGround());
  EXPECT_THAT(transform.Position(), Near(Vector3::Zero));
}

TEST_F(JumpTest, AForcedLandingFallsAtTenOrFaster) {
  // A fall slower than 10 is raised to 10 and a faster one is kept. The sideways speed is dropped
  // in both cases.
  for (const auto& [before, after] : {std::pair{-3.0F, -10.0F}, std::pair{-15.0F, -15.0F}}) {
    transform.SetPosition({0, 100, 0});
    mover.Jump(*profile);
    auto& body = actor.GetComponent<ActorQingGong>()->M_Rigidbody();
    body.SetVelocity({4, before, 1});
    mover.ForceLanding();
    EXPECT_THAT(body.Velocity(), Near(Vector3(0, after, 0)));
    // Ends the jump, so that the second pair starts a new one from y = 100.
    mover.StopQinggong();
  }
  EXPECT_EQ(states.back(), QingGongState::Stop);
}

TEST_F(JumpTest, AnEndlessFallPutsTheActorBackWhereTheJumpBegan) {
  auto grid = std::make_shared<GridFindWay>();
  grid->LoadData(4, 1, Testing::GridText(std::string("\1\1\1\1")));
  MoveableObject::SetGridFindWay(grid);
  // Cells of 2 by 2 starting at (0, -1) put the point (1, 0, 0) in the middle of the first cell,
  // which makes it a valid place to return to.
  MoveableObject::SetLogicMap(0, -1, 2, 2);
  transform.SetPosition({1, 0, 0});
  // With the floor switched off there is nothing to land on, so only the limit on falling can end
  // the jump.
  ground->GetGameObject().SetActive(false);
  mover.Jump(*profile);
  EXPECT_TRUE(ActorQingGong::IsValidArea({1, 0, 0}));
  for (int i = 0; i < 400 && states.size() < 4; ++i) PhysicsSteps(1);
  EXPECT_THAT(states, ElementsAre(QingGongState::Up, QingGongState::Down, QingGongState::ReadyToGround,
                                  QingGongState::OnGround));
  EXPECT_THAT(transform.Position(), Near(Vector3(1, 0, 0)));
  EXPECT_GT(Time::GameTime(), 3.5F);  // Half a second up, then three of falling.
}

TEST_F(JumpTest, StoppingWithNoRecordedStartPutsTheActorWhereItWasEnabled) {
  MoveableObject::SetLogicMap(0, 0, 0, 0);  // Cells of size 0: no area test holds.
  EXPECT_FALSE(ActorQingGong::IsValidArea({}));
  transform.SetPosition({3, 0, 3});
  mover.Jump(*profile);
  // In 0.2 s the curve covers about 6 * 0.2 - 6 * 0.2 * 0.2 = 0.96 units, enough to prove that the
  // actor had left the ground before it was put back.
  PhysicsSteps(10);
  EXPECT_GT(transform.Position().y, 0.5F);
  mover.StopQinggong();
  EXPECT_THAT(transform.Position(), Near(Vector3(3, 0, 3)));
  EXPECT_EQ(states.back(), QingGongState::Stop);
  EXPECT_TRUE(mover.IsOnGround());
}

TEST_F(JumpTest, ScriptsMayGiveJumpPointsAsThreeNumbers) {
  SetGlobal("mover", Ref<MoveableObject>(&mover));
  SetGlobal("profile", profile);
  // The first number is the height at which the jump begins, taken on at once, and the next three
  // are the target, which the actor faces.
  Run("mover:JumpFormAir(3, 0, 0, 5, profile, 0)");
  EXPECT_NEAR(transform.Position().y, 3, 1e-4);
  EXPECT_THAT(transform.Forward(), Near(Vector3(0, 0, 1)));
  EXPECT_FALSE(mover.IsOnGround());
  Run("mover:SetQingGongTarget(50, 3, 0)");
  PhysicsSteps(20);
  EXPECT_GT(transform.Forward().x, 0.9F) << "steered toward the new target";
}

TEST_F(JumpTest, JumpsNeedJumpModeAndResetOrDestructionEndThemCleanly) {
  // With jump mode off both calls do nothing: no component is added and no state is reported.
  mover.enableQingGong = false;
  mover.Jump(*profile);
  mover.SimpleJump(*profile, {5, 0, 5}, false);
  PhysicsSteps(5);
  EXPECT_EQ(actor.GetComponent<ActorQingGong>(), nullptr);
  EXPECT_TRUE(states.empty());

  mover.enableQingGong = true;
  mover.SimpleJump(*profile, {0, 0, 5}, false);
  PhysicsSteps(10);
  EXPECT_FALSE(mover.IsOnGround());
  // Unlike a normal landing, a reset removes the jump component and the body at once, with no step
  // in between.
  mover.Reset();
  EXPECT_TRUE(mover.IsOnGround());
  EXPECT_EQ(actor.GetComponent<ActorQingGong>(), nullptr);
  EXPECT_EQ(actor.GetComponent<Rigidbody>(), nullptr);

  mover.enableQingGong = true;
  mover.Jump(*profile);
  PhysicsSteps(10);
  // The actor goes in the middle of a jump. Nothing is compared afterwards; the steps themselves
  // must run through, and `actor`, `mover` and `transform` must not be used again.
  Destroy(&actor);
  PhysicsSteps(10);
}

}  // namespace
}  // namespace Halcyra
