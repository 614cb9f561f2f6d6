/*
 * Checks how actors sit on mounts, how items hang on a target, and how a yaw is locked against a
 * parent. Riders and horses are spawned from JSON and one step is run before mounting, because the
 * attachment measures the distance from root to seat in it. After that each step places the rider
 * on the mount point again, so the tests move the mount, step and compare positions. Parts of the
 * tests go through Lua, so the script bindings are covered as well.
 */
#include <fmt/format.h>

#include <cmath>

#include "actors/Register.h"
#include "actors/attach/ActorAttachment.h"
#include "actors/attach/AttachObject.h"
#include "actors/motion/TrailRendererController.h"
#include "core/Register.h"
#include "engine/animation/Animator.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;

MATCHER_P(Near, expected, "") { return Vector3::Distance(arg, expected) < 1e-4F; }

/// A rider with an animator of the given layers and nine attach points; the last, its seat, is 1 below its root.
std::string Rider(int layers) {
  std::string layerList;
  for (int i = 0; i < layers; ++i) {
    // A comma goes before each layer but the first, since JSON allows none after the last.
    layerList += fmt::format(R"({}{{"name": "L{}", "states": [{{"name": "s{}", "clip": {{"length": 1}}}}]}})",
                             i ? ", " : "", i, i);
  }
  // The seat is the point at index 8, and "Back" is at index 5.
  return fmt::format(R"({{"name": "Rider", "components": [
      {{"type": "Animator", "controller": {{"type": "AnimatorGraph",
        "parameters": [["status", "Int"], ["speed", "Float"], ["mount", "Bool"], ["MountDown", "Trigger"]],
        "layers": [{}]}}}},
      {{"type": "ActorAttachment", "prof": 3,
        "attachPoints": ["@.", "@.", "@.", "@.", "@.", "@Back", "@.", "@.", "@Seat"]}}],
    "children": [{{"name": "Seat", "position": [0, -1, 0]}}, {{"name": "Back", "position": [0, 0.5, -0.5]}}]}})",
                     layerList);
}

/// A horse with an animator and a "mount_point" 2 up and 1 back.
constexpr std::string_view horse = R"({"name": "Horse", "components": [
    {"type": "Animator", "controller": {"type": "AnimatorGraph",
      "parameters": [["status", "Int"], ["speed", "Float"]],
      "layers": [{"states": [{"name": "idle", "clip": {"length": 1}}]}]}}],
  "children": [{"name": "Body", "children": [{"name": "mount_point", "position": [0, 2, -1]}]}]})";

class AttachTest : public Testing::ScriptTest {
 protected:
  AttachTest() {
    RegisterCore();
    RegisterActors();
  }
};

TEST_F(AttachTest, ARiderSitsOnTheMovingMountPointAndPassesItsPaceToTheMount) {
  GameObject& rider = Spawn(Rider(4));
  GameObject& mount = Spawn(horse);
  auto& attachment = rider.RequireComponent<ActorAttachment>();
  auto& riderAnimator = rider.RequireComponent<Animator>();
  Step();  // Measures the seat: the root is 1 above it.
  SetGlobal("attachment", Ref(attachment));
  SetGlobal("mount", Ref(mount));
  Run("attachment:AddMount(mount)");
  EXPECT_TRUE(Eval<bool>("attachment:HasMount() and attachment:GetMount() == mount and attachment.Prof == 3"));
  EXPECT_TRUE(riderAnimator.GetBool("mount"));
  riderAnimator.SetInteger("status", 2);
  riderAnimator.SetFloat("speed", 1.5F);
  // With the mount at (5, 0, 3) the seat has to be at (5, 2, 2), which puts the root of the rider,
  // 1 above its seat, at (5, 3, 2).
  for (const Vector3 place : {Vector3(0, 0, 0), Vector3(5, 0, 3), Vector3(-2, 1, 7)}) {
    mount.GetTransform().SetPosition(place);
    Step();
    // The seat lands on the mount point, wherever the mount has gone.
    EXPECT_THAT(attachment.GetAttachPoint(8).Position(), Near(place + Vector3(0, 2, -1)));
  }
  auto& mountAnimator = mount.RequireComponent<Animator>();
  // The rider's animator was set and the mount's was not, so these values can only have been
  // passed on while riding.
  EXPECT_EQ(mountAnimator.GetInteger("status"), 2);
  EXPECT_FLOAT_EQ(mountAnimator.GetFloat("speed"), 1.5F);

  // A hop is one step toward the seat, and riding resumes in the next frame.
  Run("attachment:JumpUp(3)");
  Step();
  // The height is the mount point's 2 plus the 1 from seat to root, and the -1 is the mount
  // point's own offset.
  EXPECT_THAT(rider.GetTransform().LocalPosition(), Near(Vector3(0, 3, -1)));

  Run("attachment:RemoveMount()");
  EXPECT_FALSE(attachment.HasMount());
  EXPECT_EQ(rider.GetTransform().LocalPosition(), Vector3::Zero);
  EXPECT_FALSE(riderAnimator.GetBool("mount"));
  // An index outside the nine points gives the actor's own transform and does not fail.
  EXPECT_EQ(&attachment.GetAttachPoint(42), &rider.GetTransform());
}

