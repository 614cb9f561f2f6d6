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
  /// Chooses a file or an address to play, and whether to play as soon as it is applied.
  void SetVideoClip(const std::string& url, bool play);

  /// From the start with `replay`; shows the raw image.
  void Play(bool replay);
  /// Pauses a playing video, or plays a paused or stopped one.
  void PlayOrPause();
  /// Holds the video at its current picture.
  void Pause();
  /// Ends the video; playing again starts it from the beginning.
  void Stop();
  /// The video's length in whole seconds; 0 until the player knows its frame rate.
  int GetTime() const;
  /// Goes to that second and plays.
  void SetTime(int seconds);

  // Each stores a callback only when one is given.
  /// The function called when the player has prepared the video and can play it.
  void SetPlayerPlayCallBack(const PlayerCallBack& callback);
  /// The function called for every new picture of the video.
  void SetVideoPlayingCallBack(const PlayerCallBack& callback);
  /// The function called whenever the video reaches its end, looping or not.
  void SetPlayEndOrPlayLoopCallBack(const PlayerCallBack& callback);
  /// The function called with the message of an error of the player.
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

  Vell::Ref<Vell::VideoPlayer> player;       ///< The player that decodes the video.
  Vell::Ref<Vell::UI::RawImage> rawImage;    ///< The image that shows its pictures.
  Vell::Ref<Vell::AudioSource> audioSource;  ///< The source that plays its sound.
  Vell::Ref<Vell::VideoClip> m_clip;         ///< The clip to play, when no address is given.
  std::string m_url;                         ///< The file or address to play.
  bool m_play = false;                       ///< Whether to play as soon as the source is applied.
  bool is_starr = false;  ///< Whether the component has started, so that a new source applies at once.

  PlayerCallBack videoPlayerPlayCallBack;    ///< Called when the video is prepared.
  PlayerCallBack playEndOrPlayLoopCallBack;  ///< Called whenever the video reaches its end.
  PlayerCallBack videoPlayingCallBack;       ///< Called for every new picture.
  PlayerErrorCallBack playerErrorCallBack;   ///< Called with the message of an error.
  Vell::Subscription prepared;
  Vell::Subscription loopPointReached;
  Vell::Subscription frameReady;
  Vell::Subscription errorReceived;
};

}  // namespace Halcyra
