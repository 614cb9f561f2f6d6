/*
 * Builds audio items from JSON, plays them and checks which clip is picked, when a play is refused
 * and how the source is prepared. Most tests start sounds through AudioManager::Play, move time on
 * with Advance or Step, then read the player, the counts or the mixed level. A refused play still
 * returns a player, one that is not playing, so refusals show in IsPlaying(). A sound stopped
 * through its player or StopAll keeps its place in the counts until a later update retires it, so
 * the tests let frames pass before they count again.
 */
#include "actors/AudioTest.h"
#include "actors/audio/AudioGroup.h"
#include "actors/audio/AudioItem.h"
#include "actors/audio/AudioItemPlayer.h"
#include "actors/audio/AudioSourcePool.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using Testing::MixedLevel;
using ::testing::UnorderedElementsAre;

// Bare objects without the enclosing brackets, because Item() puts them inside its own "subItems"
// array.
constexpr std::string_view threeClips = R"({"audioClip": "a.wav"}, {"audioClip": "b.wav"}, {"audioClip": "c.wav"})";

TEST_F(AudioTest, SequencePickGoesRoundTheClipsAndResetStartsAgain) {
  const Ref<AudioItem> item = Item("", threeClips);
  EXPECT_THAT(PlayNames(item, 4), ElementsAre("a", "b", "c", "a"));
  // The next pick would be "b", so an "a" after the reset shows that the position went back to the
  // start.
  item->Reset();
  EXPECT_THAT(PlayNames(item, 2), ElementsAre("a", "b"));
}

TEST_F(AudioTest, ShufflePickPlaysEachClipOnceInEveryRunAndRebuildsWhenTheClipsChange) {
  const Ref<AudioItem> item = Item(R"(, "playMode": "ShufflePick")", R"({"audioClip": "a.wav"}, {"audioClip": "b.wav"},
                                                 {"audioClip": "c.wav"}, {"audioClip": "d.wav"})");
  std::vector<std::vector<std::string>> runs;
  for (int run = 0; run < 6; ++run) {
    // Four plays use up exactly one shuffled run of the four clips, so each batch must hold every
    // name once.
    const std::vector<std::string> names = PlayNames(item, 4);
    EXPECT_THAT(names, UnorderedElementsAre("a", "b", "c", "d"));
    runs.push_back(names);
  }
  // If all 24 orders are equally likely, five further runs all match the first only once in about
  // eight million times.
  EXPECT_TRUE(std::ranges::any_of(runs, [&](const auto& names) { return names != runs.front(); }));

  std::vector<AudioSubItem> two(item->SubItems().begin(), item->SubItems().begin() + 2);
  // A leftover of the old four-clip order could still yield "c" or "d" here, so the setter has to
  // drop it.
  item->SetSubItems(two);
  EXPECT_THAT(PlayNames(item, 2), UnorderedElementsAre("a", "b"));
}

TEST_F(AudioTest, RandomPickFollowsTheWeightsOrPicksEvenlyWithoutThem) {
  const Ref<AudioItem> weighted = Item(R"(, "playMode": "RandomPick")", R"({"audioClip": "a.wav", "weight": 1},
      {"audioClip": "b.wav", "weight": 0}, {"audioClip": "c.wav", "weight": 3})");
  const Ref<AudioItem> even = Item(R"(, "playMode": "RandomPick")", threeClips);
  std::map<std::string, int> weightedCounts;
  std::map<std::string, int> evenCounts;
  for (const std::string& name : PlayNames(weighted, 200)) ++weightedCounts[name];
  for (const std::string& name : PlayNames(even, 150)) ++evenCounts[name];
  EXPECT_EQ(weightedCounts.count("b"), 0U);
  // Weight 3 of a total of 4 gives "c" three quarters of 200 plays, 150; the margin of 25 is about
  // four standard deviations.
  EXPECT_NEAR(weightedCounts["c"], 150, 25);
  for (const char* name : {"a", "b", "c"}) EXPECT_NEAR(evenCounts[name], 50, 20) << name;
}

TEST_F(AudioTest, AnItemRefusesPlaysTooSoonOrTooManyAndCountsOnlyRealOnes) {
  const Ref<AudioItem> spaced = Item(R"(, "interval": 0.5)");
  EXPECT_TRUE(AudioManager::Play(spaced)->IsPlaying());
  Advance(0.2F);
  EXPECT_EQ(AudioManager::Play(spaced), AudioDummyController::Default());
  // 0.55 s after the first play. The refusal at 0.2 s must not restart the interval, or only 0.35
  // s would have passed and this play would fail too.
  Advance(0.35F);
  EXPECT_TRUE(AudioManager::Play(spaced)->IsPlaying());

  // Item() writes these fields after its default "subItems", so the second list has to win for the
  // fade-out time to apply.
  const Ref<AudioItem> limited = Item(R"(, "maxCount": 2, "subItems": [{"audioClip": "a.wav", "fadeOutTime": 0.1}])");
  const std::shared_ptr<IAudioPlayer> first = AudioManager::Play(limited);
  EXPECT_TRUE(AudioManager::Play(limited)->IsPlaying());
  EXPECT_FALSE(AudioManager::Play(limited)->IsPlaying());
  first->Stop();
  Advance(0.05F);
  EXPECT_FALSE(AudioManager::Play(limited)->IsPlaying()) << "a fading sound still counts";
  // 0.15 s after the stop the 0.1 s fade is over. One of the two real plays remains, and the
  // refused ones have added nothing.
  Advance(0.1F);
  EXPECT_EQ(limited->PlayingCount(), 1);
  EXPECT_TRUE(AudioManager::Play(limited)->IsPlaying());

  // Each play gives the shared dummy controller, and none may take up the single slot.
  const Ref<AudioItem> silent = Item(R"(, "playMode": "ShuffleLoop", "maxCount": 1)");
  for (int play = 0; play < 3; ++play) EXPECT_EQ(AudioManager::Play(silent), AudioDummyController::Default());
  EXPECT_EQ(silent->PlayingCount(), 0);
}

