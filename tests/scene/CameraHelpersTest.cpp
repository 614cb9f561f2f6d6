/*
 * Tests the smaller camera parts: a plain orbit follower, a counted switch for depth textures, the
 * walkable layer lookup, a map camera and quads that turn to the camera. The follower runs on a
 * rig with the courtyard's camera as its child, and ground lifts only that child. The depth switch
 * is one shared counter that enabled cameras obey. The map camera converts between world places
 * and map coordinates centred on 0, and renders only on request. The quads turn for whichever
 * camera is about to draw them.
 */
#include "core/layers/EditorSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "scene/Courtyard.h"
#include "scene/camera/Billboard.h"
#include "scene/camera/CameraDepthMgr.h"
#include "scene/camera/CameraFollow2.h"
#include "scene/camera/DepthCamera.h"
#include "scene/camera/MinimapCamera.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::FloatNear;

constexpr int walkable = 8;

MATCHER_P2(IsAbout, expected, tolerance, "") { return (arg - expected).Magnitude() <= tolerance; }

/// The courtyard's camera as the child of a plain orbit rig that follows a glowing box.
class CameraFollow2Test : public CourtyardTest {
 protected:
  // By the time this body runs, the rig, the box and the follower exist and the script global
  // boxPlace is set, so the script only finds the bound follower and gives it its target.
  CameraFollow2Test() {
    Layers::SetName(walkable, "Walkable");
    camera.GetTransform().SetParent(&rig.GetTransform(), false);
    camera.GetTransform().SetLocalPosition({});
    camera.GetTransform().SetLocalRotation(Quaternion::Identity);
    SetGlobal("rig", rig);
    Run("follow = CameraFollow2.Bind(rig) follow.Target = boxPlace");
  }

  // Needs a step beforehand: the focal point is null until the first frame.
  float RigDistance() const { return (rig.GetTransform().Position() - follow.FocalPoint()->Position()).Magnitude(); }

  /// A walkable slab whose top is at that height, under the whole courtyard.
  static void Ground(float top, int layer = walkable) {
    GameObject& slab = NewObject("Ground");
    slab.SetLayer(layer);
    slab.AddComponent<BoxCollider>();
    // Scaled to 2 high and centred 1 below the wanted top, so for a top of 10 the centre is at 9.
    // It reaches 100 units from the origin along x and z.
    slab.GetTransform().SetLocalScale({200, 2, 200});
    slab.GetTransform().SetPosition({0, top - 1, 0});
  }

  GameObject& rig = NewObject("Rig");
  // Made in a lambda so that the script global is set as soon as the box exists, before the
  // constructor's script reads it.
  MeshRenderer& box = [this]() -> MeshRenderer& {
    MeshRenderer& made = Shape(Primitive::Cube, Glowing({0.1F, 1, 0.2F, 1}), {0, 0.5F, -5}, Vector3::One);
    SetGlobal("boxPlace", Ref<Transform>(made.GetTransform()));
    return made;
  }();
  CameraFollow2& follow = CameraFollow2::Bind(rig);
};

TEST_F(CameraFollow2Test, StartsAtItsOriginAngleAndZoomsOutFromTheFocalPointToNine) {
  EXPECT_EQ(&CameraFollow2::Bind(rig), &follow);
  EXPECT_EQ(Eval<float>("follow.Distance"), 9);
  EXPECT_EQ(follow.FocalPoint(), nullptr);
  Step();
  EXPECT_EQ(follow.FocalPoint()->Name(), "CamerafocalPoint");
  EXPECT_THAT(follow.FocalPoint()->Position(), IsAbout(box.GetTransform().Position(), 1e-4F));
  EXPECT_THAT(follow.Angle(), IsAbout(Vector2(45, 10), 1e-4F));
  EXPECT_THAT(rig.GetTransform().Forward(), IsAbout(Quaternion::Euler(45, 10, 0) * Vector3::Forward, 1e-3F));
  // The opening zoom starts at the focal point itself.
  EXPECT_NEAR(RigDistance(), 9 * frameTime * 5, 1e-3F);
  Advance(2);
  EXPECT_NEAR(RigDistance(), 9, 1e-3F);
  EXPECT_GT(CountPixels(NextPicture(), IsColor({0.1F, 1, 0.2F, 1}, 20)), 50);
}

