/*
 * Lets a real animator raise "hit" and checks what scene fades, halts, footstep and camera rows do
 * with it. The fixture's Strike sends the actor into its "strike" state for one frame, and the
 * tests then step whole ticks and read the rendered colour, the time scale or the camera. Fades
 * and halts act on state that the whole game shares, a single running fade and a single time
 * scale, so several tests use two actors to see how one affects the other.
 */
#include "actors/triggers/ActorTriggers.h"

#include <fmt/format.h>

#include <cmath>

#include "actors/Register.h"
#include "actors/triggers/ActorTriggerCamera.h"
#include "actors/triggers/ActorTriggerFootstep.h"
#include "actors/triggers/ActorTriggerHalt.h"
#include "actors/triggers/ActorTriggerSceneFade.h"
#include "core/Register.h"
#include "engine/animation/Animator.h"
#include "engine/application/Time.h"
#include "scene/PictureTest.h"
#include "scene/camera/CameraFollow.h"
#include "scene/renderers/HalcyraRenderer.h"
#include "scene/renderers/SceneRenderers.h"

namespace Halcyra {
namespace {

using namespace Testing;

/// An actor whose animator enters "strike" when "status" is 1, raising "hit" there, and goes back to "idle" at 0.
/// Its triggers carry the fields given.
std::string Actor(std::string_view triggerFields) {
  // Doubled braces come out as single ones. The lone pair takes the trigger fields, which must be
  // JSON members without braces of their own around them.
  return fmt::format(R"({{"name": "Hero", "components": [
    {{"type": "Animator", "controller": {{"type": "AnimatorGraph", "parameters": [["status", "Int"]],
      "layers": [{{"states": [
        {{"name": "idle", "loop": true, "clip": {{"length": 1}},
          "transitions": [{{"to": "strike", "when": [["status", "Equals", 1]]}}]}},
        {{"name": "strike", "loop": true, "clip": {{"length": 1}},
          "behaviours": [{{"type": "AnimatorStateBehaviour", "enterActions": [{{"eventName": "hit"}}]}}],
          "transitions": [{{"to": "idle", "when": [["status", "Equals", 0]]}}]}}]}}]}}}},
    {{"type": "ActorTriggers", {}}}]}})",
                     triggerFields);
}

class ActorTriggersTest : public PictureTest {
 protected:
  static constexpr float tick = 0.125F;  // Exact in binary, so that phases end on a frame.

  ActorTriggersTest() {
    RegisterCore();
    RegisterActors();
  }

  // The time scale is global and some tests end while a halt is still running, one of them at 0.5,
  // so it has to be put back for the next test.
  ~ActorTriggersTest() override { Time::SetTimeScale(1); }

  ActorTriggers& NewActor(std::string_view fields) { return Spawn(Actor(fields)).RequireComponent<ActorTriggers>(); }

  /// A white quad in a group of scenery, which scene fades reach.
  HalcyraRenderer& Scenery(Vector3 position = {}) {
    GameObject& group = NewObject();
    group.AddComponent<SceneRenderers>();
    auto& wrapper = Quad(white, position, &group.GetTransform()).GetGameObject().AddComponent<HalcyraRenderer>();
    // One slot, holding the same white material that the quad was made with.
    wrapper.SetMaterials(std::make_shared<HalcyraRenderer::MaterialList>(1, white));
    return wrapper;
  }

  /// The animation raises "hit", as the scripts make it.
  void Strike(ActorTriggers& actor, float seconds = tick) {
    // Tests strike with several actors in turn, so the script global is pointed at the right
    // animator on each call.
    SetGlobal("animator", Ref(*actor.GetAnimator()));
    Run("animator:SetInteger('status', 1)");
    Step(1, seconds);
    // With status at 0 again the next frame takes the animator back to "idle". Without this it
    // would stay in "strike", and a later Strike would raise no second "hit".
    Run("animator:SetInteger('status', 0)");
  }

  Ref<Material> white = Glowing(Color::White);
};

// Each phase is two ticks long, so the whole fade takes six ticks or 0.75 seconds.
constexpr std::string_view redFade =
    R"("sceneFades": [{"eventName": "hit", "color": [1, 0, 0, 1], "fadeIn": 0.25, "hold": 0.25, "fadeOut": 0.25}])";

TEST_F(ActorTriggersTest, AnAttackTintsTheSceneryRedThenGivesItsColourBack) {
  Scenery();
  ActorTriggers& hero = NewActor(redFade);
  Strike(hero);
  EXPECT_TRUE(ActorTriggerSceneFade::IsFading());
  Step(1, tick);  // Half way into the fade-in.
  // One tick is 0.125 of the 0.25 seconds, and half way from white (1, 1, 1) to red (1, 0, 0) is
  // (1, 0.5, 0.5).
  const Color half = Seen();
  EXPECT_NEAR(half.r, 1, 0.02);
  EXPECT_NEAR(half.g, 0.5, 0.02);
  Step(2, tick);  // Fully red, held.
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));
  // Three ticks have passed since the strike, so these six bring the total to at least 1.125
  // seconds, well past the end at 0.75.
  Step(6, tick);
  EXPECT_FALSE(ActorTriggerSceneFade::IsFading());
  EXPECT_THAT(SeenNext(), IsColor(Color::White));
  // A row that is not fading holds -1 here, which sets it apart from one that has just begun at 0.
  EXPECT_EQ(hero.SceneFades().at(0)->FadeInTime(), -1);
}

