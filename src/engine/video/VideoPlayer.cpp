/*
 * Plays a video into a texture and makes an audio source follow it. `Prepare` creates a `Playback`
 * with the decoder and the clock, and `Stop` destroys it. In between, `Advance` runs in the
 * engine's animation phase: it reports a failure, waits for the header, shows the picture that is
 * due and then aligns the sound. The clock counts pictures and leads; the sound is corrected to
 * match it.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/application/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace Vell {
namespace {

/// Seconds by which the sound may stray from the pictures before it is put right.
constexpr float largestDrift = 0.2F;

}  // namespace

/// All that lasts from `Prepare` to `Stop`.
struct VideoPlayer::Playback {
  explicit Playback(MediaSource source) : decoder(std::move(source)) {}

  VideoDecoder decoder;
  std::optional<VideoDecoder::Header> header;
  Owned<AudioClip> sound;
  // The index -1 means that no picture has been shown yet, and `Frame` reports it as such.
  VideoDecoder::Picture picture{-1};
  double position = 0;  ///< In pictures.
  bool seeking = true;  ///< The clock waits for the picture at the position.
  bool playing = false;
  bool atEnd = false;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Ref<VideoClip> value) {
  // The running playback belongs to the old source. Setting a clip clears the address and the
  // other way round, so the setters leave only one of them in force.
  Stop();
  clip = std::move(value);
  url.clear();
}

void VideoPlayer::SetUrl(std::string value) {
  Stop();
  url = std::move(value);
  clip = nullptr;
}

void VideoPlayer::SetAudioSource(Ref<AudioSource> value) {
  // The former source gives up the clip only if it still holds this player's sound; the new one
  // receives it in `FollowWithSound`.
  if (AudioSource* speaker = Speaker(); speaker && value != speaker) speaker->SetClip(nullptr);
  audioSource = std::move(value);
}

void VideoPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void VideoPlayer::Prepare() {
  // Does nothing when a playback exists, so `Play` can call it each time, also to resume after a
  // pause.
  if (playback || !IsActiveAndEnabled() || (!clip && url.empty())) return;
  // If both are set, as the fields permit, the address wins over the clip.
  playback = std::make_unique<Playback>(url.empty() ? clip->Source() : MediaSource{.address = url});
  if (!frame) frame = Engine::Phase(FramePhase::Animation).Add([this] { Advance(); });
}

void VideoPlayer::Play() {
  Prepare();
  if (!playback) return;
  // Only a video that ran to its end starts over; a paused one goes on from its position.
  if (playback->atEnd) SetFrame(0);
  playback->playing = true;
}

void VideoPlayer::Pause() {
  if (playback) playback->playing = false;
}

void VideoPlayer::Stop() {
  // Has to come before the reset, because `Speaker` recognises the source by the sound that
  // `playback` owns.
  if (AudioSource* speaker = Speaker()) speaker->SetClip(nullptr);
  playback.reset();
  firstFrame = 0;
  frame.Reset();
}

bool VideoPlayer::IsPrepared() const { return playback && playback->header; }
// `Play` before the header has arrived is remembered in `playing`, but reported only once the
// video is prepared.
bool VideoPlayer::IsPlaying() const { return IsPrepared() && playback->playing; }
int64_t VideoPlayer::Frame() const { return playback ? playback->picture.index : -1; }
int64_t VideoPlayer::FrameCount() const { return IsPrepared() ? playback->header->frameCount : 0; }
float VideoPlayer::FrameRate() const { return IsPrepared() ? static_cast<float>(playback->header->frameRate) : 0; }

void VideoPlayer::SetFrame(int64_t index) {
  // Before preparation the count is 0, so just the lower bound applies, and `FinishPreparing`
  // passes the index in again. In a video of 300 pictures, 500 then becomes 299.
  firstFrame = std::max<int64_t>(FrameCount() > 0 ? std::min(index, FrameCount() - 1) : index, 0);
  if (!IsPrepared()) return;
  playback->decoder.Seek(firstFrame);
  playback->position = static_cast<double>(firstFrame);
  // `picture` keeps its old index until the target arrives, so `Frame` goes on naming the picture
  // that is visible.
  playback->seeking = true;
  playback->atEnd = false;
}

// A listener may do anything to the player, so each step ends with its event and the next one looks again.
void VideoPlayer::Advance() {
  if (const std::string failure = playback->decoder.Failure(); !failure.empty()) {
    const std::string message = fmt::format("Cannot play the video {}: {}", clip ? clip->Name() : url, failure);
    Stop();
    if (errorReceived.IsEmpty()) Log::Error(message);
    return errorReceived.InvokeGuarded(*this, message);
  }
  if (!IsPrepared()) return FinishPreparing();
  // A seek is carried out while paused too, so the texture shows the chosen picture.
  if (playback->playing || playback->seeking) ShowDuePicture();
  // A listener may have stopped the player in the step above, so `playback` is looked at again.
  if (IsPrepared()) FollowWithSound();
}

void VideoPlayer::FinishPreparing() {
  // The decoder gives the header away once, so it is kept here, and its presence marks the player
  // as prepared.
  playback->header = playback->decoder.TakeHeader();
  if (!playback->header) return;
  SoundSamples& sound = playback->header->sound;
  if (!sound.values.empty()) playback->sound = Create<AudioClip>(std::move(sound));
  if (firstFrame > 0) SetFrame(firstFrame);
  prepared.InvokeGuarded(*this);
}

void VideoPlayer::ShowDuePicture() {
  using Supply = VideoDecoder::Supply;
  Playback& state = *playback;
  const VideoDecoder::Header& header = *state.header;
  const double before = state.position;
  // At 30 frames a second, 0.02 s moves the position by 0.6, say from 10.4 to 11.
  if (!state.seeking) state.position += Time::UnscaledDeltaTime() * header.frameRate;

  // During a seek the old index says nothing about the new place and must not enter the test for
  // the end.
  const int64_t shown = state.seeking ? -1 : state.picture.index;
  // `Take` leaves the picture alone when none is due. With the index set to -1 beforehand, an
  // index of 0 or more afterwards proves that a new one came.
  const int64_t kept = std::exchange(state.picture.index, -1);
  const Supply supply = state.decoder.Take(Math::ToInt<int64_t>(state.position), state.picture);
  const bool isNew = state.picture.index >= 0;
  if (!isNew) state.picture.index = kept;
  // A seek also ends when the next picture lies after the target or none follows; waiting on would
  // stop the clock for good.
  if (isNew || supply != Supply::Starved) state.seeking = false;
  // The clock waits for a decoder that has fallen behind.
  if (!isNew && supply == Supply::Starved) state.position = before;

  if (isNew) {
    if (!texture || texture->Width() != header.width || texture->Height() != header.height) {
      texture = Texture2D::New(header.width, header.height);
      texture->SetWrap(TextureWrap::Clamp);
    }
    texture->SetRawData(state.picture.pixels);
    texture->Apply();
    // Comes last, because a listener may call `Stop`, which destroys what `state` refers to.
    frameReady.InvokeGuarded(*this, state.picture.index);
  } else if (supply == Supply::Ended && state.playing && state.position >= static_cast<double>(shown + 1)) {
    // The last picture gets its full time: with picture 299 shown, the end is reached at position
    // 300.
    ReachEnd();
  }
}

void VideoPlayer::ReachEnd() {
  if (loop) {
    // `playing` stays true, so the video goes on from the start as soon as picture 0 is decoded.
    SetFrame(0);
  } else {
    playback->playing = false;
    // Tells a later `Play` to start from the beginning.
    playback->atEnd = true;
  }
  loopPointReached.InvokeGuarded(*this);
}

AudioSource* VideoPlayer::Speaker() const {
  // Comparing the clips keeps the player from silencing a source that has since been given another
  // sound.
  const bool holdsSound = playback && playback->sound && audioSource && audioSource->Clip() == playback->sound;
  return holdsSound ? audioSource.Get() : nullptr;
}

void VideoPlayer::FollowWithSound() {
  if (!playback->sound || !audioSource || !audioSource->IsActiveAndEnabled()) return;
  const auto seconds = static_cast<float>(playback->position / playback->header->frameRate);
  // A sound shorter than the video falls silent at its end while the pictures go on.
  if (!playback->playing || playback->seeking || seconds >= playback->sound->Length()) {
    if (Speaker()) audioSource->Stop();
    return;
  }
  audioSource->SetClip(playback->sound);
  // Position 45 at 30 frames a second is 1.5 s: sound at 1.6 s is left alone, sound at 1.8 s is
  // restarted at 1.5 s.
  if (!audioSource->IsPlaying() || std::abs(audioSource->PlayTime() - seconds) > largestDrift) {
    audioSource->Stop();
    audioSource->SetPlayTime(seconds);
    audioSource->Play();
  }
}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
  // `Clip` and `Url` go through setters, because a change has to stop the playback; `Loop` and
  // `PlayOnEnable` are bound to their fields, which are read when needed.
  type.Field("clip", &VideoPlayer::clip)
      .Field("url", &VideoPlayer::url)
      .Field("audioSource", &VideoPlayer::audioSource)
      .Field("loop", &VideoPlayer::loop)
      .Field("playOnEnable", &VideoPlayer::playOnEnable)
      .Property("Clip", &VideoPlayer::Clip, &VideoPlayer::SetClip)
      .Property("Url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
      .Property("AudioSource", &VideoPlayer::GetAudioSource, &VideoPlayer::SetAudioSource)
      .Property("Loop", &VideoPlayer::loop)
      .Property("PlayOnEnable", &VideoPlayer::playOnEnable)
      .Property("IsPrepared", &VideoPlayer::IsPrepared)
      .Property("IsPlaying", &VideoPlayer::IsPlaying)
      .Property("Frame", &VideoPlayer::Frame, &VideoPlayer::SetFrame)
      .Property("FrameCount", &VideoPlayer::FrameCount)
      .Property("FrameRate", &VideoPlayer::FrameRate)
      .Property("Texture", &VideoPlayer::GetTexture)
      .Property("Prepared", &VideoPlayer::prepared)
      .Property("FrameReady", &VideoPlayer::frameReady)
      .Property("LoopPointReached", &VideoPlayer::loopPointReached)
      .Property("ErrorReceived", &VideoPlayer::errorReceived)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace Vell
