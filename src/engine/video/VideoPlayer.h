#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Vell {

class AudioClip;
class AudioSource;
class Texture2D;
class VideoClip;

/// Plays a video into a texture, on unscaled time. Its events come between the frame's updates and late updates.
/// Disabling stops it.
class VideoPlayer final : public Behaviour {
 public:
  static void Describe(TypeBuilder<VideoPlayer>& type);

  VideoPlayer();
  ~VideoPlayer() override;

  /// The source is the clip or the address, whichever was set last. Setting either stops the player.
  const Ref<VideoClip>& Clip() const { return clip; }
  void SetClip(Ref<VideoClip> value);
  /// A file path, or a file, http or https URL.
  const std::string& Url() const { return url; }
  void SetUrl(std::string value);
  /// Plays the sound track; without one the video is silent.
  const Ref<AudioSource>& GetAudioSource() const { return audioSource; }
  void SetAudioSource(Ref<AudioSource> value);
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  bool PlayOnEnable() const { return playOnEnable; }
  void SetPlayOnEnable(bool value) { playOnEnable = value; }

  /// Begins to open the source. Without a source, or while disabled, this and `Play` do nothing.
  void Prepare();
  /// Plays as soon as it is prepared; at the end of the video, from the start.
  void Play();
  /// Holds the present picture, and the sound, until `Play`.
  void Pause();
  /// Lets go of the decoder. The texture keeps its last picture.
  void Stop();

  /// Whether the source is open and its length and rate are known, so that playing can start at once.
  bool IsPrepared() const;
  /// Whether it is prepared and playing; false while it prepares, is paused or is stopped.
  bool IsPlaying() const;
  /// The index of the picture shown; -1 before the first.
  int64_t Frame() const;
  /// Goes to that picture, or to the last one. Before the player is prepared, it is where playing will begin.
  void SetFrame(int64_t index);
  /// Both are 0 until it is prepared.
  int64_t FrameCount() const;
  /// Pictures a second of the video.
  float FrameRate() const;
  /// None until the first picture.
  Ref<Texture2D> GetTexture() const { return texture; }

  /// The source is open; `FrameCount` and `FrameRate` are known from then on.
  Event<VideoPlayer&> prepared;
  /// A new picture is in the texture. Pictures are skipped when the game's frames are longer than theirs.
  Event<VideoPlayer&, int64_t> frameReady;
  /// The video has come to its end, where it pauses or starts again.
  Event<VideoPlayer&> loopPointReached;
  /// The source cannot be played; the player has stopped.
  Event<VideoPlayer&, const std::string&> errorReceived;

 private:
  struct Playback;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Advance();
  void FinishPreparing();
  void ShowDuePicture();
  void ReachEnd();
  void FollowWithSound();
  /// The audio source, while it holds this video's sound.
  AudioSource* Speaker() const;

  Ref<VideoClip> clip;
  std::string url;
  Ref<AudioSource> audioSource;
  bool loop = false;         ///< Whether the video starts again at its end; else it pauses there.
  bool playOnEnable = true;  ///< Whether it plays each time the player is enabled.

  std::unique_ptr<Playback> playback;
  int64_t firstFrame = 0;
  Owned<Texture2D> texture;
  Subscription frame;
};

}  // namespace Vell
