/*
 * Whenever gizmos are drawn, poses the animator at the chosen state and time, looking it up on the
 * same object when none is set.
 */
#include "actors/motion/AnimEffectDebuger.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void AnimEffectDebuger::OnDrawGizmos() {
  if (!m_animator) m_animator = GetComponent<Animator>();
  Animator* animator = m_animator.Get();
  if (!animator) return;
  animator->Play(AnimName, 0, AnimTime);
  // A step of zero applies the pose without advancing the animation.
  animator->Update(0);
}

void AnimEffectDebuger::Describe(TypeBuilder<AnimEffectDebuger>& type) {
  type.Field("m_animator", &AnimEffectDebuger::m_animator)
      .PublicField("AnimName", &AnimEffectDebuger::AnimName)
      .PublicField("AnimTime", &AnimEffectDebuger::AnimTime);
}

}  // namespace Halcyra