TEST_F(ActorTriggersTest, OneSceneFadeRunsAtATimeAndASecondEventIsDropped) {
  Scenery();
  ActorTriggers& first = NewActor(redFade);
  ActorTriggers& second = NewActor(R"("sceneFades": [{"eventName": "hit", "color": [0, 0, 1, 1]}])");
  Strike(first);
  // The first fade is still in its fade-in when this event arrives. The event is lost and not
  // queued, so the blue row never starts running.
  Strike(second);
  EXPECT_TRUE(first.SceneFades().at(0)->IsRunning());
  EXPECT_FALSE(second.SceneFades().at(0)->IsRunning());
  // The second Strike used one tick of the first fade and this is the next, so the 0.25-second
  // fade-in is just complete.
  Step(1, tick);
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));
}

TEST_F(ActorTriggersTest, SwitchingOffOrRemovingTheFadingActorLeavesNoTintAndFreesTheNextFade) {
  // The component goes off, the whole object goes off, the fade kind goes off, or the object is
  // destroyed. Each has to release the shared fade at once, as IsFading is read with no frame in
  // between.
  const std::function<void(ActorTriggers&, ActorTriggersTest&)> endings[] = {
      [](ActorTriggers& actor, ActorTriggersTest&) { actor.SetEnabled(false); },
      [](ActorTriggers& actor, ActorTriggersTest&) { actor.GetGameObject().SetActive(false); },
      [](ActorTriggers& actor, ActorTriggersTest&) { actor.SetEnableSceneFade(false); },
      [](ActorTriggers& actor, ActorTriggersTest& /*test*/) { DestroyImmediate(Ref(actor.GetGameObject())); },
  };
  Scenery();
  // The passes share one piece of scenery, so a tint that one of them left behind would also spoil
  // the next.
  for (const auto& end : endings) {
    ActorTriggers& hero = NewActor(redFade);
    Strike(hero);
    Step(2, tick);
    ASSERT_THAT(SeenNext(), IsColor(Color::Red));
    end(hero, *this);
    EXPECT_FALSE(ActorTriggerSceneFade::IsFading());
    EXPECT_THAT(SeenNext(), IsColor(Color::White));
  }
  ActorTriggers& next = NewActor(redFade);
  Strike(next);
  EXPECT_TRUE(ActorTriggerSceneFade::IsFading());
}

TEST_F(ActorTriggersTest, AFadeWithoutLengthsEndsWithoutBadColoursEvenInAFrozenFrame) {
  Scenery();
  ActorTriggers& hero =
      NewActor(R"("sceneFades": [{"eventName": "hit", "color": [0, 1, 0, 1], "fadeIn": 0, "hold": 0, "fadeOut": 0}])");
  Strike(hero);
  // No time passes over a phase of no length, so a plain division of elapsed time by length would
  // be 0 / 0 and give NaN. The row must count such a phase as complete and show its full colour.
  Step(1, 0);
  const Color tint = hero.SceneFades().at(0)->FadeColor();
  EXPECT_FALSE(std::isnan(tint.r) || std::isnan(tint.g));
  EXPECT_EQ(tint, Color::Green);
  // The clock stands still, so it is frames alone that carry the fade through its remaining
  // phases.
  Step(3, 0);
  EXPECT_FALSE(ActorTriggerSceneFade::IsFading());
  EXPECT_THAT(SeenNext(), IsColor(Color::White));
}

constexpr std::string_view freeze = R"("halts": [{"eventName": "hit", "haltTime": 0.25, "slowDown": 0}])";

TEST_F(ActorTriggersTest, AHaltFreezesTheGameForItsRealTimeThenGivesTheTimeScaleBack) {
  ActorTriggers& hero = NewActor(freeze);
  Strike(hero);
  EXPECT_EQ(Time::TimeScale(), 0);
  // The halt has to count real time: at time scale 0 scaled time stands still and would never end
  // it. This tick uses 0.125 of its 0.25 seconds, and the next one the rest.
  Step(1, tick);
  EXPECT_EQ(Time::TimeScale(), 0);
  Step(1, tick);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(hero.Halts().at(0)->LeftTime(), -1);
}

