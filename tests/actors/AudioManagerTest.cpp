/*
 * Follows sounds from their start to their retirement: delays, fades, sequences, loading by name,
 * and use from scripts. AudioManager::Play gives out a player whose controller stays in the
 * manager's list while it sounds, waits or fades. Once it is retired, the controller leaves the
 * list, the item's count drops and the source returns to the pool for another sound. The tests
 * watch this through the source's volume, the mixed level and the list. Two of them also play an
 * item straight from a pool, where the caller has to run and finish the controller itself.
 */
#include "actors/AudioTest.h"
#include "actors/audio/AudioItem.h"
#include "actors/audio/AudioItemPlayer.h"
#include "actors/audio/AudioSourcePool.h"
#include "engine/object/GameObject.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::MixedLevel;

TEST_F(AudioTest, ADelayedSoundPlaysFromPlayOnAndItsFadeInCountsFromThere) {
  const Ref<AudioItem> item = Item("", R"({"audioClip": "a.wav", "delay": 0.5, "fadeInTime": 1})");
  const std::shared_ptr<IAudioPlayer> player = AudioManager::Play(item);
  AudioSource& source = SourceOf(player);
  Advance(0.4F);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(AudioManager::Instance().Controllers().size(), 1U);
  EXPECT_EQ(MixedLevel(), 0);
  Advance(0.2F);
  const float early = MixedLevel();
  // At 0.6 s a fade counted from the end of the delay would stand at only 0.1.
  EXPECT_NEAR(source.Volume(), 0.6, 0.03);
  // At 1.05 s the fade-in is complete, while the clip, started at 0.5 s, still sounds until 1.5 s.
  Advance(0.45F);
  EXPECT_EQ(source.Volume(), 1);
  EXPECT_GT(MixedLevel(), early * 1.4);
}

TEST_F(AudioTest, AStopFadesLinearlyOnceAndTheSourceGoesBackToThePoolForTheNextSound) {
  const Ref<AudioItem> item = Item("", R"({"audioClip": "a.wav", "fadeOutTime": 0.3})");
  const std::shared_ptr<IAudioPlayer> player = AudioManager::Play(item);
  AudioSource& source = SourceOf(player);
  Advance(0.2F);
  const float full = MixedLevel();
  player->Stop();
  Advance(0.1F);
  EXPECT_NEAR(source.Volume(), 2.0 / 3, 0.03);
  player->Stop();  // Repeated, as eliminations do: the fade goes on.
  Advance(0.1F);
  // 0.2 s of the 0.3 s fade have passed, leaving 1/3. Had the second stop begun a new fade from
  // 2/3, the volume would be about 0.44.
  EXPECT_NEAR(source.Volume(), 1.0 / 3, 0.03);
  EXPECT_NEAR(MixedLevel() / full, 1.0 / 3, 0.06);
  Advance(0.12F);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(AudioManager::Instance().Controllers().empty());
  EXPECT_EQ(source.GetGameObject().Name(), "Free Audio Source");
  EXPECT_FALSE(source.GetGameObject().ActiveSelf());
  EXPECT_LT(MixedLevel(), 1e-4);

  const std::shared_ptr<IAudioPlayer> next = AudioManager::Play(item, Vector3(3, 0, 0));
  // The pool hands out the same source, so name, place and volume must all be set anew; the last
  // fade had left it silent.
  EXPECT_EQ(&SourceOf(next), &source);
  EXPECT_EQ(source.GetGameObject().Name(), "item");
  EXPECT_EQ(source.GetTransform().Position(), Vector3(3, 0, 0));
  EXPECT_EQ(source.Volume(), 1);
}

TEST_F(AudioTest, ARetiredControllerLetsGoOfItsSourceAndCountsOnce) {
  const Ref<AudioItem> item = Item(R"(, "maxCount": 1)");
  const std::shared_ptr<IAudioController> old = item->Play(AudioManager::Instance().SourcePool());
  old->Play();
  old->FinshAudio();
  // Finishing twice must lower the count only once, or it would end at -1.
  old->FinshAudio();
  EXPECT_EQ(item->PlayingCount(), 0);
  EXPECT_FALSE(old->IsPlaying());
  const std::shared_ptr<IAudioPlayer> reuse = AudioManager::Play(item);
  // The new sound may be using the very source that the old controller gave back, so late calls on
  // the old one must leave it alone.
  old->Stop();
  old->Update();
  Advance(0.1F);
  EXPECT_TRUE(reuse->IsPlaying());
  EXPECT_GT(MixedLevel(), 0.15);
  EXPECT_EQ(item->PlayingCount(), 1);
  EXPECT_EQ(old->LeftTime(), 0);
}

TEST_F(AudioTest, ASequenceFadesEachClipIntoTheNextAndFinishesOnlyWhenStopped) {
  const Ref<AudioItem> item =
      Item(R"(, "playMode": "SequenceLoop")", R"({"audioClip": "a.wav", "fadeOutTime": 0.5}, {"audioClip": "b.wav"})");
  const std::shared_ptr<IAudioPlayer> player = AudioManager::Play(item, &NewObject("Emitter").GetTransform());
  const auto& sequence = dynamic_cast<const AudioSequenceController&>(*player);
  AudioSource& source = SourceOf(player);
  const std::shared_ptr<Waitable> finished = player->WaitFinish();
  std::vector<int> heard;
  for (int tenth = 0; tenth < 32; ++tenth) {
    Advance(0.1F);
    // Notes only changes of clip, so the list holds the order of the clips and not one entry per
    // tenth.
    if (heard.empty() || heard.back() != sequence.PlayIndex()) heard.push_back(sequence.PlayIndex());
    // Seven tenths have passed here, so 0.3 s of the clip remain: 0.3 / 0.5 = 0.6.
    if (tenth == 6) {
      EXPECT_NEAR(source.Volume(), 0.6, 0.1) << "clip 0 fades over its last half second";
    }
    // The wait covers the whole sequence: moving from clip to clip must not end it.
    EXPECT_TRUE(finished->KeepWaiting()) << tenth;
  }
  EXPECT_THAT(heard, ElementsAre(0, 1, 0, 1));
  player->Stop();
  Step(2);
  EXPECT_FALSE(finished->KeepWaiting());
  EXPECT_EQ(item->PlayingCount(), 0);
}

