/*
 * Runs one sound from its start until its source goes back to the pool, as a single clip, a
 * repeating list of clips or a silent controller. A real controller pairs a source with a player
 * that takes the delay and the fades, and it needs Update every frame to follow its object and
 * move the player on. Stopping and retiring are separate steps: Stop may leave a fade running,
 * while FinshAudio is final and returns the counts and the source. The registrations offer the
 * same handles to scripts.
 */
#include "actors/audio/AudioControllers.h"

#include "actors/audio/AudioItemPlayer.h"
#include "actors/audio/AudioSourcePool.h"
#include "core/facade/UtilVx.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The delay of one play of a clip.
float DelayOf(const AudioItem& item, const AudioSubItem& subItem) { return item.Delay() + subItem.GetDelay(); }

// Holds the controller in a shared_ptr, because callers receive shared handles and every refused
// play can then share this one.
struct DummyHolder {
  std::shared_ptr<AudioDummyController> instance = std::make_shared<AudioDummyController>();
};

}  // namespace

PooledAudioController::PooledAudioController(Ref<AudioItem> item, std::shared_ptr<AudioSourcePool> pool,
                                             Ref<AudioSource> source)
    : item(std::move(item)), pool(std::move(pool)), source(std::move(source)) {
  // The parameters have been moved from by now, so the checks must read the members through this.
  if (!this->item) throw Error("An audio controller needs an item");
  if (!this->source) throw Error("An audio controller needs a source");
  // The zeros hold only until a derived class calls Prepare with the delay and fades of a real
  // clip.
  player = std::make_shared<AudioItemPlayer>(this->source, 0, 0, 0);
}

std::string PooledAudioController::ToString() const { return item ? item->Name() : std::string(); }

void PooledAudioController::SetPosition(const Vector3& position) {
  if (source) source->GetTransform().SetPosition(position);
}

void PooledAudioController::SetTransform(Transform* trans) {
  trans3D = trans;
  // At once, so that the first mixed frame already comes from there.
  Follow();
}

void PooledAudioController::Follow() {
  // Without a followed object the source stays where it is.
  if (!trans3D || !source) return;
  Transform& placed = source->GetTransform();
  placed.SetPositionAndRotation(trans3D->Position(), trans3D->Rotation());
  placed.SetLocalScale(trans3D->LocalScale());
}

void PooledAudioController::FinshAudio() {
  // The flag is set before any other work, so a repeated or nested call cannot reduce the counts
  // or free the source twice.
  if (std::exchange(retired, true)) return;
  // The source goes, so that an old handle can neither hear nor stop the sound that reuses it.
  player->Release();
  const Ref<AudioSource> released = std::exchange(source, nullptr);
  // The group finds its entry by comparing this pointer. shared_from_this also requires that a
  // shared_ptr owns the controller, which is why controllers are built with make_shared.
  if (item) item->ReducePlayingCount(shared_from_this());
  if (pool) pool->Free(released);
}

// The returned object shares ownership, so the controller stays alive for as long as somebody
// waits on it.
std::shared_ptr<Waitable> PooledAudioController::WaitFinish() {
  return std::make_shared<WaitAudioFinish>(shared_from_this());
}

// A source is allocated only when both the pool and the item exist. Otherwise the base receives
// none and throws before the body uses the item. The pool is copied, not moved, because another
// argument of the same call reads it and the order of evaluation is unspecified.
AudioSingleController::AudioSingleController(std::shared_ptr<AudioSourcePool> pool, const Ref<AudioItem>& item,
                                             const AudioSubItem& subItem, bool loop)
    : PooledAudioController(item, pool, pool && item ? &pool->Allocate(item->Name()) : nullptr) {
  item->SetupAudioSource(*source, subItem);
  source->SetLoop(loop);
  player->Prepare(source, DelayOf(*item, subItem), subItem.GetFadeInTime(), subItem.GetFadeOutTime());
}

float AudioSingleController::LeftTime() const { return player->TotalTime() - player->PlayTime(); }

void AudioSingleController::Play() {
  if (!IsRetired()) player->Play();
}

void AudioSingleController::Update() {
  Follow();
  player->Update();
}

// The player is kept after retirement, so an old handle can still be asked without a null check.
bool AudioSingleController::IsPlaying() const { return player->IsPlaying(); }

void AudioSingleController::Stop() { player->Stop(); }

AudioSequenceController::AudioSequenceController(const Ref<AudioItem>& item, std::shared_ptr<AudioSourcePool> pool,
                                                 const Ref<AudioSource>& source, std::vector<AudioSubItem> subItems)
    : PooledAudioController(item, std::move(pool), source), subItems(std::move(subItems)) {
  // PlayCurrent indexes the list and Update divides by its size, so an empty list is refused here.
  if (this->subItems.empty()) throw Error("An audio sequence needs a clip");
}