TEST_F(AudioTest, AResetWhileSoundsPlayNeverDrivesTheCountBelowZero) {
  const Ref<AudioItem> item = Item(R"(, "maxCount": 2)");
  AudioManager::Play(item);
  AudioManager::Play(item);
  // Both sounds are still running and are retired only after this. If their retirement took the
  // count to -2, the third play at the end would be accepted as well.
  item->Reset();
  AudioManager::StopAll();
  Step(2);
  EXPECT_EQ(item->PlayingCount(), 0);
  EXPECT_TRUE(AudioManager::Play(item)->IsPlaying());
  EXPECT_TRUE(AudioManager::Play(item)->IsPlaying());
  EXPECT_FALSE(AudioManager::Play(item)->IsPlaying());
}

TEST_F(AudioTest, AFullGroupThatSkipsAddsNoSamples) {
  // Must be set before Item(), which stores the group's JSON in the bundle it loads.
  groupJson = R"({"type": "AudioGroup", "maxCount": 1})";
  const Ref<AudioItem> high = Item(R"(, "audioGroup": "group.asset")");
  const Ref<AudioItem> low = Item("", R"({"audioClip": "b.wav"})");
  // Each item comes from a bundle of its own, so the group is handed over to make both compete for
  // its one place.
  low->SetGroup(high->Group());
  AudioManager::Play(high);
  Advance(0.1F);
  const float alone = MixedLevel();
  EXPECT_GT(alone, 0.15);
  EXPECT_FALSE(AudioManager::Play(low)->IsPlaying());
  Advance(0.1F);
  EXPECT_NEAR(MixedLevel(), alone, 0.01);
}

TEST_F(AudioTest, AGroupThatEliminatesFadesOutTheSoundNearestItsEnd) {
  groupJson = R"({"type": "AudioGroup", "maxCount": 2, "eliminationMode": "StopByLeftTime"})";
  const Ref<AudioItem> item = Item(R"(, "audioGroup": "group.asset")", R"({"audioClip": "a.wav", "fadeOutTime": 0.2})");
  const std::shared_ptr<IAudioPlayer> older = AudioManager::Play(item);
  Advance(0.3F);
  const std::shared_ptr<IAudioPlayer> newer = AudioManager::Play(item);
  Advance(0.1F);
  // With one-second clips, the older sound has about 0.6 s left and the newer 0.9 s, so the older
  // one gives way.
  const std::shared_ptr<IAudioPlayer> newest = AudioManager::Play(item);
  EXPECT_TRUE(newest->IsPlaying());
  EXPECT_TRUE(dynamic_cast<const PooledAudioController&>(*older).Player()->IsFadeout());
  EXPECT_FALSE(dynamic_cast<const PooledAudioController&>(*newer).Player()->IsFadeout());
  EXPECT_EQ(item->Group()->PlayingCount(), 3) << "the stopped sound counts until it is retired";
  // The 0.2 s fade has run out, and the group is back at its maximum of 2 after holding 3 for a
  // while.
  Advance(0.25F);
  EXPECT_FALSE(older->IsPlaying());
  EXPECT_EQ(item->Group()->PlayingCount(), 2);
}

TEST_F(AudioTest, ASourceIsPreparedWithTheDrawnVolumeAndAStartWithinTheClip) {
  const Ref<AudioItem> item = Item(R"(, "volume": 0.8, "spatialBlend": 1)",
                                   R"({"audioClip": "a.wav", "volume": 0.5, "randomVolume": 0.1,
                                       "startAt": 0.9, "randomStartAt": 0.5, "pitch": 1.5})");
  float least = 1;
  float most = 0;
  for (int play = 0; play < 50; ++play) {
    // The controller is not played here, so PlayTime() still reads the chosen start.
    AudioSource& source = SourceOf(item->Play(AudioManager::Instance().SourcePool()));
    least = std::min(least, source.Volume());
    most = std::max(most, source.Volume());
    // The start is drawn from 0.9 - 0.5 = 0.4 s upwards; 0.9 + 0.5 = 1.4 s would lie past the end,
    // so the one-second clip caps it.
    EXPECT_GE(source.PlayTime(), 0.4F - 1e-4F);
    EXPECT_LE(source.PlayTime(), 1.0F);
    EXPECT_EQ(source.Pitch(), 1.5F);
    EXPECT_EQ(source.SpatialBlend(), 1);
  }
  // The item's volume multiplies the drawn one: 0.8 x (0.5 - 0.1) = 0.32 up to 0.8 x (0.5 + 0.1) =
  // 0.48.
  EXPECT_GE(least, 0.32F - 1e-5F);
  EXPECT_LE(most, 0.48F + 1e-5F);
  EXPECT_GT(most - least, 0.1F);
}

}  // namespace
}  // namespace Halcyra
