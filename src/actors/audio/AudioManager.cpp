/*
 * Starts sounds, ticks them each frame and retires the silent ones. A play goes through Start,
 * which gets a controller from the item, places it, starts it and adds it to one list; a play by
 * asset loads the item in a task first and then takes the same path. OnUpdate walks the list and
 * calls FinshAudio on what no longer plays. StopAll leaves that retiring to later updates, while
 * OnDestroy does it at once.
 */
#include "actors/audio/AudioManager.h"

#include "actors/audio/AudioControllers.h"
#include "actors/audio/AudioItem.h"
#include "actors/audio/AudioSourcePool.h"
#include "assets/identity/AssetID.h"
#include "assets/pools/Pools.h"
#include "core/logging/LogSystem.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& ManagerLog() { return LogSystem::GetLogger("AudioManager"); }

}  // namespace

// Sources in use hang under the manager's own transform and free ones under the child made here,
// so both roots belong to the object that is kept across scene loads.
void AudioManager::OnCreate() {
  GameObject& cache = *Create<GameObject>("Audio Source Pool");
  cache.GetTransform().SetParent(&GetTransform(), false);
  sourcePool = std::make_shared<AudioSourcePool>(GetTransform(), cache.GetTransform());
  GetGameObject().DontDestroyOnLoad();
}

// The item is checked before Instance() is called, so a missing one adds nothing to the list. A
// refused play does add to it: the shared do-nothing controller is placed, started and listed like
// a real one, and can stand there more than once.
std::shared_ptr<IAudioPlayer> AudioManager::Start(const Ref<AudioItem>& item, const Placement& placement) {
  if (!Log::Assert(static_cast<bool>(item), "AudioManager.Play: the item is missing")) {
    return AudioDummyController::Default();
  }
  AudioManager& manager = Instance();
  std::shared_ptr<IAudioController> controller = item->Play(manager.sourcePool);
  // The place is set before Play, so that the sound starts where it belongs.
  if (placement.follows) {
    controller->SetTransform(placement.trans.Get());
  } else {
    controller->SetPosition(placement.position);
  }
  controller->Play();
  manager.controllers.push_back(controller);
  return controller;
}

std::shared_ptr<IAudioPlayer> AudioManager::Play(const Ref<AudioItem>& item) { return Start(item, {}); }

std::shared_ptr<IAudioPlayer> AudioManager::Play(const Ref<AudioItem>& item, const Vector3& position) {
  return Start(item, {.position = position});
}

std::shared_ptr<IAudioPlayer> AudioManager::Play(const Ref<AudioItem>& item, Transform* trans) {
  return Start(item, {.trans = trans, .follows = true});
}

void AudioManager::PlayAndForget(const AssetID& assetID) { LoadAndPlay(assetID, {}); }

void AudioManager::PlayAndForget(const AssetID& assetID, const Vector3& position) {
  LoadAndPlay(assetID, {.position = position});
}

void AudioManager::PlayAndForget(const AssetID& assetID, Transform* trans) {
  LoadAndPlay(assetID, {.trans = trans, .follows = true});
}

void AudioManager::PlayAndForget(const std::string& bundle, const std::string& asset) {
  PlayAndForget(AssetID(bundle, asset));
}

void AudioManager::PlayAndForget(const std::string& bundle, const std::string& asset, const Vector3& position) {
  PlayAndForget(AssetID(bundle, asset), position);
}

void AudioManager::PlayAndForget(const std::string& bundle, const std::string& asset, Transform* trans) {
  PlayAndForget(AssetID(bundle, asset), trans);
}

void AudioManager::LoadAndPlay(const AssetID& assetID, Placement placement) {
  Instance().StartTask(LoadAndPlayTask(assetID, std::move(placement)));
}

