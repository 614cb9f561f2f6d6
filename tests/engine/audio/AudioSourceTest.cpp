/*
 * Plays a generated tone and judges the result by the mixed output level and the play position.
 * The fixture gives each test a source that already holds the clip; a test changes the source, its
 * groups or the listener, advances time and measures again. Levels are mostly compared as ratios
 * or against loose bounds, so the tone's exact loudness hardly matters.
 */
#include "engine/audio/AudioSource.h"

#include "engine/application/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Error.h"
#include "support/Bundles.h"
#include "support/EngineTest.h"
#include "support/Media.h"

using namespace Vell;
using Testing::MixedLevel;

class AudioSourceTest : public Testing::EngineTest {
 protected:
  // Both members are initialised before this body runs, so the clip exists when the source
  // receives it.
  AudioSourceTest() { source.SetClip(clip); }

  /// The level once the mixer has followed a change.
  float SettledLevel(int channel = -1) {
    Step(2);
    return MixedLevel(channel);
  }

  Ref<AudioClip> clip = AudioClip::FromBytes(Testing::ToneFile(1, 600));
  AudioSource& source = NewWith<AudioSource>();
};

TEST_F(AudioSourceTest, ATemplatePlaysItsClipToTheEndWhateverTheTimeScale) {
  const auto packed = Testing::LoadBundle({{"tone.wav", Testing::ToneFile(1)}})->LoadAsset<AudioClip>("tone");
  EXPECT_FLOAT_EQ(packed->Length(), 1);
  Provide("tone", packed);
  // With game time stopped, sound must still move on: 0.5 seconds reach position 0.5, and 0.6 more
  // pass the end of the one-second clip.
  Time::SetTimeScale(0);
  auto& spawned = Spawn(R"({"components": [{"type": "AudioSource", "clip": "tone"}]})").RequireComponent<AudioSource>();
  Advance(0.5F);
  EXPECT_NEAR(spawned.PlayTime(), 0.5, 0.02);
  EXPECT_GT(MixedLevel(), 0.15);
  Advance(0.6F);
  EXPECT_FALSE(spawned.IsPlaying());
  EXPECT_LT(MixedLevel(), 1e-4);
}

TEST_F(AudioSourceTest, VolumesOfSourceGroupsAndListenerMultiply) {
  source.Play();
  const float full = SettledLevel();
  const auto music = Create<AudioMixerGroup>();
  music->parent = Create<AudioMixerGroup>();
  music->volume = music->parent->volume = 0.5F;
  source.SetMixerGroup(music);
  source.SetVolume(0.5F);
  AudioListener::SetVolume(0.5F);
  // Four halves multiply, from the group, its parent, the source and the listener: 0.5 to the
  // fourth power is 1/16.
  EXPECT_NEAR(SettledLevel() / full, 1.0 / 16, 0.002);
  // The parent alone is muted, which must silence a source that plays through its child.
  music->parent->mute = true;
  EXPECT_LT(SettledLevel(), 1e-4);
}

TEST_F(AudioSourceTest, ADelayedSoundCountsAsPlayingAndBeginsWhereItWasSet) {
  source.SetPlayTime(0.25F);
  source.PlayDelayed(0.5F);
  // After 0.45 seconds the delay of 0.5 still runs. After 0.6 in all, 0.1 has been played from
  // 0.25 on, which gives 0.35.
  Advance(0.45F);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(MixedLevel(), 0);
  Advance(0.15F);
  EXPECT_GT(MixedLevel(), 0.15);
  EXPECT_NEAR(source.PlayTime(), 0.35, 0.02);
}

TEST_F(AudioSourceTest, PitchLoopPauseAndSeekMoveThePosition) {
  source.SetPitch(2);
  source.SetLoop(true);
  source.Play();
  Advance(0.6F);
  source.Pause();
  EXPECT_LT(SettledLevel(), 1e-3);
  source.Play();
  // At pitch 2, 0.6 seconds cover 1.2 of the clip, and the loop wraps that to 0.2. The steps taken
  // while paused must not add to it.
  EXPECT_NEAR(source.PlayTime(), 0.2, 0.04);
  source.SetLoop(false);
  // A position past the end finishes the sound, now that it no longer loops.
  source.SetPlayTime(99);
  Step(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
  Transform& ears = NewWith<AudioListener>().GetTransform();
  source.SetSpatialBlend(1);
  source.GetTransform().SetPosition({1, 0, 0});
  source.Play();
  const float near = SettledLevel(1);
  EXPECT_GT(near, MixedLevel(0) * 2);
  source.GetTransform().SetPosition({4, 0, 0});
  ears.SetEulerAngles({0, 180, 0});
  // Four times the distance leaves a quarter of the level. The listener has turned half round, so
  // the sound has changed sides and channel 0 is compared with what channel 1 gave before.
  EXPECT_NEAR(SettledLevel(0) / near, 0.25, 0.01);
}

TEST_F(AudioSourceTest, ItOutlivesItsClipButNotItsObject) {
  source.Play();
  DestroyImmediate(clip);
  EXPECT_GT(SettledLevel(), 0.15);
  source.GetGameObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(SettledLevel(), 1e-3);
}

TEST_F(AudioSourceTest, BytesThatAreNoSoundAreAnError) {
  for (const std::string& bytes : {std::string(), std::string(5000, 'x'), Testing::ToneFile(1).substr(0, 30)}) {
    EXPECT_THROW(AudioClip::FromBytes(bytes), Error);
  }
}
