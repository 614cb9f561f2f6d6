/*
 * Runs small motion and animation components for a set number of frames and checks the position,
 * scale, rotation, animator state and callbacks they leave behind. The fixture registers the
 * component types, so that tests can spawn objects from JSON and call them from Lua. The expected
 * numbers follow from the frame length passed to `Step`, so changing a count or a length means
 * working them out again.
 */
#include <fmt/format.h>

#include <cmath>

#include "actors/Register.h"
#include "actors/motion/AnimEffectDebuger.h"
#include "actors/motion/CurveMove.h"
#include "actors/motion/DelayAnimator.h"
#include "actors/motion/Fazhen.h"
#include "actors/motion/FollowTarget.h"
#include "actors/motion/Rotators.h"
#include "actors/motion/TrailRendererController.h"
#include "core/Register.h"
#include "engine/animation/Animator.h"
#include "engine/application/Time.h"
#include "engine/particles/TrailRenderer.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;

MATCHER_P(Near, expected, "") { return Vector3::Distance(arg, expected) < 1e-4F; }

/// An animator whose one state, "spin", lasts two seconds.
constexpr std::string_view circle = R"({"name": "Circle", "components": [
    {"type": "Animator", "controller": {"type": "AnimatorGraph",
      "layers": [{"states": [{"name": "spin", "loop": true, "clip": {"length": 2}}]}]}}%s]})";

class MotionTest : public Testing::ScriptTest {
 protected:
  MotionTest() {
    RegisterCore();
    RegisterActors();
  }

  // The mark stands right behind the Animator's closing brace, so the inserted text has to begin
  // with a comma. Plain replacement leaves the JSON braces alone, which fmt would take for fields.
  static std::string Circle(std::string_view components) {
    std::string json(circle);
    json.replace(json.find("%s"), 2, components);
    return json;
  }
};

TEST_F(MotionTest, CurveMoveGoesTheAbsoluteDistanceAndCallsTheScriptBackAtTheEnd) {
  auto& move = NewWith<CurveMove>("Mover");
  SetGlobal("move", Ref(move));
  Run(R"(
    calls = 0
    move:MoveTo(Vell.Vector3.New(-2, 1, 0), 1, function() calls = calls + 1 end))");
  EXPECT_TRUE(move.IsMoveing());
  // Two frames of 0.25 s are half of the one-second move: half of the absolute distance (2, 1, 0)
  // is (1, 0.5, 0), and the scale has grown to 0.5.
  Step(2, 0.25F);
  EXPECT_THAT(move.GetTransform().LocalPosition(), Near(Vector3(1, 0.5F, 0)));
  EXPECT_FLOAT_EQ(move.GetTransform().LocalScale().x, 0.5F);
  Step(2, 0.25F);
  // Distances are absolute: x goes to +2 however the target lies.
  EXPECT_THAT(move.GetTransform().LocalPosition(), Near(Vector3(2, 1, 0)));
  EXPECT_EQ(move.GetTransform().LocalScale(), Vector3::One);
  EXPECT_EQ(Eval<int>("calls"), 1);
  EXPECT_FALSE(Eval<bool>("move:IsMoveing()"));
  // Frames after the end must not call back a second time.
  Step(3, 0.25F);
  EXPECT_EQ(Eval<int>("calls"), 1);

  // A move stopped half way stays there and never calls back; one started from the callback runs on.
  Run(R"(move:Move(Vell.Vector3.New(0, 0, 4), 1, function() calls = calls + 1 end))");
  // Half of a one-second move over 4 units adds 2 to z, and x and y stay where the first move
  // ended.
  Step(1, 0.5F);
  Run("move:StopMove()");
  Step(3, 0.5F);
  EXPECT_THAT(move.GetTransform().LocalPosition(), Near(Vector3(2, 1, 2)));
  EXPECT_EQ(Eval<int>("calls"), 1);
  // The first end raises `calls` to 2 and starts another move, which has no callback. Each takes
  // one frame of 0.5 s, so x goes from 2 to 3 to 4. Ending a move must therefore not wipe out one
  // that its callback has just started.
  Run(R"(move:Move(Vell.Vector3.New(1, 0, 0), 0.5, function()
           calls = calls + 1
           if calls == 2 then move:Move(Vell.Vector3.New(1, 0, 0), 0.5) end
         end))");
  Step(2, 0.5F);
  EXPECT_THAT(move.GetTransform().LocalPosition(), Near(Vector3(4, 1, 2)));
  EXPECT_EQ(Eval<int>("calls"), 2);
}

TEST_F(MotionTest, CurveMoveOvershootsWithTheCurvesPastTheEnd) {
  GameObject& object = Spawn(R"({"components": [{"type": "CurveMove",
      "elasticX": [[0, 0, 1, 1], [1, 1, 1, 1]], "scale": [[0, 0, 2, 2], [2, 4, 2, 2]]}]})");
  auto& move = object.RequireComponent<CurveMove>();
  bool ended = false;
  move.Move({10, 0, 0}, 1, [&] { ended = true; });
  // One long frame carries progress to 1.2, which is not cut back to 1. The x curve has its last
  // key at 1, but the scale curve runs on to 2 as a line of slope 2, giving 2 * 1.2 = 2.4.
  Step(1, 1.2F);
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 10);  // The x curve holds its last key.
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().y, 2.4F);   // The scale curve at progress 1.2.
}

