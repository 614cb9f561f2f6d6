/*
 * Plays projectiles, hurt shows, hurt shares and fades from a table of cases and counts how often
 * their callbacks answer, both undisturbed and when the target or the running object goes away
 * midway. Each case spawns its actor from the pool, starts the presentation, steps two frames,
 * makes the cut and then steps until everything must be over. Callbacks only raise counters in the
 * case's Stage. Every run also ends with a check that no pooled instance is still out.
 */
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "actors/Register.h"
#include "actors/controller/ActorController.h"
#include "actors/effects/EffectControl.h"
#include "actors/projectiles/ProjectileMulitiply.h"
#include "actors/projectiles/ProjectileSingle.h"
#include "actors/render/ActorFadeout.h"
#include "actors/render/ActorRender.h"
#include "assets/instances/GameObjectPool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Transform.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// A quarter-second effect, one without an effect player, and a fast projectile.
const std::map<std::string, std::string> game = {
    {"fx/hit.prefab",
     R"({"name": "Hit", "components": [{"type": "EffectControl", "duration": 0.25, "fadeout": 0.25}]})"},
    {"fx/bare.prefab", R"({"name": "Bare"})"},
    {"fx/arrow.prefab", R"({"name": "Arrow", "components": [{"type": "ProjectileSingle", "speed": 8}]})"},
};

/// What breaks while a presentation runs, two frames after it began.
enum class Cut {
  Nothing,
  Target,  ///< The target, hurt point or anchor is destroyed.
  Actor,   ///< The object that runs the presentation is destroyed.
  Pooled,  ///< That object goes back to the pool.
};

/// How often each callback of one call was answered.
struct Calls {
  int first = 0;   ///< `hited`, `perHit` or the fade's callback.
  int second = 0;  ///< `complete`, for projectiles.
  bool operator==(const Calls&) const = default;
};

// Both actions capture `this`, so a Stage must neither move nor end before the last callback has
// run. Run keeps it as a local through all its steps for that reason.
struct Stage {
  GameObject* actor = nullptr;
  Transform* target = nullptr;
  Calls calls;
  Action First() {
    return [this] { ++calls.first; };
  }
  Action Second() {
    return [this] { ++calls.second; };
  }
};

// `start` runs once, right after the actor and target exist. `cut` is applied two frames later,
// and `expected` is compared when Run has returned.
struct Case {
  std::string name;
  std::string actor;  ///< The template of the object that runs the presentation.
  std::function<void(Stage&)> start;
  Cut cut;
  Calls expected;
};

class PresentationCallbackTest : public Testing::AssetTest {
 protected:
  // An eighth has an exact binary form, so frame times add up without rounding: 0.25 s is exactly
  // two frames.
  static constexpr float tick = 0.125F;

  PresentationCallbackTest() {
    RegisterActors();
    Layers::SetName(12, "MainRole");
    InstallGame(game);
    // The name leads to the template's EffectControl, not to its object; the `effectPrefab` and
    // `hitEffect` fields below refer to it by this name.
    Provide("spark", Ref<Object>(&Template(R"({"name": "Spark", "components": [
        {"type": "EffectControl", "duration": 0.25, "fadeout": 0.25}]})")
                                      .RequireComponent<EffectControl>()));
  }

  /// Runs one case from start to well past its end.
  Calls Run(const Case& test) {
    // Adds the case's name to failures raised inside this function. The trace ends on return, so
    // the caller's checks print the name themselves.
    SCOPED_TRACE(test.name);
    Stage stage;
    // The actor comes from the pool so that the Pooled cut can give it back, and so that it counts
    // in the check at the end.
    const Ref<GameObject> actor = GameObjectPool::Instance().Spawn(&Template(test.actor));
    stage.actor = actor.Get();
    Ref<GameObject> target = &NewObject("Target");
    target->GetTransform().SetPosition({0, 1, 3});
    stage.target = &target->GetTransform();
    test.start(stage);
    // Two frames are 0.25 s, which leaves the longer presentations in mid-course when the cut
    // comes.
    Step(2, tick);
    switch (test.cut) {
      case Cut::Nothing:
        break;
      case Cut::Target:
        Destroy(target);
        break;
      case Cut::Actor:
        Destroy(actor);
        break;
      case Cut::Pooled:
        GameObjectPool::Instance().Free(actor);
        break;
    }
    // Forty frames are 5 s, well beyond the longest case here, so a callback that comes late or
    // twice is still counted.
    Step(40, tick);
    // A pooled actor was freed by the cut and must not be freed again. A destroyed one makes the
    // reference test false and is skipped too.
    if (test.cut != Cut::Pooled && actor) GameObjectPool::Instance().Free(actor);
    Step(8, tick);
    // The count covers effects and projectiles that the presentation spawned as well as the actor.
    // In the Actor cut the instance was destroyed and never freed, and the count must still come
    // back to 0.
    EXPECT_EQ(GameObjectPool::Instance().SpawnCount(), 0) << "an instance stays out";
    // Removes the target unless the cut already did, so that it does not stay on into the next
    // case.
    if (target) Destroy(target);
    return stage.calls;
  }
};

