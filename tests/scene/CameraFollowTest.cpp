/*
 * Drives a follower that keeps a camera rig at a wanted angle and distance from a focal point on
 * its target. Tests set the wanted values through swipes, pinches, scripts or obstacles, step
 * frames, and then compare the rig's real place, which catches up smoothly. Building layers
 * shorten the distance and walkable ground limits the height. The fixture hangs the courtyard's
 * camera on the rig without any offset, so the rig's place is also the picture's viewpoint.
 */
#include "scene/camera/CameraFollow.h"

#include "core/Register.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "scene/Courtyard.h"
#include "scene/culling/CameraCullObj.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::FloatNear;
using ::testing::Gt;
using ::testing::Lt;

constexpr int walkable = 8;
constexpr int bigBuilding = 10;

MATCHER_P2(IsAbout, expected, tolerance, "") { return (arg - expected).Magnitude() <= tolerance; }

/// The courtyard's camera on a follower's rig, which follows a glowing green box on the floor.
class CameraFollowTest : public CourtyardTest {
 protected:
  // The members below are initialised before this body runs, so the follower is already bound when
  // the two layers get their names.
  CameraFollowTest() {
    Layers::SetName(walkable, "Walkable");
    Layers::SetName(bigBuilding, "BigBuilding");
    camera.GetTransform().SetParent(&rig.GetTransform(), false);
    camera.GetTransform().SetLocalPosition({});
    camera.GetTransform().SetLocalRotation(Quaternion::Identity);
  }

  /// The follower, started on the box.
  CameraFollow& Follow() {
    // The target has to be there before the step, since that first frame puts the focal point on
    // it and takes up the origin angle.
    follow.SetTarget(target.GetTransform());
    Step();
    return follow;
  }

  // The real distance in the scene, which lags behind the wanted one that follow.Distance() gives.
  float CameraDistance() const { return (rig.GetTransform().Position() - follow.FocalPoint()->Position()).Magnitude(); }

  /// A ball on that layer whose surface lies that far from the focal point, towards the camera.
  GameObject& BallTowardsCamera(float distance, int layer = bigBuilding) const {
    const Vector3 focus = follow.FocalPoint()->Position();
    const Vector3 towards = (rig.GetTransform().Position() - focus).Normalized();
    GameObject& ball = NewObject("Building");
    ball.AddComponent<SphereCollider>();
    ball.SetLayer(layer);
    // A new sphere has a radius of 0.5, so for a distance of 6 the centre goes to 6.5 and the near
    // surface lies at 6.
    ball.GetTransform().SetPosition(focus + towards * (distance + 0.5F));
    return ball;
  }

  int CountGreen() { return CountPixels(NextPicture(), AllOf(Field(&Color::g, Gt(0.5F)), Field(&Color::r, Lt(0.3F)))); }

  // Declaration order matters here: the follower is bound to the rig, so the rig must exist first.
  GameObject& rig = NewObject("Rig");
  CameraFollow& follow = CameraFollow::Bind(rig);
  MeshRenderer& target = Shape(Primitive::Cube, Glowing({0.1F, 1, 0.2F, 1}), {0, 0.5F, -5}, Vector3::One);
};

TEST_F(CameraFollowTest, StartsTwelveUnitsAwayAtItsOriginAngle) {
  EXPECT_EQ(follow.FocalPoint()->Name(), "CamerafocalPoint");
  EXPECT_EQ(&CameraFollow::Bind(rig), &follow);
  Follow();
  EXPECT_THAT(follow.FocalPoint()->Position(), IsAbout(target.GetTransform().Position(), 1e-4F));
  EXPECT_NEAR(CameraDistance(), 12, 1e-3F);
  EXPECT_THAT(rig.GetTransform().Forward(), IsAbout(Quaternion::Euler(45, 10, 0) * Vector3::Forward, 1e-3F));
  EXPECT_EQ(camera.FieldOfView(), 45);
}

TEST_F(CameraFollowTest, AngleChangesTurnSmoothlyUnlessSyncedAndTheEarsGoToTheTarget) {
  Follow();
  follow.SetAudioListener(NewWith<AudioListener>("Ears"));
  const Vector3 turned = Quaternion::Euler(30, 90, 0) * Vector3::Forward;
  follow.ChangeAngle(30, 90);
  Step();
  // One frame after the change the rig must still be visibly short of the new angle; only
  // SyncRotation makes it jump there.
  EXPECT_GT((rig.GetTransform().Forward() - turned).Magnitude(), 0.1F);
  EXPECT_EQ(follow.AudioListener()->GetTransform().Position(), target.GetTransform().Position());

  follow.SyncRotation();
  Step();
  EXPECT_THAT(rig.GetTransform().Forward(), IsAbout(turned, 1e-3F));
  EXPECT_NEAR(CameraDistance(), 12, 1e-3F);

  target.GetTransform().SetPosition({2, 0.5F, 2});
  // No step follows, so the focal point must move within the call itself.
  follow.SyncImmediate();
  EXPECT_EQ(follow.FocalPoint()->Position(), target.GetTransform().Position());
}

