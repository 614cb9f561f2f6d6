/*
 * Switches the animator off at the start, adds one fixed step per update until the delay is
 * reached, then switches it on once and stays idle.
 */
#include "actors/motion/DelayAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void DelayAnimator::OnStart() {
  ani = GetComponent<Animator>();
  if (Animator* animator = ani.Get()) animator->SetEnabled(false);
}

void DelayAnimator::OnUpdate() {
  Animator* animator = ani.Get();
  if (!needDelay || !animator) return;
  // With a fixed step of 0.02 and a delay of 5, this takes about 250 frames.
  startTime += Time::FixedDeltaTime();
  if (startTime < delayTime) return;
  animator->SetEnabled(true);
  needDelay = false;
}

void DelayAnimator::Describe(TypeBuilder<DelayAnimator>& type) {
  type.PublicField("delayTime", &DelayAnimator::delayTime)
      .Field("startTime", &DelayAnimator::startTime)
      .Field("needDelay", &DelayAnimator::needDelay)
      .Field("ani", &DelayAnimator::ani);
}

}  // namespace Halcyra
