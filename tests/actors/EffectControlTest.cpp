#include "actors/effects/EffectControl.h"

#include <fmt/format.h>

#include "actors/Register.h"
#include "assets/instances/GameObjectPool.h"
#include "core/Register.h"
#include "engine/animation/Animator.h"
#include "engine/application/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "scene/PictureTest.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using State = EffectControl::PlayState;

/// A burst of one still, white particle of size 3 at the root, which lives half a second, and an animator below.
constexpr std::string_view spark = R"({"name": "Spark", "components": [
    {"type": "EffectControl", %s},
    {"type": "ParticleSystem", "playOnEnable": false, "loop": false, "duration": 0.25, "rate": 0, "bursts": [[0, 1]],
     "speed": 0, "size": 3, "lifetime": 0.5},
    {"type": "ParticleRenderer"}],
  "children": [{"name": "Wing", "components": [{"type": "Animator", "controller": {"type": "AnimatorGraph",
    "layers": [{"states": [{"name": "flap", "loop": true, "clip": {"length": 1}}]}]}}]}]})";

class EffectControlTest : public PictureTest {
 protected:
  static constexpr float tick = 0.125F;  // Exact in binary, so that the timer meets each limit on a frame.

  EffectControlTest() {
    RegisterCore();
    RegisterActors();
  }

  static std::string Spark(std::string_view fields) {
    std::string json(spark);
    json.replace(json.find("%s"), 2, fields);
    return json;
  }

  EffectControl& NewEffect(std::string_view fields) { return Spawn(Spark(fields)).RequireComponent<EffectControl>(); }

  /// Resets and plays it, noting "fade" and "finish" with their frame.
  void Start(EffectControl& effect) {
    effect.Reset();
    effect.FadeoutEvent.Add([this] { notes.push_back(fmt::format("fade {}", frame)); });
    effect.FinishEvent.Add([this] { notes.push_back(fmt::format("finish {}", frame)); });
    effect.Play();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      Step(1, tick);
    }
  }

  std::vector<std::string> notes;
  int frame = 0;
};

TEST_F(EffectControlTest, DelayDurationAndFadeOutCountInEffectTimeFromTheReset) {
  struct Case {
    const char* fields;
    int stopAtFrame;  ///< 0 for none.
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Effect time runs twice as fast: the fade-out begins at 2.5 s, the end comes at 3 s.
      {R"("duration": 5, "fadeout": 1, "playbackSpeed": 2)", 0, {"fade 20", "finish 24"}},
      // Stopped early, it still ends at duration plus fade-out.
      {R"("looping": true, "duration": 5, "fadeout": 1)", 16, {"fade 16", "finish 48"}},
      // Stopped after that, it ends in the next frame.
      {R"("looping": true, "duration": 5, "fadeout": 1)", 80, {"fade 80", "finish 81"}},
  };
  for (const Case& test : cases) {
    EffectControl& effect = NewEffect(test.fields);
    notes.clear();
    frame = 0;
    Start(effect);
    while (frame < 100) {
      Frames(1);
      if (frame == test.stopAtFrame) effect.Stop();
    }
    EXPECT_EQ(notes, test.expected) << test.fields;
    EXPECT_TRUE(effect.IsStopped());
  }
}

TEST_F(EffectControlTest, PartsStartAfterTheDelayAndPauseHoldsTheTimer) {
  EffectControl& effect = NewEffect(R"("delay": 0.375, "playbackSpeed": 0.5)");
  auto& particles = effect.RequireComponent<ParticleSystem>();
  auto& animator = *effect.GetComponentInChildren<Animator>();
  Start(effect);
  Frames(5);
  EXPECT_EQ(effect.State(), State::Pending);
  EXPECT_EQ(particles.ParticleCount(), 0);
  Frames(1);
  EXPECT_EQ(effect.State(), State::Playing);
  EXPECT_EQ(particles.ParticleCount(), 1);
  EXPECT_FLOAT_EQ(animator.Speed(), 0.5F);

  effect.Pause();
  EXPECT_FLOAT_EQ(animator.Speed(), 0);
  EXPECT_TRUE(particles.IsPaused());
  Frames(10);
  EXPECT_FLOAT_EQ(effect.Timer(), 0.375F);
  effect.Resume();
  EXPECT_FLOAT_EQ(animator.Speed(), 0.5F);
  Frames(1);
  EXPECT_FLOAT_EQ(effect.Timer(), 0.4375F);

  // Paused, then reset and played again as a pooled instance is: its parts move at its speed once more.
  effect.Pause();
  effect.Stop();
  Start(effect);
  Frames(6);
  EXPECT_EQ(effect.State(), State::Playing);
  EXPECT_FALSE(particles.IsPaused());
  EXPECT_FLOAT_EQ(animator.Speed(), 0.5F);
  EXPECT_TRUE(animator.Enabled());
}