// The fields follow a comma, so they must be at least one JSON member, without braces around them.
std::string Controller(std::string_view fields) {
  return std::string(R"({"name": "Actor", "components": [{"type": "ActorController", )") + std::string(fields) + "}]}";
}

// The three rows cover a projectile that works, one whose prefab has no projectile component, and
// one whose prefab has no entry in `game`.
const std::string shooter = Controller(R"("projectiles": [{"Action": "shoot", "Projectile": "fx:arrow"},
                                  {"Action": "bare", "Projectile": "fx:bare"},
                                  {"Action": "lost", "Projectile": "fx:absent"}])");
// The "slash" row has an interval for each of its three hits, separated by bars. The "broken" row
// has two hits, no intervals, and effects that cannot play; both hits must still be answered.
const std::string hurt = Controller(R"("hurts": [{"Action": "slash", "HurtEffect": "fx:hit", "HurtPosition": 1,
    "HitCount": 3, "HitInterval": "0.25|0.25|0.25", "HitEffect": "fx:hit"},
    {"Action": "broken", "HurtEffect": "fx:bare", "HurtPosition": 1, "HitCount": 2, "HitEffect": "fx:absent"}])");
// At a launch speed of 2 the flight to the target, about 3.2 units off, is still under way after
// two frames, so the Target cut catches it in the air.
const std::string single = R"({"name": "Single", "components": [{"type": "ProjectileSingle", "speed": 2}]})";
// The second flight starts only after 0.5 s. When the target goes at 0.25 s, one flight is in the
// air and the other still waits, and both must come to an end for the completion to be answered.
const std::string multiple = R"({"name": "Multiple", "components": [{"type": "ProjectileMulitiply",
    "projectileObjects": [
      {"effectPrefab": "spark", "speedBase": 2, "speedMultiplier": 0, "hitEffect": "spark"},
      {"effectPrefab": "spark", "delay": 0.5, "speedBase": 2, "speedMultiplier": 0}]}]})";
const std::string noFlights = R"({"name": "Empty", "components": [{"type": "ProjectileMulitiply"}]})";
const std::string render = R"({"name": "Look", "components": [{"type": "ActorRender"}]})";
const std::string fadeout = R"({"name": "Fader", "components": [{"type": "ActorFadeout"}]})";

// Only the hit is passed on this way, so the second counter stays 0 in all controller cases.
void Shoot(Stage& stage, const char* action) {
  stage.actor->RequireComponent<ActorController>().PlayProjectile(action, nullptr, stage.target, stage.First());
}

void HurtShow(Stage& stage, const char* action) {
  stage.actor->RequireComponent<ActorController>().PlayHurtShow(action, nullptr, stage.target, stage.First());
}

// The callback receives a number with each share. Only the calls are counted, not their values.
void Shares(Stage& stage, const char* action) {
  stage.actor->RequireComponent<ActorController>().PlayHurt(action, [&stage](float) { ++stage.calls.first; });
}

// Both projectile kinds take the same arguments, so one template serves them and its instances can
// stand in the table directly.
template <class Kind>
void Fly(Stage& stage) {
  stage.actor->RequireComponent<Kind>().Play(Vector3::One, stage.target, 0, stage.First(), stage.Second());
}

void Fade(Stage& stage, bool in, float time) {
  stage.actor->RequireComponent<ActorRender>().PlayFadeEffect(in, time, stage.First());
}

