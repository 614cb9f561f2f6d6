/*
 * Checks how the scene drivers set down a character, walk it by keys, joystick and taps, fly and
 * land it through the panels, and read their settings. The fixture's TableDriver takes its
 * templates from a table and not from bundles, and does so while AddComponent is still running.
 * Ground, camera and table entries must therefore be in place before the driver is added. The
 * table's pointer and the counters of the move hooks are static, so the fixture sets them anew for
 * each test.
 */
#include <cmath>
#include <functional>
#include <map>

#include "actors/Register.h"
#include "actors/movement/MoveableObject.h"
#include "assets/Register.h"
#include "core/Register.h"
#include "devtools/DevtoolsFixture.h"
#include "devtools/scene/RuntimeSceneDriver.h"
#include "devtools/scene/SceneDriver.h"
#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/gui/Gui.h"
#include "engine/input/Gestures.h"
#include "engine/object/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "scene/Register.h"
#include "scene/camera/CameraFollow.h"
#include "scene/reflections/ShadowProjector.h"
#include "support/Pixels.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The fixture names this layer and Slab puts its boxes on it; the landing test swaps it for layer
// 0 to make the same slab unwalkable.
constexpr int walkable = 8;

// Positions count as equal within 0.01, since characters arrive in steps of a frame; on a mismatch
// the listener prints the actual position.
MATCHER_P(Near, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Vector3::Distance(arg, expected) < 1e-2F;
}

/// The shared driver, with its templates from a table that the test fills.
class TableDriver final : public SceneTestDriver {
 public:
  // Static because the driver loads its character inside AddComponent, before a test has an
  // instance to hand a table to. It must be set before a driver is added.
  static inline std::map<std::string, Ref<GameObject>>* templates = nullptr;
  // Shared by all drivers of this type; the tests use the counts to tell a move that began from
  // one that was refused.
  static inline int keyMoves = 0;
  static inline int tapMoves = 0;
  static inline int endedMoves = 0;

 protected:
  // Joins the names with a colon, so "actors" and "hero.prefab" look up "actors:hero.prefab". A
  // key that is absent gives null, which is how a test plays a missing asset.
  Ref<GameObject> LoadTemplate(const std::string& bundle, const std::string& asset) override {
    const auto found = templates->find(bundle + ":" + asset);
    return found == templates->end() ? nullptr : found->second;
  }
  // An authored actorAsset wins; an empty one falls back to the hero that the fixture puts into
  // the table.
  AssetID ActorToSpawn() override { return actorAsset.IsEmpty() ? AssetID{"actors", "hero.prefab"} : actorAsset; }
  void OnKeyMove() override { ++keyMoves; }
  void OnTapMove() override { ++tapMoves; }
  void OnMoveEnded() override { ++endedMoves; }
};

/// A walkable slab whose top is at height 0, a main camera looking along +z from above, and the templates of a
/// follow camera's rig, a character and a shadow projector.
class SceneDriverTest : public Testing::DevtoolsTest {
 protected:
  SceneDriverTest() {
    Layers::SetName(walkable, "Walkable");
    RegisterCore();
    RegisterScene();
    RegisterActors();
    TableDriver::templates = &templates;
    TableDriver::keyMoves = TableDriver::tapMoves = TableDriver::endedMoves = 0;
    templates["actors:hero.prefab"] = Ref<GameObject>(&Template(R"({"name": "Hero"})"));
    templates["misc/projector_prefab:HardShadowProjector.prefab"] =
        Ref<GameObject>(&Template(R"({"name": "Projector", "components": [
        {"type": "Projector"}, {"type": "ShadowProjector", "lightForward": [0, -1, 0.3]}]})"));
  }
  // The table is a member of the fixture and goes with it, so the static pointer must not outlive
  // it.
  ~SceneDriverTest() override { TableDriver::templates = nullptr; }

  // centre.y is the height of the top, not of the middle: Slab({0, 1, 0}) at the default height of
  // 1 puts the box at y = 0.5 and its top at 1.
  static BoxCollider& Slab(Vector3 centre = {}, Vector3 size = {40, 1, 40}) {
    auto& box = NewWith<BoxCollider>("Ground");
    box.GetTransform().SetPosition({centre.x, centre.y - size.y / 2, centre.z});
    box.SetSize(size);
    box.GetGameObject().SetLayer(walkable);
    return box;
  }

  /// A main camera at a place, looking at a point.
  static Camera& MainCamera(Vector3 at, Vector3 lookAt) {
    auto& camera = NewWith<Camera>("Main Camera");
    camera.GetGameObject().SetTag("MainCamera");
    camera.GetTransform().SetPosition(at);
    camera.GetTransform().SetRotation(Quaternion::LookRotation(lookAt - at));
    return camera;
  }

  /// The driver on a new object "Main" at a position. Its static batching finds that the test's scene is no game
  /// scene, and says so.
  TableDriver& Driver(Vector3 at = {}) {
    GameObject& main = NewObject("Main");
    // Set before the component is added, because the driver reads this position as its character's
    // start during AddComponent.
    main.GetTransform().SetPosition(at);
    TableDriver& driver = main.AddComponent<TableDriver>();
    // Also takes the two messages out of the log, so that a test's later TakeErrors sees only its
    // own.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("场景名字请以_Main结尾"), HasSubstr("没有找到SceneOptimize")));
    return driver;
  }

  static Vector3 PlayerAt(const SceneTestDriver& driver) { return driver.player->GetTransform().Position(); }

  // Holds the keys together for the frames and plays their release through before the caller goes
  // on. At 5 units a second, 10 frames of a sixtieth walk up to 0.83 units.
  void Hold(std::initializer_list<KeyCode> keys, int frames) {
    for (KeyCode key : keys) SimulatedInput::KeyDown(key);
    Step(frames);
    for (KeyCode key : keys) SimulatedInput::KeyUp(key);
    Play();
  }

  // Keyed "bundle:asset". Tests change it before they call Driver(), which reads it at once.
  std::map<std::string, Ref<GameObject>> templates;
};