TEST_F(CameraFollow2Test, ALongFrameLandsOnTheDistanceInsteadOfOvershooting) {
  Step();
  for (const float seconds : {0.5F, 3.0F, 60.0F}) {
    // Switches between two distances so that each round has a way to go: 9 becomes 4, then 12,
    // then 4 again. Even the shortest frame, 0.5 s, gives a factor of 0.5 * 5 = 2.5, more than the
    // whole way, so the step must be limited to 1.
    Run("follow.Distance = follow.Distance == 4 and 12 or 4");
    const float wanted = follow.Distance;
    Step(1, seconds);
    EXPECT_NEAR(follow.SmoothedDistance(), wanted, 1e-4F) << seconds;
    EXPECT_NEAR(RigDistance(), wanted, 1e-3F) << seconds;
  }
}

TEST_F(CameraFollow2Test, SwipesTurnWithinThePitchLimitsAndPinchesZoomWithinTheDistanceLimits) {
  Step();
  // The expected yaws are written as if each case began at the origin yaw of 10. The yaw really
  // adds up from case to case, so the loop compares only the change, for example 510 - 10 = 500
  // for a swipe of 1000.
  const struct {
    float pitch, x, y;
    float expectedPitch, expectedYaw;
  } swipes[] = {
      {15, 0, 10, 15, 10},  // the lowest pitch never zooms in place of turning
      {15, 0, -10, 20, 10},   {30, 0, 10, 25, 10}, {30, 0, -100, 55, 10},  // held to the highest pitch
      {30, 10, 0, 30, 15},                                                 // the yaw is not limited
      {30, 1000, 0, 30, 510},
  };
  for (const auto& each : swipes) {
    follow.ClampRotationAndDistance();
    // The angle is only reachable through swipes: walk the pitch there from the limit below.
    follow.Swipe(0, 1000);
    follow.Swipe(0, -(each.pitch - 15) / 0.5F);
    const float yaw = follow.Angle().y;
    follow.Swipe(each.x, each.y);
    EXPECT_NEAR(follow.Angle().x, each.expectedPitch, 1e-3F) << each.pitch << " " << each.y;
    EXPECT_NEAR(follow.Angle().y - yaw, each.expectedYaw - 10, 1e-3F) << each.x;
    EXPECT_EQ(follow.Distance, 9);
  }

  // Each pinch starts where the one before ended, at 0.03 per unit: 9 - 3 = 6, then 6 - 30 is held
  // to 1, then 1 + 300 is held to 13.
  const struct { float delta, expected; } pinches[] = {{100, 6}, {1000, 1}, {-10000, 13}};
  for (const auto& each : pinches) {
    Run(fmt::format("follow:Pinch({})", each.delta));
    EXPECT_NEAR(Eval<float>("follow.Distance"), each.expected, 1e-4F) << each.delta;
  }
  Run("follow.AllowZoom = false follow:Pinch(100) follow.AllowRotation = false follow:Swipe(10, 10)");
  EXPECT_EQ(follow.Distance, 13);
}

TEST_F(CameraFollow2Test, TheChildCameraStaysHalfAUnitAboveWalkableGround) {
  // The slab's top lies above both the box and the rig's final height of about 6.9, so the child
  // camera has to be lifted off the rig. The bound is checked in every frame because the opening
  // zoom starts under the slab as well.
  Ground(10);
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    ASSERT_GE(camera.GetTransform().Position().y, 10.5F - 1e-4F) << frame;
  }
  EXPECT_NEAR(camera.GetTransform().Position().y, 10.5F, 1e-4F);
  EXPECT_EQ(CameraFollow2::GetHeight({3, 50, 3}), 10);
  // z = 300 is beyond the slab's edge at 100; with no ground there, the height passed in comes
  // back.
  EXPECT_EQ(CameraFollow2::GetHeight({3, 50, 300}), 50);
}