TEST_F(PresentationCallbackTest, EveryPresentationAnswersItsCallbacksOnceHoweverItIsCut) {
  // Frames count from the start, and the cut falls after frame 2. A hurt show with hits at 1, 3
  // and 5 therefore answers once if its actor goes, while shares at 0, 2 and 4 answer twice.
  const Case cases[] = {
      // A projectile hits once. Once launched it flies on its own, so it still hits when its launcher goes.
      {"projectile", shooter, [](Stage& s) { Shoot(s, "shoot"); }, Cut::Nothing, {1, 0}},
      {"projectile without a row", shooter, [](Stage& s) { Shoot(s, "none"); }, Cut::Nothing, {1, 0}},
      {"projectile without its component", shooter, [](Stage& s) { Shoot(s, "bare"); }, Cut::Nothing, {1, 0}},
      {"projectile that cannot spawn", shooter, [](Stage& s) { Shoot(s, "lost"); }, Cut::Nothing, {1, 0}},
      {"projectile whose target goes", shooter, [](Stage& s) { Shoot(s, "shoot"); }, Cut::Target, {1, 0}},
      {"projectile whose launcher goes", shooter, [](Stage& s) { Shoot(s, "shoot"); }, Cut::Actor, {1, 0}},
      {"projectile whose launcher is pooled", shooter, [](Stage& s) { Shoot(s, "shoot"); }, Cut::Pooled, {1, 0}},
      // Each hit waits a frame for its effect, then 0.25 s: hits come at frames 1, 3 and 5. A controller that goes
      // ends its series without further calls.
      {"hurt show", hurt, [](Stage& s) { HurtShow(s, "slash"); }, Cut::Nothing, {3, 0}},
      {"hurt show without a row", hurt, [](Stage& s) { HurtShow(s, "none"); }, Cut::Nothing, {1, 0}},
      {"hurt show with broken effects", hurt, [](Stage& s) { HurtShow(s, "broken"); }, Cut::Nothing, {2, 0}},
      {"hurt show whose hurt point goes", hurt, [](Stage& s) { HurtShow(s, "slash"); }, Cut::Target, {3, 0}},
      {"hurt show whose actor goes", hurt, [](Stage& s) { HurtShow(s, "slash"); }, Cut::Actor, {1, 0}},
      // Shares come at frames 0, 2 and 4.
      {"hurt shares", hurt, [](Stage& s) { Shares(s, "slash"); }, Cut::Nothing, {3, 0}},
      {"hurt shares without a row", hurt, [](Stage& s) { Shares(s, "none"); }, Cut::Nothing, {1, 0}},
      {"hurt shares whose actor goes", hurt, [](Stage& s) { Shares(s, "slash"); }, Cut::Actor, {2, 0}},
      // Projectiles by themselves: the hit, then the completion.
      {"single flight", single, Fly<ProjectileSingle>, Cut::Nothing, {1, 1}},
      {"single flight whose target goes", single, Fly<ProjectileSingle>, Cut::Target, {1, 1}},
      {"several flights", multiple, Fly<ProjectileMulitiply>, Cut::Nothing, {1, 1}},
      {"several flights whose target goes", multiple, Fly<ProjectileMulitiply>, Cut::Target, {1, 1}},
      {"no flights", noFlights, Fly<ProjectileMulitiply>, Cut::Nothing, {1, 1}},
      // Fades call back at their end, also with nothing to fade or no time; a stop drops the callback.
      {"fade without a render list", render, [](Stage& s) { Fade(s, false, 0.5F); }, Cut::Nothing, {1, 0}},
      {"fade of no time", render, [](Stage& s) { Fade(s, true, 0); }, Cut::Nothing, {1, 0}},
      {"fade cut by the other way",
       render,
       [](Stage& s) {
         // Both fades pass the same callback, so a count of 2 means that the replaced fade still
         // answers once and the new one answers once at its own end.
         Fade(s, false, 0.5F);
         Fade(s, true, 0.5F);
       },
       Cut::Nothing,
       {2, 0}},
      {"fade whose actor goes", render, [](Stage& s) { Fade(s, false, 1); }, Cut::Actor, {0, 0}},
      {"fade whose actor is pooled", render, [](Stage& s) { Fade(s, false, 1); }, Cut::Pooled, {0, 0}},
      {"plain fade-out",
       fadeout,
       [](Stage& s) { s.actor->RequireComponent<ActorFadeout>().Fadeout(0.5F, s.First()); },
       Cut::Nothing,
       {1, 0}},
  };
  for (const Case& test : cases) {
    const Calls calls = Run(test);
    // Expectations rather than assertions, so that one failing case does not keep the rest of the
    // table from running.
    EXPECT_EQ(calls.first, test.expected.first) << test.name;
    EXPECT_EQ(calls.second, test.expected.second) << test.name;
  }
  TakeErrors();
}

}  // namespace
}  // namespace Halcyra
