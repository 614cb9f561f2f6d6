/*
 * Drives the video player on its own object and shows its pictures on a raw image. The setters
 * store a source and a play flag; once the component has started they also hand the source to the
 * player, and the start does the same for what was stored earlier. The image is hidden at start
 * and appears when playing begins. Player events pass through subscriptions that look up the
 * stored callbacks, and each update copies the player's current texture to the image.
 */
#include "ui/game/video/VideoMovie.h"

#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Halcyra {

using namespace Vell;

// Both are defined here, where the engine types that the header only forward-declares are
// complete.
VideoMovie::VideoMovie() = default;
VideoMovie::~VideoMovie() = default;

// The subscriptions are made before Prepare so that no event it raises is missed. The flag is set
// even without a player, since the Apply methods check for one themselves.
void VideoMovie::OnStart() {
  if (rawImage) rawImage->SetEnabled(false);
  player = GetComponent<VideoPlayer>();
  if (player) {
    // Playing is started by this component, according to m_play or a command, and not by the
    // player being enabled.
    player->SetPlayOnEnable(false);
    // Each callback is read when the event comes, so a later setter counts.
    prepared = player->prepared.Add([this](VideoPlayer& source) {
      if (videoPlayerPlayCallBack) videoPlayerPlayCallBack(source);
    });
    loopPointReached = player->loopPointReached.Add([this](VideoPlayer& source) {
      if (playEndOrPlayLoopCallBack) playEndOrPlayLoopCallBack(source);
    });
    // The frame number is dropped; the callback gets just the player.
    frameReady = player->frameReady.Add([this](VideoPlayer& source, int64_t /*frame*/) {
      if (videoPlayingCallBack) videoPlayingCallBack(source);
    });
    errorReceived = player->errorReceived.Add([this](VideoPlayer& source, const std::string& message) {
      if (playerErrorCallBack) playerErrorCallBack(source, message);
    });
    player->Prepare();
  }
  is_starr = true;
  if (m_clip) ApplyClip();
  // The address is applied after the clip, so when both are stored the address is what the player
  // ends up with.
  if (!m_url.empty()) ApplyUrl();
}

void VideoMovie::ApplyClip() {
  if (!player) return;
  player->SetClip(m_clip);
  ApplySource();
}

void VideoMovie::ApplyUrl() {
  if (!player) return;
  player->SetUrl(m_url);
  ApplySource();
}

// Callers have already checked the player. The audio source is set before Play so that the sound
// has its output from the beginning; without m_play the source is set and the image stays as it
// is.
void VideoMovie::ApplySource() {
  if (audioSource) player->SetAudioSource(audioSource);
  if (!m_play) return;
  ShowImage();
  player->Play();
}

void VideoMovie::ShowImage() const {
  if (rawImage) rawImage->SetEnabled(true);
}

// A stored address is not cleared. After the start, the source given last is the one applied.
void VideoMovie::SetVideoClip(const Ref<VideoClip>& clip, bool play) {
  m_clip = clip;
  m_play = play;
  if (is_starr) ApplyClip();
}

void VideoMovie::SetVideoClip(const std::string& url, bool play) {
  m_url = url;
  m_play = play;
  if (is_starr) ApplyUrl();
}

void VideoMovie::OnUpdate() {
  if (!player || !rawImage) return;
  // The texture is asked for each time, because the player may have none yet or may change it.
  // Without one the image keeps what it shows.
  const Ref<Texture2D> texture = player->GetTexture();
  if (!texture) return;
  // A video that is prepared but not playing gets its texture assigned while the image stays
  // hidden.
  if (player->IsPlaying()) ShowImage();
  rawImage->SetTexture(texture);
}

void VideoMovie::Play(bool replay) {
  if (!player) return;
  if (replay) player->SetFrame(0);
  ShowImage();
  player->Play();
}

void VideoMovie::PlayOrPause() {
  if (!player) return;
  // The player's own state decides, so this also works for a video that SetTime or the source
  // setters set going.
  if (player->IsPlaying()) return player->Pause();
  ShowImage();
  Play(false);
}

void VideoMovie::Pause() {
  if (player) player->Pause();
}

void VideoMovie::Stop() {
  if (player) player->Stop();
}

// This is the whole length and not the current position: 250 frames at 25 per second give 10. The
// negated test also turns away a rate that is not a number, and so avoids a division by zero.
int VideoMovie::GetTime() const {
  if (!player) return 0;
  const float rate = player->FrameRate();
  if (!(rate > 0)) return 0;
  return Math::ToInt(static_cast<double>(player->FrameCount()) / rate);
}

