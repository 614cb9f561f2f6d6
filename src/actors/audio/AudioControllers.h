#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/audio/AudioItem.h"
#include "engine/base/Vector3.h"
#include "engine/tasks/Waitable.h"

namespace Vell {
class Transform;
}

namespace Halcyra {

class AudioItemPlayer;

/// A handle of a playing sound.
class IAudioPlayer {
 public:
  static void Describe(Vell::TypeBuilder<IAudioPlayer>& type);

  virtual ~IAudioPlayer() = default;

  /// True from `Play` on, through any delay, until the sound has ended or stopped.
  virtual bool IsPlaying() const = 0;
  /// For a task or a script to wait until the sound no longer plays; none when it never will.
  virtual std::shared_ptr<Vell::Waitable> WaitFinish() = 0;
  /// Fades the sound out when it has a fade-out, else ends it.
  virtual void Stop() = 0;
};

/// One sound as an item played it: it is built with its source, placed, started, ticked every frame while it plays,
/// and retired once it no longer plays, which gives the source back and the item its count.
class IAudioController : public IAudioPlayer, public std::enable_shared_from_this<IAudioController> {
 public:
  static void Describe(Vell::TypeBuilder<IAudioController>& type);

  /// The item's name.
  virtual std::string ToString() const = 0;
  /// Seconds left of the current clip.
  virtual float LeftTime() const = 0;
  /// Where the sound comes from, in world space.
  virtual void SetPosition(const Vell::Vector3& position) = 0;
  /// An object that the sound follows from now on; none stops following.
  virtual void SetTransform(Vell::Transform* trans) = 0;
  /// Starts the sound, a sequence from its first clip, after the item's delay; nothing once retired.
  virtual void Play() = 0;
  /// The frame's work: following and fading.
  virtual void Update() = 0;
  /// Retires the sound: its count goes back to the item and its group, and its source to the pool. Only the first call
  /// acts; afterwards the controller never plays again.
  virtual void FinshAudio() = 0;
};

/// Waits until a sound no longer plays.
class WaitAudioFinish final : public Vell::Waitable {
 public:
  static void Describe(Vell::TypeBuilder<WaitAudioFinish>& type);

  explicit WaitAudioFinish(std::shared_ptr<const IAudioPlayer> player) : player(std::move(player)) {}

  bool KeepWaiting() override { return player->IsPlaying(); }

 private:
  std::shared_ptr<const IAudioPlayer> player;
};

/// What both real controllers share: a source from a pool, the player that fades it, and an object to follow.
class PooledAudioController : public IAudioController {
 public:
  static void Describe(Vell::TypeBuilder<PooledAudioController>& type);

  std::string ToString() const override;
  void SetPosition(const Vell::Vector3& position) override;
  void SetTransform(Vell::Transform* trans) override;
  void FinshAudio() override;
  std::shared_ptr<Vell::Waitable> WaitFinish() override;

  /// The item that made this sound.
  const Vell::Ref<AudioItem>& Item() const { return item; }
  /// None once retired.
  const Vell::Ref<Vell::AudioSource>& Source() const { return source; }
  const std::shared_ptr<AudioItemPlayer>& Player() const { return player; }

 protected:
  /// Throws when the item or the source is missing.
  PooledAudioController(Vell::Ref<AudioItem> item, std::shared_ptr<AudioSourcePool> pool,
                        Vell::Ref<Vell::AudioSource> source);

  /// Takes the followed object's world position and rotation, and its local scale.
  void Follow();
  bool IsRetired() const { return retired; }

  Vell::Ref<AudioItem> item;
  std::shared_ptr<AudioSourcePool> pool;
  Vell::Ref<Vell::AudioSource> source;
  std::shared_ptr<AudioItemPlayer> player;
  Vell::Ref<Vell::Transform> trans3D;

 private:
  bool retired = false;
};

/// Plays one clip of an item, once or looping.
class AudioSingleController final : public PooledAudioController {
 public:
  static void Describe(Vell::TypeBuilder<AudioSingleController>& type);

  /// Takes a source from the pool under the item's name and prepares it for the clip.
  AudioSingleController(std::shared_ptr<AudioSourcePool> pool, const Vell::Ref<AudioItem>& item,
                        const AudioSubItem& subItem, bool loop);

  float LeftTime() const override;
  void Play() override;
  void Update() override;
  bool IsPlaying() const override;
  void Stop() override;
};

/// Plays an item's clips one after another on one source, over and over, until stopped. A clip's fade-out ends with the
/// clip, and the next begins once it has ended.
class AudioSequenceController final : public PooledAudioController {
 public:
  static void Describe(Vell::TypeBuilder<AudioSequenceController>& type);

  /// Throws when there is no clip to play.
  AudioSequenceController(const Vell::Ref<AudioItem>& item, std::shared_ptr<AudioSourcePool> pool,
                          const Vell::Ref<Vell::AudioSource>& source, std::vector<AudioSubItem> subItems);

  float LeftTime() const override;
  /// From the first clip.
  void Play() override;
  void Update() override;
  /// True until stopped, and then while the last clip fades out.
  bool IsPlaying() const override;
  void Stop() override;

  /// Which clip plays.
  int PlayIndex() const { return playIndex; }

 private:
  void PlayCurrent();
  float ClipTimeLeft() const;

  std::vector<AudioSubItem> subItems;
  bool stopped = false;
  int playIndex = 0;
};

/// The controller of a refused play: silent, never playing, and shared by all.
class AudioDummyController final : public IAudioController {
 public:
  static void Describe(Vell::TypeBuilder<AudioDummyController>& type);

  /// The one silent controller that every refused play returns.
  static const std::shared_ptr<AudioDummyController>& Default();

  std::string ToString() const override { return "AudioDummyController"; }
  float LeftTime() const override { return 0; }
  void SetPosition(const Vell::Vector3& /*position*/) override {}
  void SetTransform(Vell::Transform* /*trans*/) override {}
  void Play() override {}
  void Update() override {}
  void FinshAudio() override {}
  bool IsPlaying() const override { return false; }
  std::shared_ptr<Vell::Waitable> WaitFinish() override { return nullptr; }
  void Stop() override {}
};

}  // namespace Halcyra