TEST_F(SceneDriverTest, StartsItsCharacterOnTheGroundWithTheFollowCameraAndTheShadowOnIt) {
  // A top at 1 tells the ground's height apart from a default of 0, both in the position and in
  // curFlyHeight.
  Slab({0, 1, 0});
  templates["scenes_prefab:CameraFollow.prefab"] = Ref<GameObject>(&Template(R"({"name": "Rig",
      "components": [{"type": "CameraFollow"}],
      "children": [{"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})"));
  // Other handlers may be registered already, so the count is compared with the one from before
  // the driver.
  const int taps = Gestures::Tap().Count();
  TableDriver& driver = Driver({3, 5, 4});
  ASSERT_TRUE(driver.player);
  EXPECT_EQ(driver.player->Name(), "Hero(Clone)");
  // The driver stands at height 5; the character keeps its x and z and is set down on the slab at
  // 1.
  EXPECT_THAT(PlayerAt(driver), Near(Vector3(3, 1, 4)));
  EXPECT_EQ(driver.moveable.Get(), driver.player->GetComponent<MoveableObject>());
  EXPECT_FALSE(driver.animator);
  EXPECT_FLOAT_EQ(driver.curFlyHeight, 1);
  ASSERT_TRUE(driver.cameraFollow);
  EXPECT_EQ(driver.cameraFollow->Target().Get(), &driver.player->GetTransform());
  const GameObject* projector = GameObject::Find("Projector(Clone)");
  ASSERT_TRUE(projector);
  EXPECT_EQ(projector->GetComponent<ShadowProjector>()->Target().Get(), &driver.player->GetTransform());
  EXPECT_EQ(Gestures::Tap().Count(), taps + 1);

  // Swipes turn the follow camera and pinches zoom it.
  const float distance = driver.cameraFollow->Distance();
  Gesture pinch;
  pinch.pinchDelta = 100;
  driver.OnPinch(pinch);
  // A pinchDelta of 100 brings the camera 3 nearer, 0.03 for each unit.
  EXPECT_FLOAT_EQ(driver.cameraFollow->Distance(), distance - 3);
  const Vector2 angle = driver.cameraFollow->Angle();
  Gesture swipe;
  swipe.swipeVector = {4, 0};
  driver.OnSwipe(swipe);
  EXPECT_NE(driver.cameraFollow->Angle().y, angle.y);

  // The count must fall back to its start, as a handler left behind would call into a destroyed
  // driver.
  Destroy(Ref<GameObject>(&driver.GetGameObject()));
  Step();
  EXPECT_EQ(Gestures::Tap().Count(), taps) << "the handlers go with the driver";
}

TEST_F(SceneDriverTest, WithoutTheCharactersTemplateTheDriverStaysInert) {
  // Ground and camera are both present, so the missing character alone accounts for what follows.
  Slab();
  MainCamera({0, 10, -10}, {});
  templates.erase("actors:hero.prefab");
  const int taps = Gestures::Tap().Count();
  TableDriver& driver = Driver();
  EXPECT_FALSE(driver.player);
  EXPECT_FALSE(GameObject::Find("Projector(Clone)"));
  EXPECT_EQ(Gestures::Tap().Count(), taps);
  Hold({KeyCode::W}, 5);
  SimulatedInput::Tap({640, 360});
  Play();
  // The counters only go up, so a sum of 0 means that neither hook ran.
  EXPECT_EQ(TableDriver::keyMoves + TableDriver::tapMoves, 0);
}

TEST_F(SceneDriverTest, TheInputTurnsWithTheCamerasHeadingOnTheGround) {
  // The input is (right, forward); the expected direction is (x, z) in the world.
  struct Case {
    float cameraYaw;
    Vector2 input;
    Vector2 expected;
  };
  const float half = std::sqrt(0.5F);
  // At yaw 90 the camera looks along +x: forward (0, 1) becomes (1, 0), and right (1, 0) becomes
  // (0, -1), which is -z. At yaw 45 forward splits evenly, 0.7071 on both axes. No input has to
  // stay zero, through Normalized as well.
  for (const Case& test :
       {Case{0, {0, 1}, {0, 1}}, Case{0, {1, 0}, {1, 0}}, Case{0, {0, -1}, {0, -1}}, Case{0, {-1, 0}, {-1, 0}},
        Case{0, {0, 0}, {0, 0}}, Case{90, {0, 1}, {1, 0}}, Case{90, {1, 0}, {0, -1}}, Case{90, {0, -1}, {-1, 0}},
        Case{45, {0, 1}, {half, half}}, Case{180, {0, -1}, {0, 1}}}) {
    RenewDevtools();
    // The point to look at does not matter here, as the next line replaces the rotation.
    Camera& camera = MainCamera({0, 10, 0}, {0, 0, 1});
    camera.GetTransform().SetEulerAngles({40, test.cameraYaw, 0});  // Pitched down: only the heading counts.
    TableDriver& driver = Driver();
    // Only the direction is compared; the length of what ActuallyMoveDir returns is left open.
    const Vector2 direction = driver.ActuallyMoveDir(test.input.x, test.input.y).Normalized();
    EXPECT_NEAR(direction.x, test.expected.x, 1e-4F) << test.cameraYaw << " " << test.input.x << "," << test.input.y;
    EXPECT_NEAR(direction.y, test.expected.y, 1e-4F) << test.cameraYaw << " " << test.input.x << "," << test.input.y;
  }
}

TEST_F(SceneDriverTest, KeysWalkAlongTheCameraAndTheLastHeldKeyWinsTheFrame) {
  Slab();
  MainCamera({-10, 10, 0}, {0, 0, 0});  // Looking along +x.
  TableDriver& driver = Driver();
  // At 5 units a second, 30 frames cover up to 2.5 units; the check below asks for more than 1.
  Hold({KeyCode::W}, 30);
  const Vector3 forward = PlayerAt(driver);
  EXPECT_GT(forward.x, 1);
  EXPECT_NEAR(forward.z, 0, 1e-3F);
  EXPECT_NEAR(forward.y, 0, 1e-3F);
  EXPECT_GT(TableDriver::keyMoves, 0);

  // W and D held together: right of the camera's heading is -z, and that move, made after W's, replaces it. The
  // released W's target still holds for the frame in which the keys arrive: one step of 5 / 60.
  Hold({KeyCode::W, KeyCode::D}, 30);
  const Vector3 after = PlayerAt(driver);
  // 5 / 60 is 0.083, so 0.09 has room for that one step and not for a second.
  EXPECT_NEAR(after.x, forward.x, 0.09F);
  EXPECT_LT(after.z, forward.z - 1);

  // (0, 0) aims at the character's own position.
  driver.OnJoystickUpdate(0, 0);
  Step(5);
  EXPECT_THAT(PlayerAt(driver), Near(after));
}

TEST_F(SceneDriverTest, AKeyMoveWithoutGroundAtItsTargetOnlyTurns) {
  // The slab reaches only from -2 to 2 on x and z, so a target at x = 8 has no ground.
  Slab({0, 0, 0}, {4, 1, 4});
  MainCamera({-10, 10, 0}, {0, 0, 0});
  TableDriver& driver = Driver();
  const Vector3 start = PlayerAt(driver);
  driver.OnJoystickUpdate(0, 1);  // Eight units along +x: off the slab.
  Step(20);
  EXPECT_THAT(PlayerAt(driver), Near(start));
  // The hook runs for a move that starts; turning alone does not count.
  EXPECT_EQ(TableDriver::keyMoves, 0);
  EXPECT_NEAR(driver.player->GetTransform().Forward().x, 1, 1e-2F) << "it turned towards the target";
}

TEST_F(SceneDriverTest, ATapOnWalkableGroundSendsTheCharacterThereButNotWhileFlying) {
  Slab();
  MainCamera({0, 10, -10}, {0, 0, 0});
  // From (3, 0, 4) to the middle is 5 units, one second at the walking speed of 5; the 120 steps
  // below leave twice that.
  TableDriver& driver = Driver({3, 0, 4});
  SimulatedInput::Tap({640, 360});  // The middle of the screen, where the camera looks.
  Play();
  EXPECT_EQ(TableDriver::tapMoves, 1);
  Step(120);
  EXPECT_THAT(PlayerAt(driver), Near(Vector3(0, 0, 0)));
  EXPECT_GT(TableDriver::endedMoves, 0);

  SimulatedInput::Tap({640, 715});  // Near the top: the ray meets the ground beyond the slab.
  Play();
  EXPECT_EQ(TableDriver::tapMoves, 1);
  // The flag is set by hand, without FlyUp. The tap at 200 lies below the middle of the screen,
  // over ground nearer to the camera and still on the slab, so flying alone is what refuses it.
  driver.isFly = true;
  SimulatedInput::Tap({640, 200});
  Play();
  EXPECT_EQ(TableDriver::tapMoves, 1);
}

/// What a driver does without the ground, the animator or the main camera that it expects.
TEST_F(SceneDriverTest, WithoutGroundAnimatorOrMainCameraTheDriverSkipsWhatNeedsThem) {
  // arrange runs before the driver is added and may replace the default hero; check runs on the
  // started driver.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void(TableDriver&)> check;
  };
  const std::vector<Case> cases{
      {"no ground under the start: it flies where it stands",
       [] {
         MainCamera({0, 10, -10}, {});
       },
       [this](TableDriver& driver) {
         // No ground gives a height, so curFlyHeight takes the 7 of the driver's own position.
         EXPECT_FLOAT_EQ(driver.curFlyHeight, 7);
         driver.FlyUp();
         Advance(1.2F);
         // The rise must end at a finite 7: the missing ground may not enter the height as an
         // infinity.
         EXPECT_TRUE(std::isfinite(PlayerAt(driver).y));
         EXPECT_NEAR(PlayerAt(driver).y, 7, 1e-3F);
       }},
      {"an animator without a layer 1 or a status",
       [this] {
         Slab();
         MainCamera({0, 10, -10}, {});
         // The animator sits on a child, so the driver has to look below the character's root to
         // find it.
         templates["actors:hero.prefab"] = Ref<GameObject>(
             &Template(R"({"name": "Hero", "children": [{"name": "Model", "components": [{"type": "Animator"}]}]})"));
       },
       [this](TableDriver& driver) {
         EXPECT_TRUE(driver.animator);
         Hold({KeyCode::W}, 10);
         // No wing was ever set, and RemoveWing has to cope with that.
         driver.RemoveWing();
         // The start is z = 7 and the camera looks along +z, so a walk can only make z larger.
         EXPECT_GT(PlayerAt(driver).z, 7);
       }},
      {"no animator: moves and landing still work",
       [] {
         Slab();
         MainCamera({0, 10, -10}, {});
       },
       [this](TableDriver& driver) {
         EXPECT_FALSE(driver.animator);
         Hold({KeyCode::W}, 10);
         EXPECT_GT(PlayerAt(driver).z, 7);
         driver.FlyUp();
         Advance(1.2F);
         driver.FlyDown();
         Advance(1.2F);
         EXPECT_FALSE(driver.isFly);
       }},
      {"no main camera: keys and taps do nothing, and nothing follows", [] { Slab(); },
       [this](TableDriver& driver) {
         EXPECT_FALSE(driver.cameraFollow);
         Hold({KeyCode::W}, 10);
         SimulatedInput::Tap({640, 360});
         Play();
         // The slab lies below the start, so the character was set down from 7 to 0 and then
         // stayed.
         EXPECT_THAT(PlayerAt(driver), Near(Vector3(0, 0, 7)));
         EXPECT_EQ(TableDriver::keyMoves + TableDriver::tapMoves, 0);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RenewDevtools();
    // Set again after the renewal, since the fixture's constructor runs only once for all the
    // cases.
    Layers::SetName(walkable, "Walkable");
    TableDriver::keyMoves = TableDriver::tapMoves = 0;
    // This drops the projector's template too, so these cases also start without a shadow
    // projector.
    templates.clear();
    templates["actors:hero.prefab"] = Ref<GameObject>(&Template(R"({"name": "Hero"})"));
    // Comes after the default hero, which it may replace, and before Driver(), which reads the
    // scene and the table as it starts.
    test.arrange();
    TableDriver& driver = Driver({0, 7, 7});
    ASSERT_TRUE(driver.player);
    test.check(driver);
  }
}

TEST_F(SceneDriverTest, ThePanelsFlyRiseLowerAndLandWithinTheirLimits) {
  auto& ground = Slab();
  MainCamera({0, 10, -10}, {});
  TableDriver& driver = Driver();
  Step();
  EXPECT_THAT(Gui::Labels(), Contains("Speed:"));
  EXPECT_THAT(Gui::Labels(), Contains("5"));
  EXPECT_THAT(Gui::Labels(), Not(Contains("飞行高度：")));

  // The press sets both flags at once. isFlyUp clears when the rise ends, and only then do the
  // height controls appear.
  ASSERT_TRUE(Gui::Press("飞行"));
  Step();
  EXPECT_TRUE(driver.isFly && driver.isFlyUp);
  EXPECT_THAT(Gui::Labels(), Not(Contains("飞行高度："))) << "not while rising";
  Advance(1.1F);
  EXPECT_FALSE(driver.isFlyUp);
  EXPECT_TRUE(driver.moveable->IsFly());
  // Flying is three times as fast as walking, 15 against 5; the landing below brings the 5 back.
  EXPECT_FLOAT_EQ(driver.moveSpeed, 15);
  EXPECT_THAT(Gui::Labels(), Contains("飞行高度："));
  Testing::SavePicture(Testing::ScreenPixels(), "scene-driver-panels");

  // "上升" needs curFlyHeight + 1 below 120; each step of the rise is logged.
  struct Rise {
    float from, to;
  };
  // A rise adds 2, but the limit looks one unit up: 119 + 1 = 120 is not below 120, so nothing
  // moves, while 118.9 + 1 = 119.9 passes and ends at 120.9.
  for (const Rise& rise : {Rise{119, 119}, Rise{118.9F, 120.9F}}) {
    driver.curFlyHeight = rise.from;
    ASSERT_TRUE(Gui::Press("上升"));
    // The height changes over several frames after the press, so time has to pass before it is
    // compared.
    Advance(0.3F);
    EXPECT_NEAR(driver.curFlyHeight, rise.to, 1e-4F) << rise.from;
  }
  EXPECT_NEAR(driver.moveable->FlyHeight(), 120.9F, 1e-4F);
  // Takes the log of the rise, so that the check at the refused landing can demand exactly one
  // message.
  const std::vector<std::string> steps = TakeErrors();
  ASSERT_FALSE(steps.empty());
  EXPECT_THAT(steps.back(), HasSubstr("=====120.9"));

  // "下降" keeps curFlyHeight - 1 above the ground (0) plus minFlyOffset (2).
  for (const Rise& lower : {Rise{3, 3}, Rise{3.5F, 1.5F}}) {
    // Lowering takes off 2: 3 - 1 = 2 is not above 2, so nothing moves, while 3.5 - 1 = 2.5 is
    // above it and ends at 1.5.
    driver.curFlyHeight = lower.from;
    ASSERT_TRUE(Gui::Press("下降"));
    Advance(0.3F);
    EXPECT_NEAR(driver.curFlyHeight, lower.to, 1e-4F) << lower.from;
  }

  // Over ground that is not walkable the landing is refused.
  ground.GetGameObject().SetLayer(0);
  ASSERT_TRUE(Gui::Press("降落"));
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("不能在不可行走区域停止飞行！"));
  EXPECT_TRUE(driver.isFly);
  EXPECT_FALSE(driver.isFlyDown);

  ground.GetGameObject().SetLayer(walkable);
  // Set by hand to see that landing destroys the wing: afterwards the reference is empty and no
  // object of that name is found.
  driver.wing = Ref<GameObject>(&NewObject("Wing"));
  ASSERT_TRUE(Gui::Press("降落"));
  Step();
  EXPECT_TRUE(driver.isFlyDown);
  Advance(1.1F);
  EXPECT_FALSE(driver.isFly || driver.isFlyDown);
  EXPECT_FALSE(driver.moveable->IsFly());
  EXPECT_FLOAT_EQ(driver.moveSpeed, 5);
  EXPECT_FALSE(driver.wing);
  EXPECT_FALSE(GameObject::Find("Wing"));
  EXPECT_NEAR(PlayerAt(driver).y, 0, 1e-3F);

  // Closing the panel switches off the driver's whole object, and the drawing stops with it.
  ASSERT_TRUE(Gui::Press("关闭此面板"));
  Step(2);
  EXPECT_FALSE(driver.GetGameObject().ActiveSelf());
  EXPECT_THAT(Gui::Labels(), Not(Contains("Speed:")));
}

TEST_F(SceneDriverTest, TheDriversNameTheirCharactersAnimatorGraphs) {
  // The number in the name is divided by 1000: 1201001 gives 1201, and 999 gives 0. The extension
  // may be missing, and the space after the underscore belongs to the path.
  EXPECT_EQ(RuntimeSceneDriver::GetAnimatorOCPath("1201001.prefab", "2"), "TestController/Role/1201_ Controller2");
  EXPECT_EQ(RuntimeSceneDriver::GetAnimatorOCPath("999", "1"), "TestController/Role/0_ Controller1");
  EXPECT_EQ(SceneDriver::GetAnimatorOCPath("1101001.prefab", "2"),
            "Assets/Game/Actors/Role/RoleMan/1101001/1101_Controller.animset");
  // A name without a number gives an empty path and one logged message, not an exception.
  EXPECT_EQ(RuntimeSceneDriver::GetAnimatorOCPath("hero.prefab", "2"), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("hero.prefab names no character number")));
}

TEST_F(SceneDriverTest, TheDriversTakeTheirSettingsFromATemplate) {
  // The fixture's constructor leaves the asset types out, so they are registered here before a
  // template with an actorAsset is read.
  RegisterAssets();
  GameObject& authored = Template(R"({"name": "Main", "components": [
      {"type": "RuntimeSceneDriver", "actorAsset": {"bundleName": "actors/role/1301001_prefab",
       "assetName": "1301001.prefab"}, "minFlyOffset": 3, "maxFlyHeight": 80, "moveSpeed": 7}]})");
  // Only the template's component is read; this test starts no driver in a scene.
  const auto* driver = authored.GetComponent<RuntimeSceneDriver>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->actorAsset, AssetID("actors/role/1301001_prefab", "1301001.prefab"));
  EXPECT_EQ(driver->minFlyOffset, 3);
  EXPECT_EQ(driver->maxFlyHeight, 80);
  EXPECT_EQ(driver->moveSpeed, 7);
  const auto* editor = Template(R"({"components": [{"type": "SceneDriver"}]})").GetComponent<SceneDriver>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->minFlyOffset, 2) << "the defaults where the template says nothing";
  EXPECT_EQ(editor->maxFlyHeight, 120);
}

