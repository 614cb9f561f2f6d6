/*
 * Takes effect copies from the pool and arranges their return when they finish. StartPooledEffect
 * does not play the copy, so its callers do that themselves.
 */
#include "actors/projectiles/HitEffects.h"

#include "actors/effects/EffectControl.h"
#include "assets/instances/GameObjectPool.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Halcyra {

using namespace Vell;

Ref<EffectControl> StartPooledEffect(const Ref<EffectControl>& prefab) {
  const Ref<EffectControl> instance = GameObjectPool::Instance().Spawn(prefab);
  EffectControl* effect = instance.Get();
  if (!effect) return nullptr;
  effect->Reset();
  const Ref<GameObject> object = &effect->GetGameObject();
  effect->WaitFinsh([object] {
    // Asks for a pool that already exists, so an effect that finishes without one does not create
    // it and is simply not freed.
    if (GameObjectPool* pool = GameObjectPool::Existing()) pool->Free(object);
  });
  return instance;
}

Ref<EffectControl> ShowPooledEffect(const Ref<EffectControl>& prefab, const Vector3& position,
                                    const Quaternion& rotation, const Vector3& scale, int layer) {
  const Ref<EffectControl> instance = StartPooledEffect(prefab);
  EffectControl* effect = instance.Get();
  if (!effect) return nullptr;
  Transform& transform = effect->GetTransform();
  transform.SetPositionAndRotation(position, rotation);
  transform.SetLocalScale(scale);
  GameObjectExtensions::SetLayerRecursively(effect->GetGameObject(), layer);
  // Played last, so that the effect does not start at the place, scale or layer of its previous
  // use.
  effect->Play();
  return instance;
}

}  // namespace Halcyra