TEST_F(CameraFollowTest, SwipesTurnAndAtTheLowestPitchZoomFirst) {
  // A swipe turns by half a degree per unit: y = 10 lowers a pitch of 30 to 25, and y = -100 would
  // raise it to 80 but is held to 55. At the lowest pitch, 15, the same 10 units change the
  // distance by 0.6 instead, until it reaches its limit of 1 or 13.
  const struct {
    float pitch, distance, x, y;
    float expectedPitch, expectedYaw, expectedDistance;
  } cases[] = {
      {15, 12, 0, 10, 15, 0, 11.4F},  // zooms in instead of lowering the pitch
      {15, 1, 0, 10, 15, 0, 1},       // nothing left to zoom: the pitch stays at its lowest
      {15, 13, 0, -10, 20, 0, 13},    // zoomed out all the way: the pitch rises
      {15, 12, 0, -10, 15, 0, 12.6F}, {30, 12, 0, 10, 25, 0, 12},
      {30, 12, 0, -100, 55, 0, 12},  // pitch held to its highest
      {30, 12, 10, 0, 30, 5, 12},    // yaw is not limited
      {30, 12, 1000, 0, 30, 500, 12},
  };
  for (const auto& each : cases) {
    follow.ChangeAngle(each.pitch, 0);
    follow.SetDistance(each.distance);
    follow.Swipe(each.x, each.y);
    EXPECT_NEAR(follow.Angle().x, each.expectedPitch, 1e-4F) << each.pitch << " " << each.y;
    EXPECT_NEAR(follow.Angle().y, each.expectedYaw, 1e-4F) << each.x;
    EXPECT_NEAR(follow.Distance(), each.expectedDistance, 1e-4F) << each.distance << " " << each.y;
  }

  // The yaw of 500 is left over from the last case above.
  follow.AllowRotation = false;
  follow.Swipe(10, 10);
  EXPECT_NEAR(follow.Angle().y, 500, 1e-4F);
}

TEST_F(CameraFollowTest, PinchesZoomWithinTheLimitsAndTellTheScriptsTwice) {
  SetGlobal("follow", Ref<CameraFollow>(follow));
  Run("calls = 0 follow:SetDistanceChangeCallback(function() calls = calls + 1 end)");
  // A pinch zooms by 0.03 per unit, so 100 takes 12 to 9, and -1000 would give 39 but is held to
  // 13. Each of the two calls the callback twice, which makes four.
  Run("follow:Pinch(100)");
  EXPECT_FLOAT_EQ(follow.Distance(), 9);
  Run("follow:Pinch(-1000)");
  EXPECT_FLOAT_EQ(follow.Distance(), 13);
  EXPECT_EQ(Eval<int>("calls"), 4);

  // The callback is removed before Distance is assigned, so the count can only grow if the blocked
  // pinch reports a change.
  Run("follow.AllowZoom = false follow:Pinch(100) follow:SetDistanceChangeCallback(nil) follow.Distance = 2");
  EXPECT_EQ(Eval<int>("calls"), 4);
  Run("follow.MinDistance = 3 follow:ClampRotationAndDistance()");
  EXPECT_FLOAT_EQ(follow.Distance(), 3);
}

TEST_F(CameraFollowTest, ABuildingPullsTheCameraInAndItGoesBackOnceThePathIsClear) {
  follow.ChangeDistance = 0;  // no close-up lift, so the camera stays on the line to the ball
  Follow();
  GameObject* building = &BallTowardsCamera(6);
  Step();
  EXPECT_FLOAT_EQ(follow.PreferDistance(), 12);
  // The wanted distance ends 2 units short of the ball's surface, 6 - 2 = 4, while PreferDistance
  // remembers the 12 to go back to.
  EXPECT_NEAR(follow.Distance(), 4, 1e-3F);
  Step(120);
  EXPECT_NEAR(CameraDistance(), 4, 0.01F);

  // A pinch while pulled in is overruled once the path is clear; a second return keeps the first smoothing.
  follow.Pinch(-100);
  DestroyImmediate(*building);
  Step(5);
  EXPECT_EQ(follow.ZoomSmoothing, 20);
  EXPECT_FLOAT_EQ(follow.Distance(), 12);
  // The second ball arrives while the return still runs at the faster smoothing of 20. Had that 20
  // been remembered as the value to restore, the smoothing would not end at 10 below.
  building = &BallTowardsCamera(6);
  Step(3);
  EXPECT_EQ(follow.ZoomSmoothing, 20);
  DestroyImmediate(*building);
  Step(120);
  // Zero means that no return is pending any more.
  EXPECT_EQ(follow.PreferDistance(), 0);
  EXPECT_EQ(follow.ZoomSmoothing, 10);
  EXPECT_NEAR(CameraDistance(), 12, 0.05F);

  // Too close to pull in: nothing changes, and the scripts' smoothing stays theirs.
  follow.ZoomSmoothing = 7;
  // The same margin of 2 would leave only 0.5 here, under the lowest distance of 1.
  building = &BallTowardsCamera(2.5F);
  Step(3);
  EXPECT_FLOAT_EQ(follow.Distance(), 12);
  EXPECT_EQ(follow.ZoomSmoothing, 7);
  DestroyImmediate(*building);

  // Buildings are only those on their layer.
  BallTowardsCamera(6, 0);
  Step();
  EXPECT_FLOAT_EQ(follow.Distance(), 12);
}