TEST_F(SceneDriverTest, TheEditorDriverOutsideTheGameFindsNoTemplatesAndStaysInert) {
  Slab();
  MainCamera({0, 10, -10}, {});
  const int taps = Gestures::Tap().Count();
  GameObject& main = NewObject("Main");
  // Driver() would add a TableDriver, so the component is added directly and the two start-up
  // messages are taken here.
  SceneDriver& driver = main.AddComponent<SceneDriver>();
  EXPECT_EQ(TakeErrors().size(), 2U) << "the test's scene is no game scene";
  Step();
  EXPECT_TRUE(main.ActiveSelf());
  EXPECT_FALSE(driver.Player());
  EXPECT_EQ(Gestures::Tap().Count(), taps);
  // Scripts reach the same driver through a global, so its bound fields and its bound method are
  // checked as well.
  SetGlobal("driver", Ref<SceneDriver>(&driver));
  EXPECT_EQ(Eval<bool>("driver.isRun"), false);
  EXPECT_EQ(Eval<std::string>("driver:GetAnimatorOCPath('1101001.prefab', '2')"),
            "Assets/Game/Actors/Role/RoleMan/1101001/1101_Controller.animset");
  EXPECT_EQ(Eval<double>("driver.moveSpeed"), 5);
}

}  // namespace
}  // namespace Halcyra
