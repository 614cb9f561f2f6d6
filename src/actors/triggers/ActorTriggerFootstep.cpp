/*
 * Turns one animation event into up to three independent results: a sound, a dust effect and a
 * footprint. OnEventTriggered handles the first two and leaves the ground search to
 * StampFootprint. The foot node decides how much happens, as the sound can fall back on the actor
 * but the other two need the foot.
 */
#include "actors/triggers/ActorTriggerFootstep.h"

#include "actors/audio/AudioManager.h"
#include "actors/effects/EffectControl.h"
#include "actors/projectiles/HitEffects.h"
#include "actors/shadows/Footprint.h"
#include "core/layers/GameLayers.h"
#include "engine/graphics/Material.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// Defined here, where Footprint is a complete type; the header only declares it.
Footprint* ActorTriggerFootstep::FootPrint() const { return footprint.Get(); }

EffectControl* ActorTriggerFootstep::FootStepDust() const { return footsetpDust.Get(); }

void ActorTriggerFootstep::OnEventTriggered(Transform* source, Transform* /*target*/,
                                            const AnimatorStateInfo& /*state*/) {
  if (!source) return;
  Transform* foot = footNode.Get();
  // Comes before the foot check, so a row without a foot node is still heard.
  if (!audioAsset.IsEmpty()) AudioManager::PlayAndForget(audioAsset, foot ? foot : source);
  if (!foot) return;
  if (footsetpDust) {
    ShowPooledEffect(footsetpDust, foot->Position(), foot->Rotation(), foot->LossyScale(),
                     source->GetGameObject().Layer());
  }
  StampFootprint(*foot, *source);
}

void ActorTriggerFootstep::StampFootprint(const Transform& foot, const Transform& source) const {
  const Footprint* kind = footprint.Get();
  if (!kind || !kind->Material()) return;
  RayFilter filter;
  filter.layers = Layers::Mask(GameLayers::Walkable());
  if (filter.layers == 0) return;  // No walkable layer is set up.
  const std::optional<RaycastHit> hit = Physics::Raycast(Ray(foot.Position(), Vector3::Down), filter);
  // The mark lies where the ray meets the ground but is turned by the actor's axes, not the
  // foot's, so the tilt of the foot bone does not twist it. A foot with no walkable ground below
  // leaves no mark.
  if (hit) FootprintManager::Instance().AddFootprint(hit->point, source.Forward(), source.Right(), *kind);
}

void ActorTriggerFootstep::Describe(TypeBuilder<ActorTriggerFootstep>& type) {
  using Self = ActorTriggerFootstep;
  type.Field("footNode", &Self::footNode)
      .Field("footprint", &Self::footprint)
      .Field("footsetpDust", &Self::footsetpDust)
      .Field("audioAsset", &Self::audioAsset)
      .Property("FootNode", &Self::FootNode)
      .Property("FootPrint", &Self::FootPrint)
      .Property("FootStepDust", &Self::FootStepDust)
      .Property("AudioAsset", &Self::AudioAsset, &Self::SetAudioAsset);
}

}  // namespace Halcyra