TEST_F(MotionTest, FollowTargetArcsToItsTargetAndCompletesEveryFrameThere) {
  // A jump curve of 0 takes the arc away, leaving a straight flight of 4 * 0.25 = 1 unit a frame.
  // The target four units off is reached in the fourth frame.
  GameObject& object = Spawn(R"({"components": [{"type": "FollowTarget", "speed": 4,
      "jumpCurve": 0}]})");
  auto& follow = object.RequireComponent<FollowTarget>();
  Transform& target = NewObject("Target").GetTransform();
  target.SetPosition({4, 0, 0});
  int completions = 0;
  follow.Follow(&target, [&] { ++completions; });
  Step(3, 0.25F);
  EXPECT_THAT(object.GetTransform().Position(), Near(Vector3(3, 0, 0)));
  EXPECT_EQ(completions, 0);
  Step(1, 0.25F);
  EXPECT_THAT(object.GetTransform().Position(), Near(Vector3(4, 0, 0)));
  EXPECT_EQ(completions, 1);
  Step(2, 0.25F);
  EXPECT_EQ(completions, 3);  // Callers disable or free it themselves.
  object.SetActive(false);
  object.SetActive(true);
  Step(2, 0.25F);
  EXPECT_EQ(completions, 3);  // Disabling dropped the callback.

  // A destroyed target leaves the flight where it is, without completion.
  target.SetPosition({-4, 0, 0});
  follow.Follow(&target, [&] { ++completions; });
  Step(1, 0.25F);
  const Vector3 left = object.GetTransform().Position();
  EXPECT_THAT(left, Near(Vector3(3, 0, 0)));
  DestroyImmediate(Ref<Object>(&target.GetGameObject()));
  Step(4, 0.25F);
  EXPECT_EQ(object.GetTransform().Position(), left);
  EXPECT_EQ(completions, 3);
}

TEST_F(MotionTest, FollowTargetRaisesTheShownPositionByTheJumpCurve) {
  GameObject& object = Spawn(R"({"components": [{"type": "FollowTarget", "speed": 1, "jumpHeight": 2,
      "jumpCurve": 0.5}]})");
  Transform& target = NewObject("Target").GetTransform();
  target.SetPosition({0, 0, 10});
  object.RequireComponent<FollowTarget>().Follow(&target, nullptr);
  // One second at speed 1 gives z = 1, and the arc adds 2 * 0.5 = 1 to y.
  Step(1, 1);
  EXPECT_THAT(object.GetTransform().Position(), Near(Vector3(0, 1, 1)));
  Step(1, 1);
  // It heads for the target from where it shows, arc included, so the path point dips below the line.
  const float dip = 1 / std::sqrt(82.0F);
  EXPECT_THAT(object.GetTransform().Position(), Near(Vector3(0, 1 - dip, 1 + 9 * dip)));
}

TEST_F(MotionTest, SelfRotateReadsItsRatesEveryFrameAndRotateThisOnlyAtTheStart) {
  auto& self = NewWith<SelfRotate>("Self");
  auto& rotate = NewWith<RotateThis>("This");
  self.y = 90;
  Step(1, 0.5F);
  EXPECT_NEAR(self.GetTransform().EulerAngles().y, 45, 1e-3F);
  EXPECT_NEAR(rotate.GetTransform().EulerAngles().x, 45, 1e-3F);
  // Both components get new rates between the frames. The first stops at 45 degrees at once, while
  // the second ignores the change and turns another 45 degrees about x.
  self.y = 0;
  rotate.rotationSpeedX = 0;
  rotate.rotationSpeedY = 90;
  Step(1, 0.5F);
  EXPECT_NEAR(self.GetTransform().EulerAngles().y, 45, 1e-3F);
  // Near a pitch of 90 degrees, small errors in a rotation grow when it is read back as Euler
  // angles, hence the wider tolerance.
  EXPECT_NEAR(rotate.GetTransform().EulerAngles().x, 90, 1e-2F);
}

TEST_F(MotionTest, FazhenSizesItselfOnlyWhenBothSizesAreUsable) {
  struct Case {
    Vector2 original;
    Vector2 size;
    Vector3 expected;
  };
  // A result of `Vector3::One` means that the scale was left alone. In the first row 4 / 2 gives 2
  // and 6 / 2 gives 3.
  const Case cases[] = {
      {{2, 2}, {4, 6}, {2, 3, 3}},  // The second component scales y and z.
      {{2, 2}, {0, 0}, Vector3::One},
      {{0, 0}, {4, 6}, Vector3::One},
      {{2, 0}, {4, 6}, Vector3::One},  // One zero component would divide by zero.
  };
  // Each row spawns its own object, so no scale carries over from the row before.
  for (const Case& test : cases) {
    GameObject& object = Spawn(fmt::format(R"({{"components": [{{"type": "Fazhen", "originalSize": [{}, {}]}}]}})",
                                           test.original.x, test.original.y));
    object.RequireComponent<Fazhen>().SetSize(test.size);
    EXPECT_EQ(object.GetTransform().LocalScale(), test.expected) << test.original.x << " " << test.original.y;
  }
}

