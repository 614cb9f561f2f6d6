/*
 * Drives tweens and an animator from Lua and checks the outcome after fixed time steps, so the
 * expected values follow from arithmetic rather than from the clock.
 */
#include "support/lua/ScriptTest.h"

namespace {

using AnimationScriptTest = Testing::ScriptTest;

TEST_F(AnimationScriptTest, ScriptsChainTweensOfNumbersAndTransforms) {
  SetGlobal("transform", Vell::Ref(NewObject().GetTransform()));
  Run(R"(
    transform:TweenScale({3, 3, 3}, 1):SetEase(Vell.Ease.Linear):SetLoops(2, Vell.LoopKind.Yoyo)
    Vell.Tweens.Between(0, 100, 0.5, function(value) count = value end):OnComplete(function() done = true end))");
  // Two steps of 0.25 s reach half of the first one-second loop, so the scale is 1 + (3 - 1) * 0.5
  // = 2, while the half-second tween has just completed.
  Step(2, 0.25F);
  EXPECT_EQ(Eval<float>("transform.LocalScale.x"), 2);
  EXPECT_TRUE(Eval<bool>("done and count == 100"));
}

TEST_F(AnimationScriptTest, ScriptsSteerAnAnimatorByNameOrHashAndHearItsEvents) {
  // The emission rate of 0 leaves the clip's event as the only source of particles.
  SetGlobal("actor", Vell::Ref(Spawn(R"({"components": [{"type": "ParticleSystem", "rate": 0},
    {"type": "Animator", "controller": {"type": "AnimatorGraph", "parameters": [["status", "Int"]], "layers": [{
      "states": [{"name": "idle"}, {"name": "cast", "clip": {"length": 1, "events": [[0.1, "sparks", "3"]]}}]}]}}]})")));
  Run(R"(
    animator, particles = actor:GetComponent(Vell.Animator), actor:GetComponent(Vell.ParticleSystem)
    animator.ClipEvents:AddListener(function(event) particles:Emit(tonumber(event.Parameter)) end)
    animator:SetInteger(Vell.Animator.Hash("status"), 7)
    animator:Play("cast"))");
  // One step of 0.25 s passes the event at 0.1 s, whose text parameter "3" becomes the number of
  // particles.
  Step(1, 0.25F);
  EXPECT_EQ(Eval<int>("animator:GetInteger('status')"), 7);
  EXPECT_TRUE(Eval<bool>("animator:CurrentState(0):IsName('cast')"));
  EXPECT_EQ(Eval<int>("particles.ParticleCount"), 3);
}

}  // namespace