TEST_F(AudioTest, AnItemLoadsByNameOrSaysWhyNot) {
  Sources files = Tones();
  for (auto& [name, bytes] : Tones()) files["sfx/" + name] = bytes;
  files["sfx/hit.asset"] = R"({"type": "AudioItem", "subItems": [{"audioClip": "a.wav"}]})";
  InstallGame(files);
  GameObject& emitter = NewObject("Emitter");
  emitter.GetTransform().SetPosition({0, 0, 5});
  AudioManager::PlayAndForget("sfx", "hit", &emitter.GetTransform());
  // The item is loaded before it sounds, so the test steps until it is heard instead of expecting
  // it in a given frame.
  ASSERT_TRUE(StepUntil([] { return MixedLevel() > 0.15; }));
  EXPECT_EQ(AudioManager::Instance().Controllers().size(), 1U);

  AudioManager::PlayAndForget(AssetID("sfx", "missing"));
  std::vector<std::string> errors;
  ASSERT_TRUE(StepUntil([&] {
    // Runs once per step, so the messages are gathered in a list that outlives the call.
    for (std::string& error : TakeErrors()) errors.push_back(std::move(error));
    return !errors.empty();
  }));
  EXPECT_THAT(errors.back(), HasSubstr("PlayAndForget sfx: missing failed: "));
  // The failed load has added no controller beside the one already playing.
  EXPECT_EQ(AudioManager::Instance().Controllers().size(), 1U);
}

TEST_F(AudioTest, StoppingAllFadesEverySoundAndDestroyingTheManagerGivesTheCountsBack) {
  // Covers the empty case first: a stop while nothing plays.
  AudioManager::StopAll();
  Step();
  const Ref<AudioItem> item = Item("", R"({"audioClip": "a.wav", "fadeOutTime": 0.2})");
  AudioManager::Play(item);
  AudioManager::Play(item);
  Advance(0.1F);
  AudioManager::StopAll();
  Advance(0.1F);
  // Halfway through the 0.2 s fade both sounds are still listed.
  EXPECT_EQ(AudioManager::Instance().Controllers().size(), 2U);
  Advance(0.15F);
  EXPECT_TRUE(AudioManager::Instance().Controllers().empty());

  AudioManager::Play(item);
  // The sound is still playing, so its count has to be given back here; no later update of this
  // manager would do it.
  DestroyImmediate(AudioManager::Instance().GetGameObject());
  EXPECT_EQ(item->PlayingCount(), 0);
  Step(2);
  EXPECT_LT(MixedLevel(), 1e-4);
  // Playing works again after the destruction, without any setup by the caller.
  EXPECT_TRUE(AudioManager::Play(item)->IsPlaying());
}

TEST_F(AudioTest, ScriptsPlayItemsThroughTheManagerOrTheirOwnPool) {
  SetGlobal("tone", Testing::LoadBundle(Tones())->LoadAsset<AudioClip>("a"));
  Run(R"(
    local clip = AudioSubItem.New()
    clip.Clip = tone
    item = AudioItem.New()
    item.SubItems = {clip}
    item.MaxCount = 1
    played = AudioManager.Play(item, Vell.Vector3.New(1, 0, 0))
    refused = AudioManager.Play(item)
    pool = AudioSourcePool.New(nil, nil)
  )");
  EXPECT_TRUE(Eval<bool>("played.IsPlaying and not refused.IsPlaying and refused == AudioDummyController.Default"));
  EXPECT_EQ(Eval<std::string>("tostring(played)"), "");
  // Both helpers accept nil: it counts as not playing, and stopping it does nothing.
  EXPECT_TRUE(Eval<bool>("UtilVx.AudioPlayerIsPlaying(played) and not UtilVx.AudioPlayerIsPlaying(nil)"));
  Run("UtilVx.StopAudioPlayer(played)  UtilVx.StopAudioPlayer(nil)");
  // Lets the stopped sound retire; with MaxCount 1 the item would otherwise refuse the next play.
  Step();
  EXPECT_FALSE(Eval<bool>("UtilVx.AudioPlayerIsPlaying(played)"));
  // Played from the script's own pool, the controller is not run by the manager, so the script
  // calls Play and Update and later FinshAudio.
  Run(R"(
    own = item:Play(pool)
    own:Play()
    own:Update()
  )");
  Advance(0.1F);
  EXPECT_GT(MixedLevel(), 0.15);
  EXPECT_TRUE(Eval<bool>("item:IsValid() and item.Delay == 0 and own.LeftTime > 0.8"));
  Run("own:FinshAudio()");
  EXPECT_EQ(Eval<int>("pool.FreeCount"), 1);
  EXPECT_EQ(Eval<int>("item.PlayingCount"), 0);
}

}  // namespace
}  // namespace Halcyra