TEST_F(MotionTest, FazhenRetimesItsAnimatorToTheSkillAndTurnsToAYaw) {
  GameObject& object = Spawn(Circle(R"(, {"type": "Fazhen", "animator": "@.:Animator"})"));
  auto& fazhen = object.RequireComponent<Fazhen>();
  auto& animator = object.RequireComponent<Animator>();
  SetGlobal("fazhen", Ref(fazhen));
  // One second of a four-second skill has passed, so the state starts at 1 / 4 = 0.25, and the
  // two-second clip runs at 2 / 4 = 0.5 to fill the whole time.
  Run("fazhen:Play(1, 4)");
  EXPECT_FLOAT_EQ(animator.Speed(), 0.5F);
  EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.25F);
  Run("fazhen:Play(0, 0)");  // No length: nothing changes.
  EXPECT_FLOAT_EQ(animator.Speed(), 0.5F);

  object.GetTransform().SetEulerAngles({20, 10, 0});
  Run("fazhen:SetRotateY(70)");
  EXPECT_NEAR(object.GetTransform().EulerAngles().x, 20, 1e-3F);
  EXPECT_NEAR(object.GetTransform().EulerAngles().y, 70, 1e-3F);
}

TEST_F(MotionTest, DelayAnimatorCountsFixedStepsWhateverTheFrameLength) {
  Time::SetFixedDeltaTime(0.02F);
  // The two frame lengths differ thirtyfold, so a component that added up frame time would give
  // two very different counts.
  for (const float frame : {1.0F / 60, 0.5F}) {
    GameObject& object = Spawn(Circle(R"(, {"type": "DelayAnimator"})"));
    auto& animator = object.RequireComponent<Animator>();
    // The animator has to be switched off by the first frame, or the loop would end with a count
    // of 1. The limit of 400 keeps a failure from running forever.
    int frames = 0;
    do {
      ++frames;
      Step(1, frame);
    } while (!animator.Enabled() && frames < 400);
    // The single-precision sum of 0.02 first reaches 5 at the 251st frame.
    EXPECT_EQ(frames, 251) << frame;
  }
}

TEST_F(MotionTest, TrailsClearOnEnableAndAfterAJumpOfFourUnits) {
  GameObject& root = NewObject("Weapon");
  auto& trail = NewWith<TrailRenderer>("Trail", &root.GetTransform());
  // The trail is already a child at this point, and the controller has it in its list as soon as
  // it is added.
  auto& controller = root.AddComponent<TrailRendererController>();
  ASSERT_EQ(controller.Items().size(), 1U);
  auto sweep = [&] {
    for (int i = 0; i < 5; ++i) {
      root.GetTransform().SetPosition(root.GetTransform().Position() + Vector3(0.5F, 0, 0));
      Step();
    }
  };
  controller.RefreshTrailRender();
  sweep();
  // Without points here, the later checks for an empty trail would prove nothing.
  ASSERT_GT(trail.PointCount(), 0);
  // Each refresh sets the point from which the next jump is measured. A jump of 3.875 keeps the
  // trail and one of exactly 4 clears it; these numbers are exact in binary, so the limit itself
  // is tested.
  controller.RefreshTrailRender();
  root.GetTransform().SetPosition(root.GetTransform().Position() + Vector3(3.875F, 0, 0));
  controller.RefreshTrailRender();
  EXPECT_GT(trail.PointCount(), 0);
  root.GetTransform().SetPosition(root.GetTransform().Position() + Vector3(4, 0, 0));
  controller.RefreshTrailRender();
  EXPECT_EQ(trail.PointCount(), 0);

  sweep();
  // Switching the root off also clears the enabled flag of the trail component, and switching it
  // on sets the flag again with an empty trail.
  root.SetActive(false);
  EXPECT_FALSE(trail.Enabled());
  root.SetActive(true);
  EXPECT_TRUE(trail.Enabled());
  EXPECT_EQ(trail.PointCount(), 0);

  // The controller still lists the destroyed trail, and the next refresh must drop it.
  DestroyImmediate(Ref<Object>(&trail.GetGameObject()));
  controller.RefreshTrailRender();
  EXPECT_TRUE(controller.Items().empty());
}

TEST_F(MotionTest, AnimEffectDebugerPosesItsAnimatorAtTheChosenMoment) {
  // `AnimTime` is a share of the clip and not seconds: half a second of this two-second clip would
  // read 0.25.
  GameObject& object = Spawn(Circle(R"(, {"type": "AnimEffectDebuger", "AnimName": "spin", "AnimTime": 0.5})"));
  object.RequireComponent<AnimEffectDebuger>().OnDrawGizmos();
  EXPECT_FLOAT_EQ(object.RequireComponent<Animator>().CurrentState(0).normalizedTime, 0.5F);
}

}  // namespace
}  // namespace Halcyra
