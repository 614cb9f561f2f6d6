#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class AudioSource;
class VideoClip;
class VideoPlayer;
namespace UI {
class RawImage;
}
}  // namespace Vell

namespace Halcyra {

/// Plays a video in the UI through the video player on its object: the pictures on a raw image, the sound on an
/// audio source, and its events to the scripts. Before its start it only keeps the source it is given; from then on
/// a new source applies at once. Every command does nothing without a video player.
class VideoMovie final : public Vell::Behaviour {
 public:
  using PlayerCallBack = Vell::Callback<void(Vell::Ref<Vell::VideoPlayer> player)>;
  using PlayerErrorCallBack = Vell::Callback<void(Vell::Ref<Vell::VideoPlayer> player, std::string message)>;
  using ClipLoaded = Vell::Callback<void(Vell::Ref<Vell::VideoClip> clip)>;

  static void Describe(Vell::TypeBuilder<VideoMovie>& type);

  VideoMovie();
  ~VideoMovie() override;

  /// Chooses the source, and whether to play as soon as it is applied. Before the start an address wins over a clip.
  void SetVideoClip(const Vell::Ref<Vell::VideoClip>& clip, bool play);
  void SetVideoClip(const std::string& url, bool play);

  /// From the start with `replay`; shows the raw image.
  void Play(bool replay);
  void PlayOrPause();
  void Pause();
  void Stop();
  /// The video's length in whole seconds; 0 until the player knows its frame rate.
  int GetTime() const;
  /// Goes to that second and plays.
  void SetTime(int seconds);

  // Each stores a callback only when one is given.
  void SetPlayerPlayCallBack(const PlayerCallBack& callback);
  void SetVideoPlayingCallBack(const PlayerCallBack& callback);
  void SetPlayEndOrPlayLoopCallBack(const PlayerCallBack& callback);
  void SetPlayerErrorCallBack(const PlayerErrorCallBack& callback);

  /// The packaged file of that name.
  static std::string GetFilePath(const std::string& fileName);
  /// The same inside the application package, as the platform's asset paths write it.
  static std::string GetFilePath2(const std::string& fileName);
  /// Loads the asset bundle file at once and hands its asset "0" as a video clip to `callback`; the bundle stays
  /// loaded. Throws when the file is no bundle.
  void LoadVideoClicp(const std::string& path, const ClipLoaded& callback);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void ApplyClip();
  void ApplyUrl();
  void ApplySource();
  void ShowImage() const;

  Vell::Ref<Vell::VideoPlayer> player;
  Vell::Ref<Vell::UI::RawImage> rawImage;
  Vell::Ref<Vell::AudioSource> audioSource;
  Vell::Ref<Vell::VideoClip> m_clip;
  std::string m_url;
  bool m_play = false;
  bool is_starr = false;

  PlayerCallBack videoPlayerPlayCallBack;
  PlayerCallBack playEndOrPlayLoopCallBack;
  PlayerCallBack videoPlayingCallBack;
  PlayerErrorCallBack playerErrorCallBack;
  Vell::Subscription prepared;
  Vell::Subscription loopPointReached;
  Vell::Subscription frameReady;
  Vell::Subscription errorReceived;
};

}  // namespace Halcyra