TEST_F(AttachTest, DismountingTellsTheAnimatorOnlyWhatItsLayersAllow) {
  struct Case {
    int layers;
    bool triggerEnabled;
    bool expectTrigger;
  };
  // The trigger is expected when it is enabled and the animator has more than its base layer.
  // Three and four layers get it, a single layer does not, and the switch alone is enough to hold
  // it back.
  const Case cases[] = {{4, true, true}, {3, true, true}, {4, false, false}, {1, true, false}};
  for (const Case& test : cases) {
    GameObject& rider = Spawn(Rider(test.layers));
    auto& attachment = rider.RequireComponent<ActorAttachment>();
    auto& animator = rider.RequireComponent<Animator>();
    attachment.SetMountUpTriggerEnable(test.triggerEnabled);
    Step();
    attachment.RemoveMount();  // Not mounted: nothing.
    EXPECT_FALSE(animator.GetBool("MountDown"));
    attachment.AddFightMount(Spawn(horse));
    Step();
    // A fight mount carries the actor's root on its mount point.
    EXPECT_THAT(rider.GetTransform().Position(), Near(Vector3(0, 2, -1)));
    // The weights are raised first, so that the dismount has something to put back.
    for (int layer = 1; layer < test.layers; ++layer) animator.SetLayerWeight(layer, 1);
    // Mounting again dismounts first.
    attachment.AddMount(Spawn(horse));
    // No frame is stepped after mounting again, so the trigger is read before a graph could use it
    // up.
    EXPECT_EQ(animator.GetBool("MountDown"), test.expectTrigger) << test.layers;
    EXPECT_EQ(animator.GetBool("mount"), true);
    // Dismounting clears the weights from layer 2 upwards but leaves layer 1 as it was.
    for (int layer = 2; layer < test.layers; ++layer) EXPECT_FLOAT_EQ(animator.GetLayerWeight(layer), 0);
    if (test.layers > 1) {
      EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1);
    }
  }
}

TEST_F(AttachTest, WithoutASeatPointTheActorItselfIsSeatedTwoAboveTheMountPoint) {
  // Eight points end at index 7, so there is none at the seat's index 8.
  GameObject& rider = Spawn(R"({"components": [{"type": "ActorAttachment",
      "attachPoints": ["@.", "@.", "@.", "@.", "@.", "@.", "@.", "@."]}]})");
  auto& attachment = rider.RequireComponent<ActorAttachment>();
  Step();
  attachment.AddMount(Spawn(horse));
  attachment.JumpUp(3);
  Step();
  // With no seat to measure, the hop takes an offset of 2 on top of the mount point's height of 2,
  // which gives 4.
  EXPECT_THAT(rider.GetTransform().LocalPosition(), Near(Vector3(0, 4, -1)));
  Step();
  // Once riding resumes, the root itself is held on the mount point.
  EXPECT_THAT(rider.GetTransform().Position(), Near(Vector3(0, 2, -1)));
}

TEST_F(AttachTest, AttachedItemsFollowTheirTargetAtTheProfessionsOffset) {
  GameObject& item = Spawn(R"({"components": [{"type": "AttachObject", "physiqueConfig": [
      {"Prof": 1, "Position": [0, 0, 1], "Rotation": [0, 90, 0], "Scale": [2, 2, 2]},
      {"Prof": 2, "Position": [1, 0, 0], "Rotation": [0, 0, 0], "Scale": [1, 1, 1]}]},
      {"type": "LockRotation"}]})");
  auto& attach = item.RequireComponent<AttachObject>();
  Transform& hand = NewObject("Hand").GetTransform();
  hand.SetPosition({3, 0, 0});
  hand.SetEulerAngles({0, 90, 0});
  hand.SetLocalScale(Vector3::One * 2);
  SetGlobal("attach", Ref(attach));
  SetGlobal("hand", Ref(hand));
  // There is no entry for Prof 9, so the second call leaves the offsets of Prof 1 in force.
  Run("attach:SetTransform(1) attach:SetTransform(9) attach:SetAttached(hand)");
  // The scale comes from the entry of Prof 1 and is there before a frame has run. The hand's scale
  // of 2 is not multiplied in, or this would be 4.
  EXPECT_EQ(item.GetTransform().LocalScale(), Vector3::One * 2);
  Step();
  // One forward, doubled by the hand's scale and turned with it onto +x.
  EXPECT_THAT(item.GetTransform().Position(), Near(Vector3(5, 0, 0)));
  // The hand's yaw of 90 and the entry's 90 add up.
  EXPECT_NEAR(item.GetTransform().EulerAngles().y, 180, 1e-3F);
  // Attached items with trails get a controller that clears them.
  GameObject& blade = Spawn(R"({"components": [{"type": "AttachObject"}],
      "children": [{"name": "Edge", "components": [{"type": "TrailRenderer"}]}]})");
  EXPECT_NE(blade.GetComponent<TrailRendererController>(), nullptr);
  Run("attach:CleanAttached()");
  // The item was let go just before, so it must stay where it was while the hand moves away.
  hand.SetPosition({-3, 0, 0});
  Step();
  EXPECT_THAT(item.GetTransform().Position(), Near(Vector3(5, 0, 0)));
}

TEST_F(AttachTest, LockRotationHoldsTheYawAgainstTheParentsQuaternion) {
  auto& lock = Spawn(R"({"components": [{"type": "LockRotation"}]})").RequireComponent<LockRotation>();
  Transform& parent = NewObject("Parent").GetTransform();
  parent.SetEulerAngles({0, 90, 0});
  lock.SetParentTransform(&parent);
  lock.SetOffY(30);
  Step();
  // What is subtracted is the y component of the parent's quaternion, not its angle. For a yaw of
  // 90 degrees that is sin(45°), about 0.707, so the result is about 29.29 and not -60.
  EXPECT_NEAR(lock.GetTransform().EulerAngles().y, 30 - std::sqrt(0.5F), 1e-3F);
}

}  // namespace
}  // namespace Halcyra