TEST_F(EffectControlTest, PlayingAgainFadesOutAndRestartsAtOnceWhenTheDelayIsPast) {
  EffectControl& effect = NewEffect(R"("delay": 0.25)");
  auto& animator = *effect.GetComponentInChildren<Animator>();
  Start(effect);
  Frames(3);
  effect.Play();
  EXPECT_THAT(notes, ElementsAre("fade 3"));
  EXPECT_EQ(effect.State(), State::Pending);
  EXPECT_FALSE(animator.Enabled());
  Frames(1);
  EXPECT_EQ(effect.State(), State::Playing);
  EXPECT_TRUE(animator.Enabled());
}

TEST_F(EffectControlTest, StandingTimeHoldsEveryEffect) {
  EffectControl& effect = NewEffect(R"("delay": 0.125, "duration": 0.25, "fadeout": 0.25)");
  Start(effect);
  Time::SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(effect.State(), State::Pending);
  Time::SetTimeScale(1);
  Frames(4);
  EXPECT_THAT(notes, ElementsAre("fade 22", "finish 24"));
}

TEST_F(EffectControlTest, WithoutAFinishCallbackTheEffectStaysAndSaysSo) {
  EffectControl& effect = NewEffect(R"("duration": 0.25, "fadeout": 0, "looping": true)");
  effect.WaitFinsh([] {});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("该特效已设置循环，Finsh不会回调。可能造成内存泄露 Spark")));
  effect.SetLooping(false);
  Start(effect);
  effect.Reset();  // Takes the callbacks off again.
  effect.Play();
  Frames(3);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("没有设置WaitFinsh回调将会很容易导致内存泄露，请添加回调并主动删除。不然就不要添加"
                                    "EffecControl, Spark")));
  EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
}

TEST_F(EffectControlTest, APooledEffectShowsItsParticlesAndReturnsToThePoolEvenWhenRespawnedInItsOwnCallback) {
  const Ref<GameObject> prefab = Template(Spark(R"("duration": 0.25, "fadeout": 0.75)"));
  GameObjectPool& pool = GameObjectPool::Instance();
  int uses = 0;
  // Spawns, places and plays one use; its end frees the instance and at once starts the next use, twice.
  std::function<void()> use = [&] {
    const Ref<GameObject> instance = pool.Spawn(prefab);
    auto& effect = instance->RequireComponent<EffectControl>();
    effect.Reset();
    instance->GetTransform().SetPosition({0, 0, 0});
    effect.WaitFinsh([&, instance] {
      pool.Free(instance);
      if (++uses < 3) use();
    });
    effect.Play();
  };
  use();
  EXPECT_THAT(Seen(), IsColor(Color::Black));
  Frames(1);
  EXPECT_GT(SeenNext().r, 0.5F);  // The particle shows.
  Frames(6);
  EXPECT_THAT(SeenNext(), IsColor(Color::Black));  // Its half second has run out in the fade-out.
  Frames(40);
  EXPECT_EQ(uses, 3);
  EXPECT_EQ(pool.SpawnCount(), 0);
}

TEST_F(EffectControlTest, ScriptsAddToOrReplaceTheEvents) {
  EffectControl& effect = NewEffect(R"("duration": 0.25, "fadeout": 0.25)");
  SetGlobal("effect", Ref(effect));
  Run(R"(
    said = ""
    effect:Reset()
    effect.FadeoutEvent:AddListener(function() said = said .. "fade " end)
    effect.FinishEvent = function() said = said .. "lost " end
    effect.FinishEvent = function() said = said .. "finish " end
    effect.FinishEvent:AddListener(function() said = said .. "too " end)
    effect.PlaybackSpeed = 2
    effect:Play())");
  Frames(2);
  EXPECT_EQ(Eval<std::string>("said"), "fade finish too ");
  EXPECT_TRUE(
      Eval<bool>("effect.IsStopped and not effect.IsNoScalable and effect.State == EffectControl.PlayState.Stopping"));
}

}  // namespace
}  // namespace Halcyra