TEST_F(CameraFollowTest, ALongFrameLandsOnTheDistanceInsteadOfOvershooting) {
  Follow();
  follow.SetDistance(6);
  // One frame of a whole second: the smoothing step has to be limited to the remaining way from 12
  // to 6.
  Step(1, 1);
  EXPECT_NEAR(CameraDistance(), 6, 1e-3F);
}

TEST_F(CameraFollowTest, TheCameraStaysAboveTheGroundOrTheFocalPoint) {
  // The limit is lowered so that -30 lies within it. From a focal point at 3, 12 units at that
  // pitch put the camera at 3 - 12 * 0.5 = -3, which is the unlimited height the checks below
  // start from.
  follow.MinPitchAngle = -30;
  follow.OriginAngle = {-30, 0};
  target.GetTransform().SetPosition({0, 3, 0});
  Follow();
  EXPECT_NEAR(rig.GetTransform().Position().y, 4.5F, 1e-3F);  // no ground: 1.5 above the focal point

  follow.IsQingGongEnable = true;
  Step();
  EXPECT_NEAR(rig.GetTransform().Position().y, -3, 1e-3F);  // in a light-body jump it may go below

  // The slab is 1 high and centred at -0.5, so its top is at 0 and the camera must stay at 1.5,
  // even with the jump flag still set.
  GameObject& floor = NewObject("Floor");
  floor.SetLayer(walkable);
  floor.AddComponent<BoxCollider>().SetSize({100, 1, 100});
  floor.GetTransform().SetPosition({0, -0.5F, 0});
  Step();
  EXPECT_NEAR(rig.GetTransform().Position().y, 1.5F, 1e-3F);
}

TEST_F(CameraFollowTest, AutoRotationTurnsBehindTheTargetAndWaitsBeforeTurningBack) {
  Follow();
  Transform& box = target.GetTransform();
  box.SetEulerAngles({0, 10 + 180 + 40, 0});  // facing the camera, a little to one side
  follow.SetAutoRotation(true);
  Step(60);
  // The direction of the turn is left open; only its speed is checked, with 60 steps to the
  // second.
  EXPECT_NEAR(std::abs(follow.Angle().y - 10), 25, 0.5F);  // 25 degrees a second

  Step(60 * 10);
  const Vector3 toTarget = box.Position() - rig.GetTransform().Position();
  EXPECT_GE(Vector3::Dot(toTarget, box.Forward()), 0);  // now behind it
  const float behind = follow.Angle().y;
  Step(30);
  EXPECT_EQ(follow.Angle().y, behind);

  // A turn one way, then the target flips to the mirror side: the camera holds for 1.5 s before it turns back.
  box.SetEulerAngles({0, behind + 180 + 40, 0});
  Step(10);
  const float turning = follow.Angle().y;
  // Mirrors the box about the camera's present yaw. It stood at an offset of behind + 220 -
  // turning; the negative of that, added to turning, is 2 * turning - 220 - behind, the same angle
  // as the one with + 140.
  box.SetEulerAngles({0, 2 * turning + 140 - behind, 0});
  // 80 frames are about 1.33 s, still within the wait, and the 20 after them bring it to about
  // 1.67 s.
  Step(80);
  EXPECT_NEAR(follow.Angle().y, turning, 1e-3F);
  Step(20);
  EXPECT_NE(follow.Angle().y, turning);

  follow.SetAutoRotation(false);
  const float still = follow.Angle().y;
  Step(10);
  EXPECT_EQ(follow.Angle().y, still);
}