TEST_F(CameraFollow2Test, GroundOnAnotherLayerAndGroundBelowLeaveTheCameraAlone) {
  // This slab is high enough to lift the camera but on the default layer, and the next is walkable
  // but far below. Neither may move the child away from the rig.
  Ground(10, 0);
  Ground(-20);
  Advance(2);
  EXPECT_EQ(camera.GetTransform().LocalPosition(), Vector3::Zero);
  EXPECT_NEAR(camera.GetTransform().Position().y, 0.5F + 9 * std::sin(45 * Math::Deg2Rad), 1e-3F);
}

TEST_F(CameraFollow2Test, TheTargetOffsetTurnsWithTheTargetAndTheEarsGoToIt) {
  follow.TargetOffset = {0, 2, 1};
  box.GetTransform().SetEulerAngles({0, 90, 0});
  Step();
  follow.SetAudioListener(NewWith<AudioListener>("Ears"));
  Advance(2);
  // A quarter turn takes the offset's forward 1 to +x, so (0, 2, 1) becomes (1, 2, 0), added to
  // the box at (0, 0.5, -5).
  EXPECT_THAT(follow.FocalPoint()->Position(), IsAbout(Vector3(1, 2.5F, -5), 1e-3F));
  // The listener goes to the target itself, without the offset.
  EXPECT_EQ(follow.AudioListener()->GetTransform().Position(), box.GetTransform().Position());

  Run("follow.FieldOfView = 30");
  EXPECT_EQ(camera.FieldOfView(), 30);
  Run("tween = follow:DOFieldOfView(60, 0.5)");
  Advance(0.6F);
  EXPECT_EQ(camera.FieldOfView(), 60);
}

/// The depth texture switch over two cameras.
class DepthCameraTest : public PictureTest {
 protected:
  static DepthTextureMode ModeOf(const DepthCamera& depth) {
    return depth.GetGameObject().RequireComponent<Camera>().GetDepthTextureMode();
  }

  // The camera is spawned with its depth texture on, so a mode of None can only come from the
  // component beside it.
  DepthCamera& AddDepthCamera() {
    GameObject& object = Spawn(R"({"components": [{"type": "Camera", "depthTextureMode": "Depth"},
        {"type": "DepthCamera"}]})");
    return object.RequireComponent<DepthCamera>();
  }

  CameraDepthMgr& manager = CameraDepthMgr::Instance();
};

TEST_F(DepthCameraTest, OpensAndClosesAreCountedAndReachEveryEnabledCamera) {
  DepthCamera& first = AddDepthCamera();
  // Nothing has opened the depth texture yet, so a camera turns its own off.
  EXPECT_EQ(ModeOf(first), DepthTextureMode::None);
  DepthCamera& second = AddDepthCamera();

  // Two opens and one close leave a count of 1, and anything above 0 means open.
  manager.OpenCameraDepth();
  manager.OpenCameraDepth();
  manager.CloseCameraDepth();
  EXPECT_TRUE(manager.IsOpenCameraDepth());
  EXPECT_EQ(ModeOf(first), DepthTextureMode::Depth);
  EXPECT_EQ(ModeOf(second), DepthTextureMode::Depth);

  second.SetEnabled(false);
  manager.CloseCameraDepth();
  EXPECT_EQ(ModeOf(first), DepthTextureMode::None);
  EXPECT_EQ(ModeOf(second), DepthTextureMode::Depth);  // a disabled camera keeps its last mode
  // Enabling catches up with the current state, here a count of 0.
  second.SetEnabled(true);
  EXPECT_EQ(ModeOf(second), DepthTextureMode::None);

  // More closes than opens keep it off until as many opens follow.
  manager.CloseCameraDepth();
  manager.OpenCameraDepth();
  EXPECT_FALSE(manager.IsOpenCameraDepth());
  manager.OpenCameraDepth();
  EXPECT_EQ(ModeOf(first), DepthTextureMode::Depth);

  // A restart forgets the cameras and keeps the count.
  manager.OnGameStop();
  // The count drops from 1 to 0, but the first camera is no longer on the list and keeps its mode.
  manager.CloseCameraDepth();
  EXPECT_EQ(ModeOf(first), DepthTextureMode::Depth);
  EXPECT_EQ(manager.Count(), 0);
  manager.UpdateStatus();
  // This camera was already forgotten when it is destroyed; the switch must still work afterwards
  // and go on counting from 0.
  Destroy(second.GetGameObject());
  Step();
  manager.OpenCameraDepth();
  EXPECT_EQ(manager.Count(), 1);
}

