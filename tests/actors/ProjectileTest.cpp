/*
 * Flies single and multiple projectiles in fixed steps of an eighth of a second and checks where
 * they are, when they hit and when they complete. Callbacks note the number of the frame in which
 * they run, so whole courses compare as short lists such as "hit 4", "complete 7". Frames has to
 * do the stepping wherever notes are checked, because it keeps that number in step with the
 * engine. The pool's count shows whether effects were spawned and given back.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "actors/Register.h"
#include "actors/effects/EffectControl.h"
#include "actors/projectiles/ProjectileMulitiply.h"
#include "actors/projectiles/ProjectileSingle.h"
#include "assets/instances/GameObjectPool.h"
#include "core/Register.h"
#include "engine/object/Layers.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;

// Positions that result from summed float steps are compared by distance; those that snap onto the
// target are compared exactly instead.
MATCHER_P(Near, expected, "") { return Vector3::Distance(arg, expected) < 1e-4F; }

class ProjectileTest : public Testing::ScriptTest {
 protected:
  static constexpr float tick = 0.125F;

  ProjectileTest() {
    RegisterCore();
    RegisterActors();
    // Effects of a quarter second and a quarter second's fade.
    Provide("spark", Effect("Spark", 0.25F));
    Provide("flash", Effect("Flash", 0.25F));
    // Shorter than the others, so that it ends while its flight is still under way.
    Provide("brief", Effect("Brief", 0.125F));
  }

  Ref<Object> Effect(const char* name, float duration) {
    // Doubled braces come out of the formatter as single ones, so only the name and the duration
    // are filled in.
    return Ref(Template(fmt::format(R"({{"name": "{}", "components": [
        {{"type": "EffectControl", "duration": {}, "fadeout": 0.25}}]}})",
                                    name, duration))
                   .RequireComponent<EffectControl>());
  }

  /// Notes "hit" and "complete" with their frame.
  Action Note(const char* what) {
    // `what` is kept as a bare pointer, so pass string literals. The frame is read when the
    // callback runs, not when it is made.
    return [this, what] { notes.push_back(fmt::format("{} {}", what, frame)); };
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Counted before the step, so a callback in the first step notes frame 1, while one that
      // runs inside Play before any step would note 0.
      ++frame;
      Step(1, tick);
    }
  }

  std::vector<std::string> notes;
  int frame = 0;
};

TEST_F(ProjectileTest, ASingleProjectileSpeedsUpHitsAMovingTargetThenCompletesForTheScript) {
  GameObject& object = Spawn(R"({"components": [{"type": "ProjectileSingle"}]})");
  Transform& target = NewObject("Target").GetTransform();
  target.SetPosition({0, 0, 10});
  SetGlobal("projectile", Ref(object.RequireComponent<ProjectileSingle>()));
  SetGlobal("target", Ref(target));
  Run(R"(
    said = {}
    projectile:Play(Vell.Vector3.New(1, 1, 1), target, 0,
      function() said[#said + 1] = "hited" end,
      function() said[#said + 1] = "complete" end))");
  Frames(1);
  // 5 units a second at launch, plus 10 for each second: 6.25 after the first eighth.
  EXPECT_FLOAT_EQ(object.RequireComponent<ProjectileSingle>().CurrentSpeed(), 6.25F);
  // The speed rises before the move, so the first step already covers 6.25 * 0.125 = 0.78125 units
  // and not 5 * 0.125.
  EXPECT_THAT(object.GetTransform().Position(), Near(Vector3(0, 0, 6.25F * tick)));
  EXPECT_THAT(object.GetTransform().Forward(), Near(Vector3::Forward));
  // The target drifts sideways by 0.125 a frame, so the projectile has to keep aiming anew.
  // Arrival is due around frame 8; the limit of 40 only keeps a projectile that never arrives from
  // looping forever.
  while (frame < 40 && Eval<int>("#said") == 0) {
    target.SetPosition(target.Position() + Vector3(0.125F, 0, 0));
    Frames(1);
  }
  // Both in the frame of arrival, which snaps onto the target.
  EXPECT_LT(frame, 40);
  EXPECT_EQ(object.GetTransform().Position(), target.Position());
  EXPECT_EQ(Eval<std::string>("table.concat(said, ', ')"), "hited, complete");
  Frames(3);
  EXPECT_EQ(Eval<int>("#said"), 2);  // Idle until launched again.
}

TEST_F(ProjectileTest, SidewaysAndUpwardBendsFollowTheCrossProductWithUp) {
  struct Case {
    const char* fields;
    Vector3 offset;  ///< From the straight path during the flight.
  };
  // Flying along +z, the cross product of forward and up is (-1, 0, 0), so a sideways multiplier
  // of 2 shifts the path by -2 in x. An upward multiplier of 1.5 adds 1.5 in y. The last case
  // shows that the upward bend is 0 unless it is given.
  const Case cases[] = {
      {R"("moveXMultiplier": 2)", {-2, 0, 0}},
      {R"("moveYMultiplier": 1.5)", {0, 1.5F, 0}},
      {R"("moveXMultiplier": 0)", {0, 0, 0}},
  };
  for (const Case& test : cases) {
    GameObject& object = Spawn(fmt::format(R"({{"components": [{{"type": "ProjectileSingle", "speed": 1,
        "acceleration": 0, {}}}]}})",
                                           test.fields));
    Transform& target = NewObject("Target").GetTransform();
    // The target is 20 units off and the flight covers 1, so the position is taken well before any
    // arrival.
    target.SetPosition({0, 0, 20});
    object.RequireComponent<ProjectileSingle>().Play(Vector3::One, &target, 0, Note("hit"), nullptr);
    // Four steps of 0.25 s at a constant speed of 1 give the straight point (0, 0, 1) to which the
    // offset is added.
    Step(4, 0.25F);
    EXPECT_THAT(object.GetTransform().Position(), Near(Vector3(0, 0, 1) + test.offset)) << test.fields;
  }
}

TEST_F(ProjectileTest, WithoutATargetItFliesToTheLastTargetPositionAndShowsAPooledHitEffect) {
  GameObject& object = Spawn(R"({"components": [{"type": "ProjectileSingle", "speed": 40, "hitEffect": "spark"}]})");
  auto& projectile = object.RequireComponent<ProjectileSingle>();
  object.GetTransform().SetPosition({0, 0, -3});
  // A new instance has the origin as its last target position.
  projectile.Play(Vector3::One * 2, nullptr, 5, Note("hit"), Note("complete"));
  // At a speed of at least 40 one frame covers 5 units or more. The origin is 3 away, so the
  // projectile arrives at once and snaps onto it.
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("hit 1", "complete 1"));
  EXPECT_EQ(object.GetTransform().Position(), Vector3::Zero);
  GameObjectPool& pool = GameObjectPool::Instance();
  EXPECT_EQ(pool.SpawnCount(), 1);  // The hit effect, played by the projectile in a scene without start-up.
  // The effect lasts 0.25 s and fades for another 0.25 s, which is four frames; after five it must
  // be back.
  Frames(5);
  EXPECT_EQ(pool.SpawnCount(), 0);
}

TEST_F(ProjectileTest, MultipleFlightsHitWithTheFirstArrivalAndCompleteWithTheLast) {
  GameObject& object = Spawn(R"({"components": [{"type": "ProjectileMulitiply", "projectileObjects": [
      {"effectPrefab": "spark", "delay": 0, "speedBase": 8, "speedMultiplier": 0, "moveXMultiplier": 0,
       "moveYMultiplier": 0, "hitEffect": "flash"},
      {"effectPrefab": "spark", "delay": 0.25, "speedBase": 8, "speedMultiplier": 0, "moveXMultiplier": 0,
       "moveYMultiplier": 0},
      {"effectPrefab": "spark", "delay": 0.5, "speedBase": 8, "speedMultiplier": 0}]}]})");
  auto& projectile = object.RequireComponent<ProjectileMulitiply>();
  Transform& target = NewObject("Target").GetTransform();
  target.SetPosition({0, 0, 4});
  // Each flight covers 8 * 0.125 = 1 unit a frame and needs four frames for the 4 units. A delay
  // is over in the frame that reaches it, and the flight moves in that same frame. The first
  // flight moves in frames 1 to 4, the third, delayed by 0.5 s, in frames 4 to 7.
  projectile.Play(Vector3::One, &target, 0, Note("hit"), Note("complete"));
  GameObjectPool& pool = GameObjectPool::Instance();
  Frames(1);
  EXPECT_EQ(pool.SpawnCount(), 1);
  const Ref<EffectControl> first = projectile.Flights()[0].Effect();
  ASSERT_TRUE(first);
  EXPECT_THAT(first->GetTransform().Position(), Near(Vector3(0, 0, 1)));

  // Busy: another launch only completes itself.
  bool refused = false;
  // The completion runs inside this call, which is why `refused` can be checked on the next line.
  // The hit is dropped: "never" must not turn up in the notes below.
  projectile.Play(Vector3::One, &target, 0, Note("never"), [&] { refused = true; });
  EXPECT_TRUE(refused);

  Frames(3);
  EXPECT_THAT(notes, ElementsAre("hit 4"));
  Frames(3);
  // The second and third arrivals add no hits of their own; the last one only brings the
  // completion.
  EXPECT_THAT(notes, ElementsAre("hit 4", "complete 7"));
  Frames(10);
  EXPECT_EQ(pool.SpawnCount(), 0);  // Flights and the hit effect all went back.
}

TEST_F(ProjectileTest, AFlightWhoseEffectEndsInFlightLetsGoOfItAndStillArrives) {
  GameObject& object = Spawn(R"({"components": [{"type": "ProjectileMulitiply", "projectileObjects": [
      {"effectPrefab": "brief", "speedBase": 1, "speedMultiplier": 0, "moveXMultiplier": 0, "moveYMultiplier": 0}]}]})");
  auto& projectile = object.RequireComponent<ProjectileMulitiply>();
  Transform& target = NewObject("Target").GetTransform();
  target.SetPosition({0, 0, 1});
  projectile.Play(Vector3::One, &target, 0, Note("hit"), Note("complete"));
  // The effect takes 0.125 s plus a fade of 0.25 s, three frames in all, while the flight needs
  // eight frames for 1 unit at speed 1.
  Frames(4);
  // The effect has run its course and gone back to the pool; the flight no longer moves it.
  EXPECT_FALSE(projectile.Flights()[0].Effect());
  EXPECT_EQ(GameObjectPool::Instance().SpawnCount(), 0);
  // Runs to frame 9, one past the arrival, so a second hit or completion would show in the notes.
  Frames(5);
  EXPECT_THAT(notes, ElementsAre("hit 8", "complete 8"));
}

TEST_F(ProjectileTest, WithNoFlightsTheHitStillComesJustBeforeTheCompletion) {
  auto& projectile =
      Spawn(R"({"components": [{"type": "ProjectileMulitiply"}]})").RequireComponent<ProjectileMulitiply>();
  projectile.Play(Vector3::One, nullptr, 0, Note("hit"), Note("complete"));
  Frames(1);
  // Frame 1 and not 0: even with nothing to fly, the callbacks wait for the first step instead of
  // running inside Play.
  EXPECT_THAT(notes, ElementsAre("hit 1", "complete 1"));
}

}  // namespace
}  // namespace Halcyra
