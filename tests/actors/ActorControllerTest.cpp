/*
 * Tests how an actor controller plays hurts, projectiles and be-hurt effects, and how its switches
 * reach the triggers beside it. Each test spawns an actor from a JSON text, starts a presentation
 * from C++ or Lua, and steps the game until callbacks, effects or errors can be checked. The
 * fixture counts frames of an eighth of a second, so delays are compared as exact frame numbers.
 * Most tests finish by checking that the pool has no instance still out, since effects and
 * projectiles are borrowed from it.
 */
#include "actors/controller/ActorController.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actors/Register.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/effects/EffectControl.h"
#include "actors/triggers/ActorTriggerEffect.h"
#include "actors/triggers/ActorTriggers.h"
#include "assets/instances/GameObjectPool.h"
#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/object/Layers.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turned directions carry rounding errors, so vectors are compared by distance and not by
// equality.
MATCHER_P(Near, expected, "") { return Vector3::Distance(arg, expected) < 1e-4F; }

/// A quarter-second effect with a quarter second's fade, one without an effect player, and a fast projectile.
const std::map<std::string, std::string> game = {
    {"fx/hit.prefab",
     R"({"name": "Hit", "components": [{"type": "EffectControl", "duration": 0.25, "fadeout": 0.25}]})"},
    {"fx/bare.prefab", R"({"name": "Bare"})"},
    {"fx/arrow.prefab", R"({"name": "Arrow", "components": [{"type": "ProjectileSingle", "speed": 20}]})"},
};

// The shared ground of the tests: the small set of game assets, two anchors and a frame counter.
// The members are initialised before the constructor's body runs, so the hurt point already exists
// when it is placed there.
class ActorControllerTest : public Testing::AssetTest {
 protected:
  static constexpr float tick = 0.125F;  // Exact in binary, so that each wait ends on a frame.

  ActorControllerTest() {
    RegisterActors();
    // The area collider test expects layer 12 for the main role, which is the layer named here.
    Layers::SetName(12, "MainRole");
    InstallGame(game);
    // Seen from the origin, the hurt point is 3 and 4 away along the ground, so the level distance
    // is exactly 5 and the expected direction is (3, 0, 4) / 5.
    hurtPoint.SetPosition({3, 1, 4});
  }

  /// An actor at the origin with these controller fields, and when asked an animator with triggers whose one effect
  /// row plays "fx:hit" at the event "hit".
  ActorController& Actor(std::string_view fields, bool withTriggers = false) {
    // This text goes in as an argument, so its braces stay single; those in the format string
    // below are doubled to come out as one.
    const std::string triggers = withTriggers ? R"(, {"type": "Animator"}, {"type": "ActorTriggers",
            "effects": [{"eventName": "hit", "effectAsset": "fx:hit"}]})"
                                              : "";
    // Without fields there must be no comma after the type, or the JSON would be malformed.
    const std::string comma = fields.empty() ? "" : ", ";
    return Spawn(fmt::format(R"({{"name": "Actor", "components": [{{"type": "ActorController"{}{}}}{}]}})", comma,
                             fields, triggers))
        .RequireComponent<ActorController>();
  }

  /// A hurt row for the action "slash".
  static std::string Hurt(std::string_view row) {
    // The "other" row comes first as a decoy: a lookup that ignored the action would give nine
    // hits. The given text follows "Action", so a row with an "Action" of its own replaces
    // "slash".
    return fmt::format(R"("hurts": [{{"Action": "other", "HitCount": 9}}, {{"Action": "slash", {}}}])", row);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The count goes up before the step, so a call made during the first step notes 1, and 0 is
      // left for calls made at once, before any step.
      ++frame;
      Step(1, tick);
    }
  }

  /// Notes the frame of each call.
  Action Note(std::vector<int>& frames) {
    // The vector is held by reference, so it must outlive every callback that may still come.
    return [this, &frames] { frames.push_back(frame); };
  }

  /// The effects that are out and active.
  static std::vector<EffectControl*> ShownEffects() {
    std::vector<EffectControl*> shown;
    for (const Ref<EffectControl>& effect : AllObjects<EffectControl>()) {
      // Instances that went back to the pool still exist but are inactive, so they are left out.
      if (effect->GetGameObject().ActiveInHierarchy()) shown.push_back(effect.Get());
    }
    return shown;
  }

  /// Waits out every effect, then finds that each instance went back to the pool.
  void ExpectAllFreed() {
    // Sixteen frames are two seconds, well over the half second that the test effect takes to play
    // and fade.
    Frames(16);
    EXPECT_EQ(pool.SpawnCount(), 0);
  }

  Transform& hurtPoint = NewObject("HurtPoint").GetTransform();
  Transform& root = NewObject("Root").GetTransform();
  GameObjectPool& pool = GameObjectPool::Instance();
  int frame = 0;
};