TEST(EditorSupportTest, TheWalkableLayerAndItsMaskComeFromTheLayerTable) {
  // A layer without a name has the index -1, whose low five bits are 31, so its mask equals that
  // of layer 31. The shift is done unsigned because bit 31 is the sign bit of an int.
  const struct {
    int layer;
    int index, mask;
  } cases[] = {{9, 9, 1 << 9}, {31, 31, static_cast<int>(1U << 31)}, {-1, -1, static_cast<int>(1U << 31)}};
  for (const auto& each : cases) {
    // A new engine for each case, so that a layer named in one round is not found in the next; the
    // last case depends on there being none.
    const Vell::Engine engine;
    if (each.layer >= 0) Layers::SetName(each.layer, std::string(EditorSupport::LayerName::Walkable));
    EXPECT_EQ(EditorSupport::LayerDefine::Walkable(), each.index) << each.layer;
    EXPECT_EQ(EditorSupport::LayerMask::Walkable(), each.mask) << each.layer;
  }
}

/// An orthographic map camera looking down on (100, 200) from above, 50 units each way.
class MinimapCameraTest : public PictureTest {
 protected:
  // A pitch of 90 looks straight down, and the yaw turns the map about the vertical. The
  // orthographic size is half the view's height, so the map is 100 units high. Doubled braces are
  // how fmt writes a single one.
  MinimapCamera& SpawnMap(float yaw = 0, int width = 512, int height = 512) {
    GameObject& object = Spawn(fmt::format(R"({{"position": [100, 50, 200], "rotation": [90, {}, 0],
        "components": [{{"type": "Camera", "orthographic": true, "orthographicSize": 50,
                         "clearMode": "SolidColor", "backgroundColor": [0, 0, 0, 1]}},
                       {{"type": "MinimapCamera", "mapTextureWidth": {}, "mapTextureHeight": {}}}]}})",
                                           yaw, width, height));
    return object.RequireComponent<MinimapCamera>();
  }
};

TEST_F(MinimapCameraTest, WorldPlacesAndMapPlacesConvertBothWays) {
  MinimapCamera& map = SpawnMap();
  EXPECT_EQ(Eval<MinimapCamera*>("Halcyra.MinimapCamera.Instance"), &map);
  // The component switches its camera off, so the map does not draw over the screen.
  EXPECT_FALSE(map.GetGameObject().RequireComponent<Camera>().Enabled());
  const struct {
    Vector3 world;
    Vector2 uv;
  } cases[] = {{{100, 0, 200}, {0, 0}},
               {{50, 0, 150}, {-0.5F, -0.5F}},
               {{150, 0, 250}, {0.5F, 0.5F}},
               {{125, 0, 190}, {0.25F, -0.1F}}};
  for (const auto& each : cases) {
    // Lifting the place by 7 must not matter, as height plays no part in the map. For x = 125 the
    // result is (125 - 100) / 100 = 0.25. The way back gives a height of 0.
    EXPECT_THAT(map.TransformWorldToUV(each.world + Vector3::Up * 7), IsAbout(each.uv, 1e-5F)) << each.world.x;
    EXPECT_THAT(map.TransformUVToWorld(each.uv), IsAbout(each.world, 1e-3F)) << each.world.x;
  }
  SetGlobal("map", map);
  EXPECT_NEAR(Eval<float>("map:TransformWorldToUV(Vell.Vector3.New(50, 0, 150)).x"), -0.5F, 1e-5F);
}

