/*
 * Hands out audio sources and takes them back, making a new one only when none is free. Allocate
 * pops the last freed source, names it, moves it under the root for use and activates it; Free
 * reverses this and pushes it back. Sources in use are not recorded, so one that nobody frees is
 * never reused.
 */
#include "actors/audio/AudioSourcePool.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr const char* freeName = "Free Audio Source";

}  // namespace

AudioSourcePool::AudioSourcePool(Ref<Transform> usingRoot, Ref<Transform> cacheRoot)
    : usingRoot(std::move(usingRoot)), cacheRoot(std::move(cacheRoot)) {}

AudioSource& AudioSourcePool::Allocate(const std::string& name) {
  // A scene change may have taken free sources that hung under a root of that scene.
  while (!cache.empty() && !cache.back()) cache.pop_back();
  AudioSource* source = nullptr;
  if (!cache.empty()) {
    source = cache.back().Get();
    cache.pop_back();
    source->GetGameObject().SetName(name);
  } else {
    const Ref<GameObject> object = Create<GameObject>(name);
    // With play on enable off, activating the object makes no sound by itself; starting the source
    // is left to the caller.
    source = &object->AddComponent<AudioSource>([](AudioSource& added) { added.SetPlayOnEnable(false); });
  }
  source->GetTransform().SetParent(usingRoot.Get(), false);
  source->GetGameObject().SetActive(true);
  return *source;
}

void AudioSourcePool::Free(const Ref<AudioSource>& source) {
  // A second free would hand the source out twice.
  if (!source || std::ranges::find(cache, source) != cache.end()) return;
  GameObject& object = source->GetGameObject();
  object.SetName(freeName);
  source->GetTransform().SetParent(cacheRoot.Get(), false);
  // Only the clip and the mixer group are cleared. Volume, pitch and the like stay as the last
  // user left them, so the next one must set its own.
  source->SetClip(nullptr);
  source->SetMixerGroup(nullptr);
  object.SetActive(false);
  cache.push_back(source);
}

void AudioSourcePool::Describe(TypeBuilder<AudioSourcePool>& type) {
  using Self = AudioSourcePool;
  type.Constructor<Transform*, Transform*>()
      .Property("FreeCount", &Self::FreeCount)
      .Method("Allocate", [](Self& pool, const std::string& name) -> AudioSource& { return pool.Allocate(name); })
      .Method("Free", &Self::Free);
}

}  // namespace Halcyra