// Second 12 at 25 frames per second is frame 300. The seconds are not limited to the video's
// length, and a rate of 0 leads to frame 0. A paused video starts to play; the next update shows
// the image.
void VideoMovie::SetTime(int seconds) {
  if (!player) return;
  player->SetFrame(Math::ToInt<int64_t>(static_cast<double>(player->FrameRate()) * seconds));
  player->Play();
}

// An empty callback is ignored here and in the three setters below, so none of them can remove a
// callback, only replace it.
void VideoMovie::SetPlayerPlayCallBack(const PlayerCallBack& callback) {
  if (callback) videoPlayerPlayCallBack = callback;
}

void VideoMovie::SetVideoPlayingCallBack(const PlayerCallBack& callback) {
  if (callback) videoPlayingCallBack = callback;
}

void VideoMovie::SetPlayEndOrPlayLoopCallBack(const PlayerCallBack& callback) {
  if (callback) playEndOrPlayLoopCallBack = callback;
}

void VideoMovie::SetPlayerErrorCallBack(const PlayerErrorCallBack& callback) {
  if (callback) playerErrorCallBack = callback;
}

std::string VideoMovie::GetFilePath(const std::string& fileName) {
  return (Files::Path(Application::DataPath()) / fileName).string();
}

// The parts are joined as plain text: a data path of "/x/base.apk" and "a.mp4" give
// "/x/base.apk!assets/a.mp4". The name should therefore have no leading slash.
std::string VideoMovie::GetFilePath2(const std::string& fileName) {
  return Application::DataPath() + "!assets/" + fileName;
}

// This call blocks while it loads, and throws before the callback is reached. The clip is only
// handed over, not stored, so the callback has to pass it to SetVideoClip to see it played.
void VideoMovie::LoadVideoClicp(const std::string& path, const ClipLoaded& callback) {
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
  if (!bundle) throw Error("[VideoMovie]{} is no loadable asset bundle", path);
  const Ref<VideoClip> clip = bundle->LoadAsset<VideoClip>("0");
  if (callback) callback(clip);
}

// The handlers capture this component, and the player can outlive it, so they must be off before
// it goes.
void VideoMovie::OnDestroy() {
  prepared.Reset();
  loopPointReached.Reset();
  frameReady.Reset();
  errorReceived.Reset();
}

// The casts choose between the two SetVideoClip overloads, which share one name. The player and
// is_starr are properties but not fields, as the start sets both.
void VideoMovie::Describe(TypeBuilder<VideoMovie>& type) {
  type.Field("rawImage", &VideoMovie::rawImage)
      .Field("audioSource", &VideoMovie::audioSource)
      .Field("m_clip", &VideoMovie::m_clip)
      .Field("m_url", &VideoMovie::m_url)
      .Field("m_play", &VideoMovie::m_play)
      .Property("player", &VideoMovie::player)
      .Property("rawImage", &VideoMovie::rawImage)
      .Property("audioSource", &VideoMovie::audioSource)
      .Property("m_clip", &VideoMovie::m_clip)
      .Property("m_url", &VideoMovie::m_url)
      .Property("m_play", &VideoMovie::m_play)
      .Property("is_starr", &VideoMovie::is_starr)
      .Property("videoPlayerPlayCallBack", &VideoMovie::videoPlayerPlayCallBack)
      .Property("playEndOrPlayLoopCallBack", &VideoMovie::playEndOrPlayLoopCallBack)
      .Property("videoPlayingCallBack", &VideoMovie::videoPlayingCallBack)
      .Property("playerErrorCallBack", &VideoMovie::playerErrorCallBack)
      .Method("SetVideoClip", static_cast<void (VideoMovie::*)(const Ref<VideoClip>&, bool)>(&VideoMovie::SetVideoClip))
      .Method("SetVideoClip", static_cast<void (VideoMovie::*)(const std::string&, bool)>(&VideoMovie::SetVideoClip))
      .Method("Play", &VideoMovie::Play)
      .Method("PlayOrPause", &VideoMovie::PlayOrPause)
      .Method("Pause", &VideoMovie::Pause)
      .Method("Stop", &VideoMovie::Stop)
      .Method("GetTime", &VideoMovie::GetTime)
      .Method("SetTime", &VideoMovie::SetTime)
      .Method("SetPlayerPlayCallBack", &VideoMovie::SetPlayerPlayCallBack)
      .Method("SetVideoPlayingCallBack", &VideoMovie::SetVideoPlayingCallBack)
      .Method("SetPlayEndOrPlayLoopCallBack", &VideoMovie::SetPlayEndOrPlayLoopCallBack)
      .Method("SetPlayerErrorCallBack", &VideoMovie::SetPlayerErrorCallBack)
      .Static("GetFilePath", &VideoMovie::GetFilePath)
      .Static("GetFilePath2", &VideoMovie::GetFilePath2)
      .Method("LoadVideoClicp", &VideoMovie::LoadVideoClicp);
}

}  // namespace Halcyra
