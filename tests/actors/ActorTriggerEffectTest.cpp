/*
 * Raises animator events on an actor with one effect row and follows the effect from the pool and
 * back. An event goes through the actor's dispatcher to ActorTriggers, whose row loads the prefab
 * and spawns it some frames later, so the tests step the game before they look. A run should end
 * with the row's list empty and the pool's spawn count at 0, whether the effect played out, was
 * stopped, failed to load or lost its actor.
 */
#include "actors/triggers/ActorTriggerEffect.h"

#include <fmt/format.h>

#include "actors/Register.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/effects/EffectControl.h"
#include "actors/triggers/ActorTriggers.h"
#include "assets/instances/GameObjectPool.h"
#include "core/Register.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ActorTriggerEffectTest : public Testing::AssetTest {
 protected:
  ActorTriggerEffectTest() {
    RegisterCore();
    RegisterActors();
    // The spark has no fade-out, so it is done soon after its time is up or it is stopped. The
    // other prefab has no EffectControl on purpose, for the case that warns about it.
    InstallGame({{"fx/spark.prefab", R"({"components": [{"type": "EffectControl", "duration": 0.5, "fadeout": 0}]})"},
                 {"fx/bare.prefab", R"({"children": [{"name": "Glow"}]})"}});
  }

  /// An actor at (1, 0, 0) with one effect row for "hit" and the fields given; "stop" stops it.
  ActorTriggers& NewActor(std::string_view fields) {
    // The fields are pasted in at the end of the row, so they must be bare JSON pairs without a
    // trailing comma. Doubled braces come out of the format as single ones.
    GameObject& actor = Spawn(fmt::format(R"({{"position": [1, 0, 0], "components": [{{"type": "Animator"}},
      {{"type": "ActorTriggers", "effects": [{{"eventName": "hit", "stopEvent": "stop", {}}}]}}]}})",
                                          fields));
    return actor.RequireComponent<ActorTriggers>();
  }

  // The speed travels in the animator state, from which a spawned effect takes its playback speed.
  static void Raise(ActorTriggers& actor, const char* name, float speed = 1) {
    AnimatorStateInfo state;
    state.speedMultiplier = speed;
    actor.GetGameObject().RequireComponent<AnimatorEventDispatcher>().DispatchEvent(name, "", state);
  }

  static const ActorTriggerEffect& Row(const ActorTriggers& actor) { return *actor.Effects().at(0); }

  GameObjectPool& pool = GameObjectPool::Instance();
};

TEST_F(ActorTriggerEffectTest, AnEventPlaysAPooledEffectAtTheTargetAtTheStateSpeedAndFreesItWhenDone) {
  ActorTriggers& hero = NewActor(R"("effectAsset": "fx:spark", "playAtTarget": true)");
  Transform& foe = NewObject("Foe").GetTransform();
  // The foe stands away from the actor's (1, 0, 0), so the position shows that the effect went to
  // the target.
  foe.SetPosition({5, 0, 2});
  hero.SetTarget(&foe);
  Raise(hero, "hit", 2);
  ASSERT_TRUE(StepUntil([&] { return !Row(hero).Effects().empty(); }));
  EffectControl& effect = *Row(hero).Effects().at(0);
  EXPECT_EQ(effect.GetTransform().Position(), Vector3(5, 0, 2));
  EXPECT_EQ(effect.PlaybackSpeed(), 2);
  EXPECT_EQ(effect.GetGameObject().Layer(), hero.GetGameObject().Layer());
  ASSERT_TRUE(StepUntil([&] { return Row(hero).Effects().empty(); }));
  EXPECT_EQ(pool.SpawnCount(), 0);
}

TEST_F(ActorTriggerEffectTest, TheStopEventStopsItsEffectsEvenWhileEffectsAreSwitchedOff) {
  ActorTriggers& hero = NewActor(R"("effectAsset": "fx:spark", "isAttach": true)");
  Raise(hero, "hit");
  ASSERT_TRUE(StepUntil([&] { return !Row(hero).Effects().empty(); }));
  EffectControl& effect = *Row(hero).Effects().at(0);
  EXPECT_EQ(effect.GetTransform().Parent(), &hero.GetTransform());
  // Switching effects off leaves the running one alone, and its stop event still has to reach it.
  hero.SetEnableEffect(false);
  Raise(hero, "stop");
  // Even with a fade-out of 0 the effect is fading right after the event. It leaves the row's list
  // during a later step.
  EXPECT_EQ(effect.State(), EffectControl::PlayState::Fadeouting);
  ASSERT_TRUE(StepUntil([&] { return Row(hero).Effects().empty(); }));
  EXPECT_EQ(pool.SpawnCount(), 0);
}

TEST_F(ActorTriggerEffectTest, FailedOrPointlessSpawnsWarnAsTheyShouldAndLeaveNothingOut) {
  struct Case {
    const char* fields;
    const char* warning;  ///< Empty for none.
  };
  const Case cases[] = {
      {R"("effectAsset": "")", "Missing effect trigger's prefab."},
      {R"("effectAsset": "fx:bare")", "The prefab fx: bare does not has EffectControl."},
      {R"("effectAsset": "fx:missing")", "Load prefab fx: missing failed: "},
      // Its target is gone: nothing plays and nothing is said.
      {R"("effectAsset": "fx:spark", "playAtTarget": true)", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fields);
    // A new actor has no target until SetTarget is called, which is what the last case relies on.
    ActorTriggers& hero = NewActor(test.fields);
    Raise(hero, "hit");
    Step(10);
    EXPECT_THAT(Row(hero).Effects(), IsEmpty());
    EXPECT_EQ(pool.SpawnCount(), 0);
    if (*test.warning) {
      ASSERT_FALSE(warnings.empty());
      EXPECT_THAT(warnings.back(), HasSubstr(test.warning));
    }
    // Emptied after each case, so the last warning belongs to the case being checked.
    warnings.clear();
    TakeErrors();
  }
}

TEST_F(ActorTriggerEffectTest, AnActorDestroyedWhileItsEffectLoadsGetsNoEffectAndLeaksNone) {
  ActorTriggers& hero = NewActor(R"("effectAsset": "fx:spark")");
  Raise(hero, "hit");
  // The actor goes at once, with no frame in between, so the load is still running. From here on
  // `hero` is dangling and only the pool may be asked.
  DestroyImmediate(Ref(hero.GetGameObject()));
  Step(10);
  EXPECT_EQ(pool.SpawnCount(), 0);
}

}  // namespace
}  // namespace Halcyra
