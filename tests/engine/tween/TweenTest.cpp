/*
 * Steps tweens by quarter seconds and compares the value after each step with numbers worked out
 * by hand. Most tests tween the fixture's value through LinearTo, whose completions are counted,
 * so they can tell a tween that finished from one that was killed. The first test checks the
 * easing curves alone, without the engine fixture.
 */
#include <climits>

#include "engine/application/Time.h"
#include "engine/base/Error.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Vell {
namespace {

using ::testing::ElementsAre;

class TweenTest : public Testing::EngineTest {
 protected:
  // The start isn't passed in: the tween reads it through the getter. The callbacks capture the
  // fixture, which must outlive the tween.
  TweenHandle LinearTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float each) { value = each; }, end, duration)
        ->SetEase(Ease::Linear)
        ->OnComplete([this] { ++completions; });
  }

  // Records the value after each frame of 0.25 seconds, so a tween of one second takes four
  // entries.
  std::vector<float> ValuesOver(int frames) {
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) {
      Step(1, 0.25f);
      values.push_back(value);
    }
    return values;
  }

  float value = 0;
  int completions = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Relies on InOutBounce being the last ease, so a new one added after it would go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    float last = 0;
    for (int step = 1; step <= 2000; ++step) {
      const float progress = Eased(static_cast<Ease>(ease), static_cast<float>(step) / 2000);
      // A change of 0.04 in 1/2000 of the time leaves room for steep curves but catches a break
      // between two pieces.
      ASSERT_NEAR(progress, last, 0.04f) << "ease " << ease << " at step " << step;
      last = progress;
    }
    EXPECT_EQ(last, 1);
  }
  EXPECT_FLOAT_EQ(Eased(defaultEase, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
  const TweenHandle tween = LinearTo(8, 1)->SetDelay(0.5f);
  Step(1, 0.25f);
  // The delay is still running, so the tween starts from this 4 and climbs by (8 - 4) / 4 = 1 a
  // frame.
  value = 4;
  EXPECT_THAT(ValuesOver(6), ElementsAre(4, 5, 6, 7, 8, 8));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, AYoyoComesBackAndAnEndlessLoopGoesOn) {
  LinearTo(2, 0.5f)->SetLoops(2, LoopKind::Yoyo);
  EXPECT_THAT(ValuesOver(5), ElementsAre(1, 2, 1, 0, 0));
  LinearTo(2, 0.5f)->SetLoops(Tween::Endless);
  // Without a yoyo each round starts again at 0, so the value 2 at a round's end isn't seen here.
  EXPECT_THAT(ValuesOver(5), ElementsAre(1, 0, 1, 0, 1));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyAnUnscaledTweenMovesWhileTimeStands) {
  Time::SetTimeScale(0);
  const TweenHandle tween = LinearTo(4, 1);
  EXPECT_THAT(ValuesOver(1), ElementsAre(0));
  // Switched while running, the tween goes on from where it stood.
  tween->SetUnscaled();
  EXPECT_THAT(ValuesOver(2), ElementsAre(1, 2));
}

TEST_F(TweenTest, KillingFromACallbackStopsAllWithoutCompleting) {
  LinearTo(4, 0.25f)->OnUpdate(&Tweens::KillAll);
  LinearTo(100, 1);
  // The first tween reaches its end in the very frame that kills it, yet doesn't complete. The
  // second would have moved the value off 4.
  EXPECT_THAT(ValuesOver(2), ElementsAre(4, 4));
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DiesWithItsTargetAndIsFoundByIt) {
  Transform& doomed = NewObject().GetTransform();
  Transform& kept = NewObject().GetTransform();
  TweenScale(doomed, Vector3::Zero, 1)->OnComplete([this] { ++completions; });
  TweenPosition(kept, {4, 0, 0}, 1)->SetEase(Ease::Linear);
  DestroyImmediate(doomed.GetGameObject());
  Step(1, 0.25f);
  // One step has moved it by 4 * 0.25 = 1, and it must stay there for the five that follow.
  EXPECT_EQ(Tweens::Kill(kept), 1);
  Step(5, 0.25f);
  EXPECT_EQ(kept.Position(), Vector3(1, 0, 0));
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AFailingTweenIsLoggedOnceAndSparesTheOthers) {
  // Created before the healthy tween, which must still move in the same frame.
  Tweens::Between(0.0f, 1.0f, 1, [](float) { throw Error("broken setter"); });
  LinearTo(4, 1);
  EXPECT_THAT(ValuesOver(2), ElementsAre(1, 2));
  EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("broken setter")));
}

TEST_F(TweenTest, IntegersSpanTheirWholeRange) {
  std::vector<int> seen;
  // The span is twice INT_MAX, more than an int holds, and a float would round the end value up
  // out of range. The third step brings no further call.
  Tweens::Between(-INT_MAX, INT_MAX, 0.5f, [&](int each) { seen.push_back(each); })->SetEase(Ease::Linear);
  Step(3, 0.25f);
  EXPECT_THAT(seen, ElementsAre(0, INT_MAX));
}

}  // namespace
}  // namespace Vell
