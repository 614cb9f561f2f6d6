/*
 * Plays a sound for an animation event along one of two paths. The main role's goes straight to
 * AudioManager; another actor's must first pass a limit on a count shared by the process, and is
 * then loaded, played and counted by the coroutine LoadAndPlay. The coroutine raises the count
 * once it has asked for playback and lowers it when the sound finishes.
 */
#include "actors/triggers/ActorTriggerSound.h"

#include "actors/audio/AudioControllers.h"
#include "actors/audio/AudioItem.h"
#include "actors/audio/AudioManager.h"
#include "actors/controller/ActorController.h"
#include "assets/pools/Pools.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& Log() { return LogSystem::GetLogger("ActorSoundTrigger"); }

/// Shared by every actor's sound rows.
struct SoundCount {
  int curSoundCount = 0;
};

int& Count() { return Singleton<SoundCount>::Instance().curSoundCount; }

}  // namespace

// Reads through Existing(), so a query creates no counter; none yet means 0.
int ActorTriggerSound::CurSoundCount() {
  const SoundCount* count = Singleton<SoundCount>::Existing();
  return count ? count->curSoundCount : 0;
}

bool ActorTriggerSound::IsMainRole(const Transform* source) {
  const ActorController* controller = source ? source->GetGameObject().GetComponent<ActorController>() : nullptr;
  return controller && controller->IsMainRole();
}

void ActorTriggerSound::OnEventTriggered(Transform* source, Transform* /*target*/, const AnimatorStateInfo& /*state*/) {
  if (audioAsset.IsEmpty()) {
    Log().LogWarning("Missing audio trigger's prefab.");
    return;
  }
  if (IsMainRole(source)) {
    AudioManager::PlayAndForget(audioAsset, source);
    return;
  }
  // A count of 0 or 1 lets the sound through; at 2 the event is dropped, not queued.
  if (Count() <= 1) Scheduler::RunCoroutine(LoadAndPlay(audioAsset, source));
}

// Static and given its own copies, so it does not need the row once started. The actor is held by
// Ref because it may vanish during the load.
Task ActorTriggerSound::LoadAndPlay(AssetID asset, Ref<Transform> source) {
  ScriptablePool& pool = ScriptablePool::Instance();
  const std::shared_ptr<WaitLoadScriptable> load = pool.Load(asset);
  co_await Wait::For(load);
  const Ref<DataAsset> loaded = load->LoadedObject();
  if (!loaded) {
    Log().LogWarning("Not correct audioAsset");
    co_return;
  }
  const Ref<AudioItem> item = loaded.As<AudioItem>();
  Transform* at = source.Get();
  if (!item || !at) {
    // Without the actor nothing is left to sound from; only a wrong kind of asset is worth a word.
    if (!item) Log().LogWarning("Cannot convert audioAsset");
    // Each path on which the load gave an object frees it once, this one included.
    pool.Free(loaded, false);
    co_return;
  }
  const std::shared_ptr<IAudioPlayer> player = AudioManager::Play(item, at);
  ++Count();
  // Freed as soon as playback has been requested, not after the sound ends.
  pool.Free(loaded, false);
  // Without a player or a waitable there is nothing to wait for, and the count drops again at
  // once.
  if (std::shared_ptr<Waitable> finish = player ? player->WaitFinish() : nullptr) co_await Wait::For(finish);
  // The counter may have gone during the wait, so it is looked up again and not recreated; the
  // lower bound keeps it from turning negative.
  if (SoundCount* count = Singleton<SoundCount>::Existing())
    count->curSoundCount = std::max(0, count->curSoundCount - 1);
}

void ActorTriggerSound::Describe(TypeBuilder<ActorTriggerSound>& type) {
  using Self = ActorTriggerSound;
  type.Field("audioAsset", &Self::audioAsset)
      .Property("AudioAsset", &Self::AudioAsset, &Self::SetAudioAsset)
      .StaticProperty("curSoundCount", &Self::CurSoundCount);
}

}  // namespace Halcyra