// The first share comes at once, in frame 0, and each wait of 0.25 seconds is two frames, which
// gives 0, 2 and 4. The third interval has no hit after it, so it shows in no frame.
TEST_F(ActorControllerTest, LuaGetsThreeTimedSharesSummingToOne) {
  SetGlobal("actor", Ref(Actor(Hurt(R"("HitCount": 3, "HitInterval": "0.25|0.25|0.5")"))));
  Run(R"(
    shares, frames, frame = {}, {}, 0
    actor:PlayHurt("slash", function(share) shares[#shares + 1] = share; frames[#frames + 1] = frame end))");
  for (int i = 0; i < 8; ++i) {
    // Lua has its own copy of the counter, set ahead of the step to the number that Frames is
    // about to reach.
    SetGlobal("frame", frame + 1);
    Frames(1);
  }
  EXPECT_EQ(Eval<std::string>("table.concat(frames, ' ')"), "0 2 4");
  EXPECT_NEAR(Eval<float>("shares[1] + shares[2] + shares[3]"), 1, 1e-6F);
  for (int i = 1; i <= 3; ++i) {
    const auto share = Eval<float>(fmt::format("shares[{}]", i));
    // Three weights from 10 to 98, each divided by their sum, give these limits: 10 / (10 + 98 +
    // 98) at the least and 98 / (98 + 10 + 10) at the most.
    EXPECT_GE(share, 10.0F / 206);
    EXPECT_LE(share, 98.0F / 118);
  }
}

// With no hits to split, or no row for the action, the whole damage comes as one share of exactly
// 1 in frame 0. In the last case the hits come in frames 0, 2, 3 and 4: 0.25 seconds take two
// frames, and a wait of no time still takes one.
TEST_F(ActorControllerTest, HurtsWithNothingToSplitOrBadIntervalsStillAnswerEveryHit) {
  struct Case {
    const char* row;
    std::vector<float> shares;  ///< Negative: any share of a split.
    std::vector<int> frames;
  };
  const Case cases[] = {
      {R"("HitCount": 0, "HitInterval": "1")", {1}, {0}},
      {R"("Action": "kick", "HitCount": 2)", {1}, {0}},  // The row now answers another action.
      // A missing or unreadable interval waits no time, and a comma is no decimal point.
      {R"("HitCount": 4, "HitInterval": "0.25|x|0,5")", {-1, -1, -1, -1}, {0, 2, 3, 4}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.row);
    std::vector<float> shares;
    std::vector<int> frames;
    Actor(Hurt(test.row)).PlayHurt("slash", [&](float share) {
      shares.push_back(share);
      frames.push_back(frame);
    });
    Frames(8);
    EXPECT_EQ(frames, test.frames);
    ASSERT_EQ(shares.size(), test.shares.size());
    for (size_t i = 0; i < shares.size(); ++i) {
      // Split shares vary, so for a negative entry only the number and the frames of the hits are
      // checked.
      if (test.shares[i] >= 0) {
        EXPECT_EQ(shares[i], test.shares[i]);
      }
    }
    // The next row's frames count from 0 again.
    frame = 0;
  }
  // This actor has no hurt rows at all, so a null callback is refused even when there is nothing
  // to play.
  SetGlobal("actor", Ref(Actor("")));
  EXPECT_THAT(ErrorOf("actor:PlayHurt('slash', nil)"), HasSubstr("perHit must not be null"));
  EXPECT_THAT(ErrorOf("actor:PlayHurtShow('slash', nil, nil, nil)"), HasSubstr("perHit must not be null"));
}

TEST_F(ActorControllerTest, HitEffectsSpawnShowAtTheHurtPointFacingAwayAndGoBackToThePool) {
  ActorController& actor = Actor(Hurt(R"("HurtEffect": "fx:hit", "HurtPosition": "HurtPoint",
      "HurtRotation": "HitDirection", "HitCount": 2, "HitInterval": "0.25|0.25", "HitEffect": "fx:hit")"));
  std::vector<int> hits;
  actor.PlayHurtShow("slash", &root, &hurtPoint, Note(hits));
  // Effects are gathered over all the steps, each instance once, because an early one may have
  // ended before the last hit.
  std::vector<EffectControl*> shown;
  EXPECT_TRUE(StepUntil([&] {
    for (EffectControl* effect : ShownEffects()) {
      if (std::ranges::find(shown, effect) == shown.end()) shown.push_back(effect);
    }
    return hits.size() == 2;
  }));
  ASSERT_EQ(shown.size(), 3);  // The hurt effect and two hits.
  for (EffectControl* effect : shown) {
    EXPECT_THAT(effect->GetTransform().Position(), Near(Vector3(3, 1, 4)));
    // Forward points from the root at the origin towards the hurt point, with the height
    // difference left out.
    EXPECT_THAT(effect->GetTransform().Forward(), Near(Vector3(3, 0, 4) / 5));
  }
  ExpectAllFreed();
}

// Whatever becomes of the effects, all three hits must still arrive. The rows cover an effect
// without its player, an asset that cannot be found, and an anchor or root destroyed after the
// first hit; each row also states how many errors may be logged.
TEST_F(ActorControllerTest, HitsGoOnWhenTheirEffectCannotBeShown) {
  struct Case {
    const char* row;
    std::function<void(Transform& root, Transform& hurtPoint)> midway;
    int errors;
  };
  const Case cases[] = {
      {R"("HitEffect": "fx:bare")", nullptr, 0},
      {R"("HitEffect": "fx:absent", "HurtEffect": "fx:absent")", nullptr, 3},
      {R"("HitEffect": "fx:hit", "HurtEffect": "fx:bare")", nullptr, 0},
      // The anchor goes while the series runs.
      {R"("HitEffect": "fx:hit", "HurtEffect": "fx:hit", "HurtPosition": "HurtPoint")",
       [](Transform&, Transform& point) { DestroyImmediate(Ref(point.GetGameObject())); }, 0},
      {R"("HitEffect": "fx:hit")", [](Transform& anchor, Transform&) { DestroyImmediate(Ref(anchor)); }, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.row);
    // Each case gets its own anchors, since a case may destroy them.
    Transform& anchor = NewObject("Anchor").GetTransform();
    Transform& point = NewObject("Point").GetTransform();
    std::vector<int> hits;
    frame = 0;
    Actor(Hurt(fmt::format(R"({}, "HitCount": 3, "HitInterval": "0.25|0.25|0.25")", test.row)))
        .PlayHurtShow("slash", &anchor, &point, Note(hits));
    if (test.midway) {
      // The change is made between the first hit and the second, while later effects have still to
      // be placed.
      EXPECT_TRUE(StepUntil([&] { return hits.size() == 1; }));
      test.midway(anchor, point);
    }
    EXPECT_TRUE(StepUntil([&] { return hits.size() == 3; }));
    ExpectAllFreed();
    // The errors are taken inside the loop, so each row answers for its own: the row after the one
    // with three expects none.
    EXPECT_EQ(TakeErrors().size(), test.errors);
  }
}

// All four kinds of presentation are started and the actor is destroyed before a single step, so
// their spawns and waits are still pending. None may call back later, and any instance that was
// spawned must return to the pool.
TEST_F(ActorControllerTest, ADestroyedControllerEndsItsPresentationsWithoutCallbacksOrLeaks) {
  ActorController& actor = Actor(Hurt(R"("HurtEffect": "fx:hit", "HitCount": 3, "HitInterval": "0.25|0.25|0.25",
      "HitEffect": "fx:hit")") + R"(, "projectiles": [{"Action": "slash", "Projectile": "fx:arrow"}])");
  actor.beHurtEffecct = AssetID("fx", "hit");
  std::vector<int> hits;
  std::vector<float> shares;
  std::vector<int> arrows;
  actor.PlayHurtShow("slash", &root, &hurtPoint, Note(hits));
  actor.PlayHurt("slash", [&](float share) { shares.push_back(share); });
  actor.PlayProjectile("slash", &root, &hurtPoint, Note(arrows));
  actor.PlayBeHurt();
  Destroy(Ref(actor.GetGameObject()));
  // Twenty frames are 2.5 seconds, more than the whole hurt series would take.
  Frames(20);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(shares.size(), 1);  // The first share comes at once.
  EXPECT_TRUE(arrows.empty());
  ExpectAllFreed();
  EXPECT_TRUE(ShownEffects().empty());
}

// The first "shoot" row has an empty asset name and must be passed over in favour of the second,
// which has the arrow. The "bad" and "lost" rows are for the failing launches further down.
TEST_F(ActorControllerTest, AProjectileFliesToTheHurtPointHitsOnceAndIsFreed) {
  ActorController& actor = Actor(R"("projectiles": [
      {"Action": "shoot", "Projectile": {"bundleName": "fx", "assetName": ""}},
      {"Action": "shoot", "Projectile": "fx:arrow"}, {"Action": "bad", "Projectile": "fx:bare"},
      {"Action": "lost", "Projectile": "fx:absent"}])");
  // The arrow is expected to take on the actor's scale.
  actor.GetTransform().SetLocalScale({2, 2, 2});
  std::vector<int> hits;
  actor.PlayProjectile("shoot", &root, &hurtPoint, Note(hits));
  ASSERT_TRUE(StepUntil([&] { return GameObject::Find("Arrow(Clone)") != nullptr; }));
  // The reference is kept so that the same arrow can be checked after it has gone inactive.
  const Ref<GameObject> arrow = GameObject::Find("Arrow(Clone)");
  EXPECT_EQ(arrow->GetTransform().LocalScale(), Vector3(2, 2, 2));
  EXPECT_TRUE(StepUntil([&] { return !hits.empty(); }));
  // Two more frames give a second hit the chance to show itself.
  Frames(2);
  EXPECT_EQ(hits.size(), 1);
  EXPECT_FALSE(arrow->ActiveInHierarchy());  // Back in the pool.

  // No row, a projectile without its component, one that cannot spawn: each still hits once.
  for (const char* action : {"missing", "bad", "lost"}) {
    actor.PlayProjectile(action, nullptr, &hurtPoint, Note(hits));
    // The same launch without a callback must work too. It also doubles the errors, which is why
    // two of each text are expected.
    actor.PlayProjectile(action, nullptr, &hurtPoint, nullptr);
  }
  // One hit is the arrow's and one comes from the action without a row; the two failing launches
  // answer only after some steps, which makes 4.
  EXPECT_EQ(hits.size(), 2);  // Without a row, at once.
  EXPECT_TRUE(StepUntil([&] { return hits.size() == 4; }));
  // The pool's own error once, then its text for each launch that failed.
  const std::string bare = "The projectile fx: bare has no Projectile component.";
  const std::string lost = "This asset: fx: absent is not a GameObject";
  EXPECT_THAT(TakeErrors(), ::testing::UnorderedElementsAre(
                                bare, bare, "This asset: fx: absent.prefab is not a GameObject", lost, lost));
  ExpectAllFreed();
}

// The first eight frames pass with time stopped and must not count towards the wait. Half a second
// is then four more frames, so the hit falls in frame 12. No arrow may be spawned at all.
TEST_F(ActorControllerTest, WithEffectsSwitchedOffAProjectileHitsAfterHalfASecondOfGameTime) {
  ActorController& actor = Actor(R"("projectiles": [{"Action": "shoot", "Projectile": "fx:arrow"}])", true);
  actor.EnableEffect(false);
  std::vector<int> hits;
  actor.PlayProjectile("shoot", &root, &hurtPoint, Note(hits));
  Time::SetTimeScale(0);
  Frames(8);
  EXPECT_TRUE(hits.empty());
  Time::SetTimeScale(1);
  Frames(8);
  EXPECT_THAT(hits, ElementsAre(12));
  EXPECT_EQ(pool.SpawnCount(), 0);
  EXPECT_FALSE(GameObject::Find("Arrow(Clone)"));
}

// The effect is started through the animator's event first, so that the switches and the stop act
// on one that is already playing.
TEST_F(ActorControllerTest, SwitchesStopsAndTheTargetReachTheTriggers) {
  ActorController& actor = Actor("", true);
  ActorTriggers& triggers = actor.RequireComponent<ActorTriggers>();
  triggers.GetGameObject().RequireComponent<AnimatorEventDispatcher>().DispatchEvent("hit", "", {});
  const ActorTriggerEffect& row = *triggers.Effects().at(0);
  // The effect arrives some steps after the event, so the row is watched until it has one.
  ASSERT_TRUE(StepUntil([&] { return !row.Effects().empty(); }));
  SetGlobal("actor", Ref(actor));
  SetGlobal("point", Ref(hurtPoint));
  // The six switches are called by names put together in Lua, which also shows that each is
  // registered under its name.
  Run(R"(
    for _, kind in ipairs({"Effect", "Halt", "CameraShake", "CameraFOV", "SceneFade", "Footsteps"}) do
      actor["Enable" .. kind](actor, false)
    end
    actor:StopEffects(); actor.Target = point; actor:Blink())");
  EXPECT_FALSE(triggers.EnableEffect() || triggers.EnableHalt() || triggers.EnableCameraShake() ||
               triggers.EnableCameraFOV() || triggers.EnableSceneFade() || triggers.EnableFootsteps());
  EXPECT_FALSE(row.Enabled());
  // No step has run since the stop, so the effect is caught at the start of its fade.
  EXPECT_EQ(row.Effects().at(0)->State(), EffectControl::PlayState::Fadeouting);
  EXPECT_EQ(triggers.Target(), &hurtPoint);
  EXPECT_EQ(actor.Target(), &hurtPoint);
  // Switching one back on shows that the value is passed along and not just a fixed false.
  actor.EnableHalt(true);
  EXPECT_TRUE(triggers.EnableHalt());
  ExpectAllFreed();

  // Without triggers the switches do nothing, and the effects count as switched on.
  ActorController& alone = Actor(R"("projectiles": [{"Action": "shoot", "Projectile": "fx:arrow"}])");
  alone.EnableEffect(false);
  alone.StopEffects();
  alone.SetTarget(&hurtPoint);
  alone.PlayProjectile("shoot", nullptr, &hurtPoint, nullptr);
  // The arrow appears although the effects were switched off: with no triggers to hold the switch,
  // the launch goes the normal way.
  EXPECT_TRUE(StepUntil([&] { return GameObject::Find("Arrow(Clone)") != nullptr; }));
}

TEST_F(ActorControllerTest, TheMainRoleFlagMovesTheAreaColliderBetweenLayers) {
  Spawn(R"({"name": "Actor", "components": [{"type": "ActorController", "areaCollider": "@Area:BoxCollider"}],
      "children": [{"name": "Area", "layer": 12, "components": [{"type": "BoxCollider"}]}]})");
  ActorController& actor = GameObject::Find("Actor")->RequireComponent<ActorController>();
  GameObject& area = *GameObject::Find("Actor/Area");
  SetGlobal("actor", Ref(actor));
  // The area starts on layer 12, so the very first false has to move it to 0. The second false
  // finds it there already, and true takes it back to 12.
  for (const auto& [value, layer] : {std::pair(false, 0), {false, 0}, {true, 12}}) {
    Run(fmt::format("actor.IsMainRole = {}", value));
    EXPECT_EQ(Eval<bool>("actor.IsMainRole"), value);
    EXPECT_EQ(area.Layer(), layer);
    area.SetLayer(5);  // The same value again changes nothing.
    Run(fmt::format("actor.IsMainRole = {}", value));
    EXPECT_EQ(area.Layer(), 5);
    // The layer is put back so that the marker 5 does not carry over into the next round.
    area.SetLayer(layer);
  }
}

// Each round first plays without an effect set, which must show nothing, and then with one;
// finding exactly one effect proves both.
TEST_F(ActorControllerTest, TheBeHurtEffectPlaysAtItsAnchorOrOnItAndGoesBack) {
  for (const bool attach : {false, true}) {
    SCOPED_TRACE(attach);
    ActorController& actor = Actor("");
    SetGlobal("actor", Ref(actor));
    SetGlobal("anchor", Ref(hurtPoint));
    Run(fmt::format(R"(actor.beHurtPosition = anchor; actor.beHurtAttach = {}; actor:PlayBeHurt()
        actor.beHurtEffecct = AssetID.Parse("fx:hit"); actor:PlayBeHurt())",
                    attach));
    ASSERT_TRUE(StepUntil([&] { return !ShownEffects().empty(); }));
    ASSERT_EQ(ShownEffects().size(), 1);
    EffectControl* effect = ShownEffects().front();
    EXPECT_EQ(effect->State(), EffectControl::PlayState::Playing);
    EXPECT_THAT(effect->GetTransform().Position(), Near(hurtPoint.Position()));
    // The position is the same in both rounds, so only the parent tells an attached effect from
    // one placed in the world.
    EXPECT_EQ(effect->GetTransform().Parent(), attach ? &hurtPoint : nullptr);
    ExpectAllFreed();
  }
  // Without an effect player the instance goes back at once; with the actor gone before the spawn, it never comes.
  ActorController& actor = Actor(R"("beHurtEffecct": "fx:bare")");
  actor.PlayBeHurt();
  EXPECT_TRUE(StepUntil([&] {
    return std::ranges::any_of(AllObjects<GameObject>(), [](const Ref<GameObject>& object) {
      // An inactive clone shows that the instance was really spawned and then given back, which a
      // spawn count of 0 alone would not.
      return object->Name() == "Bare(Clone)" && !object->ActiveInHierarchy();
    });
  }));
  EXPECT_EQ(pool.SpawnCount(), 0);
  actor.PlayBeHurt();
  // The actor goes before any step, while the spawn is still pending.
  Destroy(Ref(actor.GetGameObject()));
  ExpectAllFreed();
}

}  // namespace
}  // namespace Halcyra