TEST_F(ActorTriggersTest, ARunningHaltEndsWhenItsKindIsSwitchedOffAndEveryHaltEndsWithAnyOwner) {
  ActorTriggers& hero = NewActor(freeze);
  Strike(hero);
  hero.SetEnableHalt(false);
  Step(2, tick);
  EXPECT_EQ(Time::TimeScale(), 1);

  // Another actor's halt ends as soon as any actor with halt rows is switched off.
  ActorTriggers& other = NewActor(freeze);
  // Its row waits for an event that nobody raises, so it never starts a halt of its own.
  ActorTriggers& bystander = NewActor(R"("halts": [{"eventName": "other"}])");
  Strike(other);
  EXPECT_EQ(Time::TimeScale(), 0);
  bystander.GetGameObject().SetActive(false);
  EXPECT_EQ(Time::TimeScale(), 1);
  // Lets the animator return to "idle", so that the next Strike can enter "strike" again.
  Step(1, tick);
  Strike(other);
  EXPECT_EQ(Time::TimeScale(), 0);
  DestroyImmediate(other.GetGameObject());
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(ActorTriggersTest, SwitchesActOnlyOnAChangeAndAuthoredOffStillFires) {
  ActorTriggers& hero =
      NewActor(R"("enableHalt": false, "halts": [{"eventName": "hit", "haltTime": 1, "slowDown": 0.5}],
      "enableFootsteps": false, "footsteps": [{"eventName": "hit"}])");
  EXPECT_FALSE(hero.Halts().at(0)->Enabled());
  EXPECT_TRUE(hero.FootSteps().at(0)->Enabled());  // Footstep rows keep their own flag.
  // The kind is already off, so this is no change and the rows are left alone. Only going on and
  // then off again reaches them.
  hero.SetEnableFootsteps(false);
  EXPECT_TRUE(hero.FootSteps().at(0)->Enabled());
  hero.SetEnableFootsteps(true);
  hero.SetEnableFootsteps(false);
  EXPECT_FALSE(hero.FootSteps().at(0)->Enabled());

  Strike(hero);
  EXPECT_EQ(Time::TimeScale(), 1);
  hero.SetEnableHalt(true);
  Step(1, tick);
  Strike(hero);
  // The slowDown value becomes the time scale itself.
  EXPECT_EQ(Time::TimeScale(), 0.5F);
}

TEST_F(ActorTriggersTest, ADelayedRowFiresOnlyForAnActorThatIsStillActive) {
  constexpr std::string_view late = R"("halts": [{"eventName": "hit", "delay": 0.25, "haltTime": 1, "slowDown": 0.5}])";
  ActorTriggers& hero = NewActor(late);
  Strike(hero);
  EXPECT_EQ(Time::TimeScale(), 1);
  hero.Halts().at(0)->SetEnabled(false);  // Disabled during the delay: it fires all the same.
  Step(2, tick);
  EXPECT_EQ(Time::TimeScale(), 0.5F);
  // This halt would last a whole second. Ending it here lets the second actor start from a time
  // scale of 1.
  hero.Halts().at(0)->Reset();

  ActorTriggers& gone = NewActor(late);
  Strike(gone);
  gone.GetGameObject().SetActive(false);
  // Four ticks are twice the delay, so a halt that still fired would be seen.
  Step(4, tick);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(ActorTriggersTest, CameraRowsNoteTheMainCameraAndItsFollowerButLeaveThemAlone) {
  const float view = camera.FieldOfView();
  const Vector3 place = camera.GetTransform().Position();
  ActorTriggers& hero = NewActor(R"("cameraShakes": [{"eventName": "hit"}],
      "cameraFOVs": [{"eventName": "hit", "filedOfView": -20, "duration": 0.25}])");
  Strike(hero);
  const ActorTriggerCameraFOV& fov = *hero.CameraFOVs().at(0);
  EXPECT_EQ(fov.MainCamera(), &camera);
  EXPECT_EQ(fov.CameraFollower(), nullptr);
  EXPECT_EQ(fov.FadeTime(), 0);
  // Half a second is twice the row's duration, so a row that did change the camera would have had
  // time to act.
  Step(4, tick);
  EXPECT_EQ(camera.FieldOfView(), view);
  EXPECT_EQ(camera.GetTransform().Position(), place);

  // The follower is sought in the camera's parents at each event.
  GameObject& rig = NewObject("Rig");
  auto& follow = rig.AddComponent<CameraFollow>();
  camera.GetTransform().SetParent(&rig.GetTransform());
  Strike(hero);
  EXPECT_EQ(fov.CameraFollower(), &follow);

  // A switched-off kind ignores its event.
  hero.SetEnableCameraFOV(false);
  // With the camera off, a row that still reacted would look for a main camera and overwrite the
  // one it holds.
  camera.GetGameObject().SetActive(false);
  Step(1, tick);
  Strike(hero);
  EXPECT_EQ(fov.MainCamera(), &camera) << "a raised row would have found no main camera";
}

}  // namespace
}  // namespace Halcyra