TEST_F(CameraFollowTest, StoppedItNeitherMovesNorCulls) {
  Follow();
  GameObject& effect = NewObject("Effect");
  effect.AddComponent<CameraCullObj>();
  effect.GetTransform().SetPosition(follow.FocalPoint()->Position());
  follow.SetStopCameraUpdate(true);
  const Vector3 place = rig.GetTransform().Position();
  target.GetTransform().SetPosition({3, 0.5F, 3});
  Step(30);
  EXPECT_EQ(rig.GetTransform().Position(), place);
  // It lies right at the focal point, yet it is switched on only once the follower updates again.
  EXPECT_FALSE(effect.ActiveSelf());

  follow.SetStopCameraUpdate(false);
  Step(30);
  EXPECT_NE(rig.GetTransform().Position(), place);
  EXPECT_TRUE(effect.ActiveSelf());
}

TEST_F(CameraFollowTest, TheTargetAndTheFocalObjectBelongWhereTheyShould) {
  Follow();
  const Ref<Transform> focal = follow.FocalPoint();
  // Moved away by hand, so that any repositioning by SetTarget would show.
  focal->SetPosition({5, 5, 5});
  follow.SetTarget(target.GetTransform());  // the same target: nothing moves
  EXPECT_EQ(focal->Position(), Vector3(5, 5, 5));
  follow.SetTarget(nullptr);
  EXPECT_FALSE(follow.Target());

  GameObject& adopted = NewObject("Adopted");
  follow.CreateFocalPoint(adopted);
  follow.CreateFocalPoint(adopted);  // adopting it again keeps it
  Step();
  // Adopting another object destroys the one the follower had made, while adopting the same one
  // twice must not destroy it.
  EXPECT_FALSE(focal);
  EXPECT_EQ(follow.FocalPoint().Get(), &adopted.GetTransform());

  follow.SetAutoRotation(true);
  follow.SetEnabled(false);
  EXPECT_EQ(camera.GetTransform().LocalPosition(), Vector3(0, 0, -3));
  EXPECT_FALSE(follow.AutoRotation());

  // Letting go of the adopted object first keeps it alive when the rig is destroyed; a focal
  // object still held goes with the rig, as the next test shows.
  follow.ClearFocalPoint();
  // A child is destroyed with its parent, so the fixture's camera has to leave the rig first.
  camera.GetTransform().SetParent(nullptr);
  Destroy(rig);
  Step();
  EXPECT_TRUE(Ref<GameObject>(adopted));
}

TEST_F(CameraFollowTest, ItsFocalObjectGoesWithIt) {
  const Ref<Transform> focal = follow.FocalPoint();
  camera.GetTransform().SetParent(nullptr);
  Destroy(rig);
  Step();
  EXPECT_FALSE(focal);
}

TEST_F(CameraFollowTest, TheFieldOfViewReachesTheCameraAndTweens) {
  RegisterCore();
  Follow();
  SetGlobal("follow", Ref<CameraFollow>(follow));
  Run("follow.FieldOfView = 30");
  EXPECT_EQ(camera.FieldOfView(), 30);
  Run("tween = follow:DOFieldOfView(60, 0.5)");
  // Longer than the tween's 0.5 s, so it must have reached 60 and ended.
  Advance(0.6F);
  EXPECT_FLOAT_EQ(camera.FieldOfView(), 60);
  EXPECT_FALSE(Eval<bool>("tween.IsActive"));

  Run("UtilVx.ForceReSetCamera()");
  EXPECT_EQ(follow.FieldOfView(), 0);
}

TEST_F(CameraFollowTest, AScriptOrbitsTheTargetWhichStaysInViewAndZoomGrowsIt) {
  SetGlobal("rig", Ref<GameObject>(rig));
  SetGlobal("box", Ref<Transform>(target.GetTransform()));
  Run("follow = CameraFollow.Bind(rig) follow.Target = box follow.OriginAngle = Vell.Vector2.New(30, 0)");
  Step(2);
  const int far = CountGreen();
  EXPECT_GT(far, 20);
  EXPECT_THAT(ScreenPixel(160, 90), IsColor({0.1F, 1, 0.2F, 1}, 20));

  // Eight swipes of 90 units make 8 * 45 = 360 degrees from a yaw of 0, and the angle is not
  // wrapped back. The box must stay at the picture's centre at about the same size, within a
  // quarter, all the way round.
  for (int turn = 0; turn < 8; ++turn) {
    Run("follow:Swipe(90, 0)");  // 45 degrees about the box
    Step(60);
    EXPECT_THAT(ScreenPixel(160, 90), IsColor({0.1F, 1, 0.2F, 1}, 20)) << turn;
    EXPECT_NEAR(CountGreen(), far, far / 4) << turn;
  }
  EXPECT_NEAR(follow.Angle().y, 360, 1e-3F);

  Run("follow:Pinch(200)");  // from 12 to 6 units
  Step(120);
  EXPECT_NEAR(CameraDistance(), 6, 0.05F);
  // Half the distance doubles the box's width and height, about four times the area; three leaves
  // room for perspective and edges.
  EXPECT_GT(CountGreen(), far * 3);
}

}  // namespace
}  // namespace Halcyra