TEST_F(MinimapCameraTest, ATurnedOrWideMapStillConvertsBackToTheSamePlace) {
  for (const auto& [yaw, width, height] : {std::tuple{30.0F, 512, 512}, {90.0F, 512, 256}, {0.0F, 256, 512}}) {
    MinimapCamera& map = SpawnMap(yaw, width, height);
    TakeErrors();  // each is a second instance
    EXPECT_NEAR(map.snapEulerAnglesY, yaw, 1e-3F);
    for (const Vector3 world : {Vector3(60, 0, 170), Vector3(140, 0, 230), Vector3(100, 0, 200)}) {
      const Vector2 uv = map.TransformWorldToUV(world);
      // Only v is bounded here. At 256 by 512 the view is just 50 units wide, so x = 140 gives u =
      // 40 / 50 = 0.8, off the map, and must still convert back without being clamped.
      EXPECT_LE(std::abs(uv.y), 0.5F * std::sqrt(2.0F) + 1e-4F);
      EXPECT_THAT(map.TransformUVToWorld(uv), IsAbout(world, 1e-3F)) << yaw << " " << world.x;
    }
  }
  // A quarter turn puts the world's +x on the map's +v, and a map half as high as wide halves u.
  MinimapCamera& turned = SpawnMap(90, 512, 256);
  TakeErrors();
  // At 512 by 256 the view is 100 units high and 200 wide, so 25 units are 0.25 along v but 25 /
  // 200 = 0.125 along u.
  EXPECT_THAT(turned.TransformWorldToUV({125, 0, 200}), IsAbout(Vector2(0, 0.25F), 1e-5F));
  EXPECT_THAT(turned.TransformWorldToUV({100, 0, 175}), IsAbout(Vector2(0.125F, 0), 1e-5F));
  // The newest map camera takes over as the instance, even while earlier ones live.
  EXPECT_EQ(MinimapCamera::Instance(), &turned);
}

TEST_F(MinimapCameraTest, TheMapTextureShowsTheSceneFromAboveAndTheInstanceGoesWithItsObject) {
  MinimapCamera& map = SpawnMap(0, 64, 64);
  // A red slab in the map's south-west quarter, a blue one at its centre.
  Shape(Primitive::Cube, Glowing(Color::Red), {75, 0, 175}, {10, 1, 10});
  Shape(Primitive::Cube, Glowing(Color::Blue), {100, 0, 200}, {10, 1, 10});
  Step();
  const Ref<Texture2D> texture = map.RenderMapTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 64);
  // Moves the map's range of -0.5 to 0.5 to pixels 0 to 64: x = 75 has u = -0.25 and lands in
  // column 16. A slab 10 units wide covers about 6 pixels, which leaves room for rounding.
  const auto pixelAt = [&](Vector3 world) {
    const Vector2 uv = map.TransformWorldToUV(world);
    return texture->GetPixel(Math::FloorToInt((uv.x + 0.5F) * 64), Math::FloorToInt((uv.y + 0.5F) * 64));
  };
  EXPECT_THAT(pixelAt({75, 0, 175}), IsColor(Color::Red, 10));
  EXPECT_THAT(pixelAt({100, 0, 200}), IsColor(Color::Blue, 10));
  EXPECT_THAT(pixelAt({125, 0, 225}), IsColor(Color::Black));
  EXPECT_EQ(Eval<Texture2D*>("Halcyra.MinimapCamera.Instance.MapTexture"), texture.Get());
  SavePicture(texture->ToBitmap(), "Minimap");

  Destroy(map.GetGameObject());
  Step();
  EXPECT_EQ(MinimapCamera::Instance(), nullptr);
}

