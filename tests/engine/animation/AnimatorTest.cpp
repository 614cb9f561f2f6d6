/*
 * Spawns an actor from JSON, steps its Animator in quarter seconds and compares bone positions,
 * state info and behaviour callbacks with values worked out by hand. The three main states hold
 * Arm at clearly different x values, so one number shows which states are playing and how far a
 * fade has come. Diary behaviours add the order of entries and exits, which the pose cannot show.
 * Their list of lines is static, so entries of different states land in one sequence and must be
 * cleared before a new actor is spawned.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrides.h"
#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace Vell {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Notes its callbacks, and runs a function on entry.
class Diary final : public StateBehaviour {
 public:
  static void Describe(TypeBuilder<Diary>& type) { type.Field("label", &Diary::label); }

  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    // The entry is noted before onEnter runs, because that function may leave the state, drop the
    // controller or destroy the actor. Nothing of this object is used after the call.
    lines.push_back("enter " + label);
    onEnter(animator);
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override { lastTime = state.normalizedTime; }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { lines.push_back("exit " + label); }

  static inline std::vector<std::string> lines;
  std::string label;
  float lastTime = 0;
  Callback<void(Animator&)> onEnter;
};

/// "Arm" is at x = time when idle, at 10 when running and at 20 in an attack. The second layer holds "Leg" at 8.
constexpr std::string_view actor = R"({
  "children": [{"name": "Model", "children": [{"name": "Arm"}, {"name": "Leg", "position": [4, 0, 0]}]}],
  "components": [{"type": "Animator", "controller": {"type": "AnimatorGraph",
    "parameters": [["status", "Int"], ["attack", "Trigger"], ["pace", "Float", 1]],
    "layers": [{
      "states": [
        {"name": "idle", "loop": true, "speedParameter": "pace", "behaviours": [{"type": "Diary", "label": "idle"}],
         "clip": {"name": "Idle", "tracks": [{"path": "Arm", "property": "position", "keys": [[0, 0], [1, 1]]}],
                  "events": [[0, "start"], [0.5, "step", "left"]]},
         "transitions": [{"to": "run", "when": [["status", "Equals", 1]], "duration": 0.5}]},
        {"name": "run", "behaviours": [{"type": "Diary", "label": "run"}],
         "clip": {"length": 1, "tracks": [{"path": "Arm", "property": "position", "keys": [[0, 10]]}]},
         "transitions": [{"to": "idle", "when": [["status", "Less", 1]]}]},
        {"name": "attack", "tag": "busy", "speed": 2, "behaviours": [{"type": "Diary", "label": "attack"}],
         "clip": {"length": 2, "tracks": [{"path": "Arm", "property": "position", "keys": [[0, 20]]}]},
         "transitions": [{"to": "idle"}]}],
      "anyState": [{"to": "attack", "when": [["attack"]], "duration": 0.5}]
    }, {
      "name": "Legs", "weight": 0, "mask": ["Leg"],
      "states": [{"name": "kick", "clip": {"tracks": [{"path": "Arm", "property": "position", "keys": [[0, 99]]},
                                                      {"path": "Leg", "property": "position", "keys": [[0, 8]]}]}}]
    }]}}]})";

class AnimatorTest : public Testing::EngineTest {
 protected:
  Animator& NewAnimator() {
    // Registration comes before the spawn because the JSON names Diary as a type.
    RegisterType<Diary>();
    Diary::lines.clear();
    return Spawn(actor).RequireComponent<Animator>();
  }

  // The clips call the bone just "Arm" while it sits at Model/Arm, so these tests also rely on a
  // track finding its bone below the Animator's direct children.
  float X(const std::string& part = "Arm") { return animator.GetTransform().Find("Model/" + part)->LocalPosition().x; }
  void Quarters(int count) { Step(count, 0.25f); }

  // Runs after the base fixture is constructed and before the test body, so a body can still
  // change the animator ahead of its first step.
  Animator& animator = NewAnimator();
};

TEST_F(AnimatorTest, ALoopWrapsItsPoseWhileItsTimeKeepsGrowing) {
  std::vector<std::string> events;
  animator.clipEvents.Add([&](const ClipEvent& event) { events.push_back(event.name + event.parameter); });
  Quarters(5);
  EXPECT_FLOAT_EQ(X(), 0.25f);
  // Whole loops stay in the count: 5 * 0.25 = 1.25. The pose uses only the fraction, 0.25, and
  // passing 1 fires the event at time 0 again.
  EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 1.25f);
  EXPECT_TRUE(animator.CurrentState(0).IsName("Base.idle"));
  EXPECT_THAT(events, ElementsAre("start", "stepleft", "start"));

  // The state's speed parameter and the animator's speed multiply: 0.25 * 0.5 * 4 = 0.5, which
  // takes the time from 1.25 to 1.75.
  animator.SetFloat("pace", 0.5f);
  animator.SetSpeed(4);
  Quarters(1);
  EXPECT_FLOAT_EQ(X(), 0.75f);
}

TEST_F(AnimatorTest, AConditionStartsACrossFade) {
  animator.SetInteger(Animator::Hash("status"), 1);
  Quarters(2);
  EXPECT_TRUE(animator.CurrentState(0).IsName("idle"));
  EXPECT_TRUE(animator.NextState(0).IsName("run"));
  // The first step only starts the fade and the second brings it to 0.25 / 0.5 = half. Idle has
  // played on to 0.5 meanwhile, so x = 0.5 * 0.5 + 0.5 * 10.
  EXPECT_FLOAT_EQ(X(), 5.25f);
  Quarters(1);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_FLOAT_EQ(X(), 10);
  // During a fade both states are live: the new one is entered at the start, the old one left only
  // at the end.
  EXPECT_THAT(Diary::lines, ElementsAre("enter idle", "enter run", "exit idle"));
}

TEST_F(AnimatorTest, ATriggerInterruptsAFadeWithoutAJumpAndTheExitTimeLeadsBack) {
  animator.SetInteger("status", 1);
  Quarters(1);
  animator.SetTrigger("attack");
  Quarters(1);
  // The fade to run reaches half in this step, giving 5.25, and the attack then starts from that
  // pose with no weight yet. A jump would show as another value here.
  EXPECT_FLOAT_EQ(X(), 5.25f);
  EXPECT_FALSE(animator.GetBool("attack"));
  // This makes the condition for run to idle true, yet the fade from run to attack carries on, as
  // the callbacks below show.
  animator.SetInteger("status", 0);
  Quarters(3);
  EXPECT_FLOAT_EQ(X(), 20);
  EXPECT_TRUE(animator.CurrentState(0).IsTag("busy"));
  // A clip of 2 seconds at speed 2 lasts 1 second. The fourth step of the attack therefore reaches
  // its end, where the transition without conditions or duration leaves at once, so its exit comes
  // before the next entry.
  EXPECT_FLOAT_EQ(animator.CurrentState(0).length, 1);
  Quarters(1);
  EXPECT_THAT(Diary::lines, ElementsAre("enter idle", "enter run", "exit idle", "enter attack", "exit run",
                                        "exit attack", "enter idle"));
}

TEST_F(AnimatorTest, ALayerBlendsOnlyItsMaskAndLetsGoAtWeightZero) {
  animator.SetLayerWeight(animator.FindLayer("Legs"), 0.5f);
  Quarters(1);
  // Halfway between the rest position 4 and the clip's 8. Arm is outside the mask, so that layer's
  // 99 must not show in it.
  EXPECT_FLOAT_EQ(X("Leg"), 6);
  EXPECT_FLOAT_EQ(X("Arm"), 0.25f);
  animator.SetLayerWeight(1, 0);
  Quarters(1);
  // With no layer moving it any more, the leg returns to its rest position instead of keeping the
  // last blend.
  EXPECT_FLOAT_EQ(X("Leg"), 4);
}

TEST_F(AnimatorTest, DisablingPausesButReactivationStartsAfresh) {
  animator.SetEnabled(false);
  animator.Play("run", 0, 0.5f);
  // Keeps run from going back to idle, which it does when status is below 1.
  animator.SetInteger("status", 1);
  Quarters(2);
  animator.SetEnabled(true);
  Quarters(1);
  // Play counts even while disabled, but the two disabled steps do not: 0.5 + 0.25 = 0.75.
  EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.75f);

  animator.GetGameObject().SetActive(false);
  EXPECT_TRUE(animator.CurrentState(0).IsName("run"));
  EXPECT_EQ(animator.GetInteger("status"), 1);
  animator.GetGameObject().SetActive(true);
  // Reactivation goes back to the first state and to default parameters, whereas enabling above
  // kept both.
  EXPECT_TRUE(animator.CurrentState(0).IsName("idle"));
  EXPECT_EQ(animator.GetInteger("status"), 0);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours) {
  const Ref<Animator> twin = Instantiate(Ref(animator));
  twin->SetSpeed(2);
  Quarters(1);
  EXPECT_EQ(twin->Controller(), animator.Controller());
  EXPECT_FLOAT_EQ(animator.GetBehaviours<Diary>()[0]->lastTime, 0.25f);
  EXPECT_FLOAT_EQ(twin->GetBehaviours<Diary>()[0]->lastTime, 0.5f);
}

TEST_F(AnimatorTest, ABehaviourMayRedirectReplaceOrDestroyItsAnimator) {
  const Ref<AnimatorController> controller = animator.Controller();
  // Behaviours are listed in the order of the states: 0 is idle, 2 is attack. Idle is entered only
  // with the first step, so setting its callback here is early enough.
  animator.GetBehaviours<Diary>()[0]->onEnter = [](Animator& own) {
    own.Play("attack");
    // Updates the animator from inside its own update, so attack is entered while idle's entry
    // callback is still running.
    own.Update(0);
  };
  animator.GetBehaviours<Diary>()[2]->onEnter = [](Animator& own) { own.SetController(nullptr); };
  Quarters(2);
  // There is no "exit attack", because its entry callback removed the controller.
  EXPECT_THAT(Diary::lines, ElementsAre("enter idle", "exit idle", "enter attack"));

  animator.SetController(controller);
  animator.GetBehaviours<Diary>()[0]->onEnter = [](Animator& own) { DestroyImmediate(own.GetGameObject()); };
  // The reference member dangles once the actor is destroyed, so the outcome is read through a
  // Ref, which then tests false.
  const Ref<Animator> handle = animator;
  Quarters(2);
  EXPECT_FALSE(handle);
}

TEST_F(AnimatorTest, AnOverrideSetReplacesClipsByName) {
  const auto overrides = AnimatorOverrides::New(animator.Controller());
  // The second clip is the one of run, which holds Arm at 10. Swapping it in takes effect while
  // idle is already playing.
  const Ref<AnimationClip> replacement = overrides->Clips()[1];
  animator.SetController(overrides);
  Quarters(1);
  overrides->SetClip("Idle", replacement);
  Quarters(1);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(overrides->FindClip("Idle"), replacement);
}

TEST_F(AnimatorTest, AnUnseenAnimatorLeavesOutWhatItsCullingSays) {
  Screen::SetResolution(16, 16, false);
  CreatePrimitive(Primitive::Cube).GetTransform().SetParent(&animator.GetTransform());
  animator.SetCulling(AnimatorCulling::CullTransforms);
  Quarters(1);
  animator.SetCulling(AnimatorCulling::CullCompletely);
  Quarters(1);
  // Without a camera the cube is never seen. CullTransforms lets the time run to 0.25 but leaves
  // the pose alone, and CullCompletely then stops the time as well.
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.25f);

  NewWith<Camera>().GetTransform().SetPosition({0, 0, -5});
  Quarters(2);
  // Just one of the two steps moves the time, 0.25 + 0.25 = 0.5: the cube has to be seen once
  // before the animator resumes.
  EXPECT_FLOAT_EQ(X(), 0.5f);
}

TEST_F(AnimatorTest, UnscaledTimeRunsWhileTheGameStands) {
  Time::SetTimeScale(0);
  Quarters(1);
  animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Quarters(1);
  EXPECT_FLOAT_EQ(X(), 0.25f);
}

TEST_F(AnimatorTest, UnknownNamesWarnAndABrokenGraphIsRefused) {
  animator.SetFloat("status", 1);
  animator.Play("swim");
  animator.SetLayerWeight(2, 1);
  // One warning each: status is an Int, no state is called swim, and layer 2 is past the last
  // index, 1.
  EXPECT_EQ(warnings.size(), 3u);
  const auto load = [&] {
    Template(R"({"components": [{"type": "Animator", "controller": {"type": "AnimatorGraph",
      "layers": [{"states": [{"name": "a", "transitions": [{"to": "b"}]}]}]}}]})");
  };
  EXPECT_THAT(load, ::testing::ThrowsMessage<Error>(HasSubstr("no state \"b\"")));
}

}  // namespace
}  // namespace Vell