// Also restarts a stopped sequence, as long as it has not been retired.
void AudioSequenceController::Play() {
  if (IsRetired()) return;
  stopped = false;
  playIndex = 0;
  PlayCurrent();
}

// Each clip is set up afresh, so volume, pitch, start and delay are drawn again every time round,
// even for a clip heard before.
void AudioSequenceController::PlayCurrent() {
  if (!source || !item) return;
  const AudioSubItem& subItem = subItems[playIndex];
  item->SetupAudioSource(*source, subItem);
  player->Prepare(source, DelayOf(*item, subItem), subItem.GetFadeInTime(), subItem.GetFadeOutTime());
  player->Play();
}

float AudioSequenceController::ClipTimeLeft() const { return player->TotalTime() - player->PlayTime(); }

void AudioSequenceController::Update() {
  // A stopped sequence is still ticked while its player plays, since the fade-out would otherwise
  // never finish.
  if (IsRetired() || (stopped && !player->IsPlaying())) return;
  Follow();
  player->Update();
  // Starts the fade early enough to end with the clip: with 10 seconds of clip and a 2 second
  // fade, it begins when 2 seconds are left. IsFadeout keeps a running fade from being started
  // again. The player is stopped directly, because the controller's own Stop would end the whole
  // sequence.
  if (ClipTimeLeft() <= player->FadeoutTime() && !player->IsFadeout()) player->Stop();
  if (!stopped && !player->IsPlaying()) {
    // Wraps to the first clip after the last: with three clips, index 2 is followed by (2 + 1) % 3
    // = 0.
    playIndex = (playIndex + 1) % static_cast<int>(subItems.size());
    PlayCurrent();
  }
}

bool AudioSequenceController::IsPlaying() const {
  if (IsRetired()) return false;
  // The gap between two clips counts as playing, so a waiting task does not wake there.
  return !stopped || player->IsPlaying();
}

float AudioSequenceController::LeftTime() const { return stopped ? 0 : ClipTimeLeft(); }

void AudioSequenceController::Stop() {
  stopped = true;
  player->Stop();
}

const std::shared_ptr<AudioDummyController>& AudioDummyController::Default() {
  return Singleton<DummyHolder>::Instance().instance;
}

void IAudioPlayer::Describe(TypeBuilder<IAudioPlayer>& type) {
  type.Property("IsPlaying", &IAudioPlayer::IsPlaying)
      .Method("WaitFinish", &IAudioPlayer::WaitFinish)
      .Method("Stop", &IAudioPlayer::Stop);
  // The scripts' older way to ask a handle; a missing handle does not play.
  TypeBuilder<UtilVx>()
      .Static("AudioPlayerIsPlaying",
              [](const std::shared_ptr<IAudioPlayer>& player) { return player && player->IsPlaying(); })
      .Static("StopAudioPlayer", [](const std::shared_ptr<IAudioPlayer>& player) {
        if (player) player->Stop();
      });
}

void IAudioController::Describe(TypeBuilder<IAudioController>& type) {
  using Self = IAudioController;
  // The name __tostring lets the script language's own string conversion reach ToString.
  type.Property("LeftTime", &Self::LeftTime)
      .Method("__tostring", &Self::ToString)
      .Method("ToString", &Self::ToString)
      .Method("SetPosition", &Self::SetPosition)
      .Method("SetTransform", &Self::SetTransform)
      .Method("Play", &Self::Play)
      .Method("Update", &Self::Update)
      .Method("FinshAudio", &Self::FinshAudio);
}

void WaitAudioFinish::Describe(TypeBuilder<WaitAudioFinish>& /*type*/) {}

void PooledAudioController::Describe(TypeBuilder<PooledAudioController>& type) {
  type.Unnamed().Property("Item", &PooledAudioController::Item);
}

void AudioSingleController::Describe(TypeBuilder<AudioSingleController>& type) {
  type.Constructor<std::shared_ptr<AudioSourcePool>, Ref<AudioItem>, AudioSubItem, bool>(false);
}

void AudioSequenceController::Describe(TypeBuilder<AudioSequenceController>& type) {
  type.Constructor<Ref<AudioItem>, std::shared_ptr<AudioSourcePool>, Ref<AudioSource>, std::vector<AudioSubItem>>()
      .Property("PlayIndex", &AudioSequenceController::PlayIndex);
}

void AudioDummyController::Describe(TypeBuilder<AudioDummyController>& type) {
  // Converted to the interface pointer, the type that a play returns, so scripts can handle both
  // alike.
  type.StaticProperty("Default", [] { return std::shared_ptr<IAudioController>(Default()); });
}

}  // namespace Halcyra