/// Quads that are seen edge on unless they turn to the camera.
class BillboardTest : public PictureTest {
 protected:
  BillboardTest() {
    // The camera looks along +x from the left, so an unturned quad shows only its edge.
    camera.GetTransform().SetPosition({-10, 0, 0});
    camera.GetTransform().SetEulerAngles({0, 90, 0});
  }

  /// Seen from both sides.
  static Ref<Material> DoubleSided(Color color) {
    const Ref<Material> material = Material::New(Shader::Find("Vell/Additive"));
    material->SetColor("_Color", color);
    return material;
  }

  // Works as a measure of facing: seen edge on, a quad covers hardly any pixels, while face on it
  // covers hundreds.
  int CountOf(Color color) { return CountPixels(NextPicture(), IsColor(color, 10)); }
};

TEST_F(BillboardTest, AQuadTurnsToFaceTheCameraAndAnUprightOneOnlyTurnsAboutTheVertical) {
  MeshRenderer& quad = Quad(DoubleSided(Color::Green));
  EXPECT_LT(CountOf(Color::Green), 20);
  Billboard& billboard = quad.GetGameObject().AddComponent<Billboard>();
  EXPECT_GT(CountOf(Color::Green), 200);
  EXPECT_THAT(quad.GetTransform().Forward(), IsAbout(Vector3(-1, 0, 0), 1e-4F));

  // With the camera pitched down by 40 degrees, a free billboard tilts to face exactly against its
  // view, while the upright one drops the vertical part and points along -x again.
  camera.GetTransform().SetEulerAngles({40, 90, 0});
  Step();
  EXPECT_THAT(quad.GetTransform().Forward(), IsAbout(-camera.GetTransform().Forward(), 1e-4F));
  billboard.axis = Billboard::Axis::up;
  Step();
  EXPECT_THAT(quad.GetTransform().Forward(), IsAbout(Vector3(-1, 0, 0), 1e-4F));

  // Straight down an upright billboard has nowhere to turn and keeps its facing.
  camera.GetTransform().SetEulerAngles({90, 90, 0});
  // Seen from straight above, the view has no horizontal part left, so the axis is zero and means
  // no turn.
  EXPECT_EQ(billboard.AxisFor(&camera), Vector3::Zero);
  Step();
  EXPECT_THAT(quad.GetTransform().Forward(), IsAbout(Vector3(-1, 0, 0), 1e-4F));
  EXPECT_EQ(billboard.AxisFor(nullptr), Vector3::One);
}

TEST_F(BillboardTest, EachCameraThatDrawsItSeesItFaceOn) {
  Billboard& billboard = Quad(DoubleSided(Color::Green)).GetGameObject().AddComponent<Billboard>();
  // A second camera, looking along +z into a texture, gets its own turn before it draws.
  Camera& other = NewCamera();
  other.SetOrthographic(true);
  // Disabled, so it draws only in the explicit Render call below.
  other.SetEnabled(false);
  const Ref<RenderTexture> target = RenderTexture::New(side, side, 24);
  other.SetTargetTexture(target);
  Step();
  // No step follows before the checks, so the quad must turn from the main camera to this one
  // during the call.
  other.Render();
  EXPECT_THAT(PixelOf(target, side / 2, side / 2), IsColor(Color::Green, 10));
  EXPECT_THAT(billboard.GetTransform().Forward(), IsAbout(Vector3(0, 0, -1), 1e-4F));

  // Even with the other camera set as its own, the quad must still be seen face on by the main
  // camera that draws the screen.
  billboard.cam = other;
  Step();
  EXPECT_GT(CountPixels(ScreenPixels(), IsColor(Color::Green, 10)), 200);
}

}  // namespace
}  // namespace Halcyra