// Both parameters are taken by value because the coroutine runs on after its caller has returned,
// when references could dangle. The transform is held as a Ref, so its loss during the load shows
// up in the test below.
Task AudioManager::LoadAndPlayTask(AssetID assetID, Placement placement) {
  const std::shared_ptr<WaitLoadScriptable> load = ScriptablePool::Instance().Load(assetID);
  co_await Wait::For(load);
  if (!load->Error().empty()) {
    ManagerLog().LogError("PlayAndForget {0} failed: {1}", assetID.ToString(), load->Error());
    co_return;
  }
  const Ref<DataAsset> loaded = load->LoadedObject();
  const Ref<AudioItem> item = loaded.As<AudioItem>();
  // An object that followed has gone while the item loaded: nothing is left to sound from.
  if (!placement.follows || placement.trans) Start(item, placement);
  // Reached whether or not the sound was started, so a load that succeeded is given back either
  // way; a failed one has returned above.
  ScriptablePool::Instance().Free(loaded, false);
}

void AudioManager::OnUpdate() {
  // By index: retiring a sound may stop others, and stopping never adds to the list.
  size_t kept = 0;
  for (size_t index = 0; index < controllers.size(); ++index) {
    const std::shared_ptr<IAudioController> controller = controllers[index];
    if (controller->IsPlaying()) {
      controller->Update();
      // Kept controllers slide down over retired ones and stay in order. With three in the list
      // and the second silent, the first stays in slot 0, the third moves to slot 1, and the
      // resize to 2 cuts the leftover slot.
      controllers[kept++] = controller;
    } else {
      controller->FinshAudio();
    }
  }
  controllers.resize(kept);
}

// Without this test, a call made before any sound has played would create the manager just to stop
// nothing.
void AudioManager::StopAll() {
  if (!InstanceExisted()) return;
  for (const std::shared_ptr<IAudioController>& controller : Instance().controllers) controller->Stop();
}

void AudioManager::OnDestroy() {
  // Retired as well as stopped, so that the items' counts do not outlive the sources that sounded them.
  const std::vector<std::shared_ptr<IAudioController>> playing = std::move(controllers);
  // The move has already emptied the member list. FinshAudio follows Stop directly, so a fade-out
  // begun here gets no update from the manager.
  for (const std::shared_ptr<IAudioController>& controller : playing) {
    controller->Stop();
    controller->FinshAudio();
  }
}

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
  using Self = AudioManager;
  using ItemRef = Ref<AudioItem>;
  // The lambdas choose an overload for each entry, which the bare address of an overloaded
  // function cannot do, and wrap the raw item pointer in a Ref. StopAll has one form and is bound
  // directly.
  type.Static("Play", [](AudioItem* item) { return Play(ItemRef(item)); })
      .Static("Play", [](AudioItem* item, const Vector3& position) { return Play(ItemRef(item), position); })
      .Static("Play", [](AudioItem* item, Transform* trans) { return Play(ItemRef(item), trans); })
      .Static("PlayAndForget", [](AudioItem* item) { PlayAndForget(ItemRef(item)); })
      .Static("PlayAndForget", [](AudioItem* item, const Vector3& position) { PlayAndForget(ItemRef(item), position); })
      .Static("PlayAndForget", [](AudioItem* item, Transform* trans) { PlayAndForget(ItemRef(item), trans); })
      .Static("PlayAndForget",
              [](const std::string& bundle, const std::string& asset) { PlayAndForget(bundle, asset); })
      .Static("PlayAndForget", [](const std::string& bundle, const std::string& asset,
                                  const Vector3& position) { PlayAndForget(bundle, asset, position); })
      .Static("PlayAndForget", [](const std::string& bundle, const std::string& asset,
                                  Transform* trans) { PlayAndForget(bundle, asset, trans); })
      .Static("PlayAndForget", [](const AssetID& assetID) { PlayAndForget(assetID); })
      .Static("PlayAndForget",
              [](const AssetID& assetID, const Vector3& position) { PlayAndForget(assetID, position); })
      .Static("PlayAndForget", [](const AssetID& assetID, Transform* trans) { PlayAndForget(assetID, trans); })
      .Static("StopAll", &Self::StopAll);
}

}  // namespace Halcyra
