/*
 * Checks the components that set, copy, keep or reset the parameters of an animator. The fixture
 * builds one controller and provides it under the name "graph", and each test spawns animators
 * that refer to it, adds the helper under test and steps frames. Several tests also change a value
 * afterwards or run a plain animator alongside, to show what the helper does once, each frame or
 * not at all.
 */
#include <fmt/format.h>

#include "actors/Register.h"
#include "actors/animation/AnimatorParameterGroup.h"
#include "actors/animation/AnimatorSynchronizer.h"
#include "core/Register.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// A graph of two looping states of one second, "idle" and "run", on two layers, and some parameters. "idle" resets
/// the trigger "attack" on entry.
constexpr std::string_view graph = R"({"type": "AnimatorGraph",
  "parameters": [["status", "Int"], ["attack", "Trigger"], ["pace", "Float"], ["calm", "Bool"]],
  "layers": [{"states": [
      {"name": "idle", "loop": true, "clip": {"length": 1},
       "behaviours": [{"type": "AnimatorResetBehaviour", "enterResets": ["attack"]}],
       "transitions": [{"to": "run", "when": [["status", "Equals", 1]]}]},
      {"name": "run", "loop": true, "clip": {"length": 1}}]},
    {"name": "Upper", "states": [{"name": "wave", "loop": true, "clip": {"length": 1}},
                                 {"name": "point", "loop": true, "clip": {"length": 1}}]}]})";

class AnimatorHelpersTest : public Testing::ScriptTest {
 protected:
  AnimatorHelpersTest() {
    RegisterCore();
    RegisterActors();
    // A template is built just to take the finished controller from it, so that the animators
    // spawned later can name it instead of repeating its JSON.
    Provide("graph", Template(fmt::format(R"({{"components": [{{"type": "Animator", "controller": {}}}]}})", graph))
                         .RequireComponent<Animator>()
                         .Controller());
  }

  // The extra components follow the Animator entry directly, so they have to begin with a comma.
  Animator& NewAnimator(std::string_view components = "") {
    return Spawn(fmt::format(R"({{"components": [{{"type": "Animator", "controller": "graph"}}{}]}})", components))
        .RequireComponent<Animator>();
  }
};

TEST_F(AnimatorHelpersTest, AParameterGroupWaitsForItsAnimatorAndAppliesItsValuesOnce) {
  // The group refers to its parameters by the hash of their names. Its animator sits on an
  // inactive child, so it is not ready when the group starts.
  GameObject& actor = Spawn(fmt::format(R"({{"children": [{{"name": "Model", "active": false,
      "components": [{{"type": "Animator", "controller": "graph"}}]}}],
    "components": [{{"type": "AnimatorParameterGroup", "animator": "@Model:Animator", "parameters": [
      {{"ID": {}, "ParameterType": "Float", "FloatValue": 2.5}}, {{"ID": {}, "ParameterType": "Int", "IntegerValue": 7}},
      {{"ID": {}, "ParameterType": "Bool", "BooleanValue": true}}]}}]}})",
                                        Animator::Hash("pace"), Animator::Hash("status"), Animator::Hash("calm")));
  // The argument includes inactive children, without which the model would not be found yet.
  auto& animator = *actor.GetComponentInChildren<Animator>(true);
  Step(2);
  EXPECT_EQ(animator.GetInteger("status"), 0);
  animator.GetGameObject().SetActive(true);  // Ready two frames late.
  Step();
  EXPECT_FLOAT_EQ(animator.GetFloat("pace"), 2.5F);
  EXPECT_EQ(animator.GetInteger("status"), 7);
  EXPECT_TRUE(animator.GetBool("calm"));
  // A group that applied its values each frame would bring the 7 back within the next three
  // frames.
  animator.SetInteger("status", 0);
  Step(3);
  EXPECT_EQ(animator.GetInteger("status"), 0);
  EXPECT_EQ(actor.RequireComponent<AnimatorParameterGroup>().GetAnimator(), &animator);
}

TEST_F(AnimatorHelpersTest, ASynchroniserCopiesNamedParametersEveryFrame) {
  Animator& source = NewAnimator();
  Animator& copy = NewAnimator(R"(, {"type": "AnimatorSynchronizer", "booleanParams": ["calm"],
      "integerParams": ["status"], "floatParams": ["pace"]})");
  copy.RequireComponent<AnimatorSynchronizer>().SetSource(&source);
  source.SetBool("calm", true);
  source.SetInteger("status", 1);
  source.SetFloat("pace", 0.5F);
  Step();
  EXPECT_TRUE(copy.GetBool("calm"));
  EXPECT_EQ(copy.GetInteger("status"), 1);
  EXPECT_FLOAT_EQ(copy.GetFloat("pace"), 0.5F);
  // Gives the copy a frame to act on the copied status of 1, which takes its own graph from "idle"
  // to "run".
  Step();
  EXPECT_TRUE(copy.CurrentState(0).IsName("run"));
}

TEST_F(AnimatorHelpersTest, AnAnimatorKeptAcrossADisableRestartsEachLayersStateWithItsParameters) {
  Animator& kept = NewAnimator(R"(, {"type": "PreserveAnimatorOnDisable"})");
  Animator& plain = NewAnimator();
  for (Animator* animator : {&kept, &plain}) {
    animator->SetInteger("status", 1);
    animator->SetFloat("pace", 0.75F);
    // "wave" is the first state of layer 1, so an animator found in "point" later has kept its
    // state and did not merely start afresh.
    animator->Play("point", 1);
  }
  Step(3, 0.25F);
  for (Animator* animator : {&kept, &plain}) {
    animator->GetGameObject().SetActive(false);
    animator->GetGameObject().SetActive(true);
  }
  Step(1, 0.25F);
  EXPECT_TRUE(kept.CurrentState(0).IsName("run"));
  EXPECT_TRUE(kept.CurrentState(1).IsName("point"));
  // The state is kept but its time is not: "point" starts over and gains 0.25 in this frame,
  // instead of going on from where the three earlier frames had brought it.
  EXPECT_NEAR(kept.CurrentState(1).normalizedTime, 0.25F, 1e-5F);
  EXPECT_EQ(kept.GetInteger("status"), 1);
  EXPECT_FLOAT_EQ(kept.GetFloat("pace"), 0.75F);
  // Without the helper, switching the object off and on puts the layer back in its first state and
  // the parameters back to their defaults.
  EXPECT_TRUE(plain.CurrentState(1).IsName("wave"));
  EXPECT_FLOAT_EQ(plain.GetFloat("pace"), 0);
}

TEST_F(AnimatorHelpersTest, EnteringAStateResetsItsTriggers) {
  Animator& animator = NewAnimator();
  animator.SetInteger("status", 1);
  Step();
  // The trigger is set after "idle" was first entered and left, so only entering it a second time
  // can clear it.
  animator.SetTrigger("attack");
  animator.SetInteger("status", 0);
  // The graph has no transition from "run" back to "idle", so the state is played directly. Status
  // is 0 by then, or "idle" would lead straight to "run" again.
  animator.Play("idle", 0);
  Step();
  EXPECT_FALSE(animator.GetBool("attack"));
}

}  // namespace
}  // namespace Halcyra
