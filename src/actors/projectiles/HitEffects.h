#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"

namespace Halcyra {

class EffectControl;

/// Plays a pooled copy of an effect template once, at a place, scale and layer, and frees it when it finishes.
/// Gives the copy, or null when the pool could not make one.
Vell::Ref<EffectControl> ShowPooledEffect(const Vell::Ref<EffectControl>& prefab, const Vell::Vector3& position,
                                          const Vell::Quaternion& rotation, const Vell::Vector3& scale, int layer);

/// Starts a pooled copy of an effect template that frees itself when it finishes; null when the pool failed.
Vell::Ref<EffectControl> StartPooledEffect(const Vell::Ref<EffectControl>& prefab);

}  // namespace Halcyra
