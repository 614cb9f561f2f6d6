/*
 * Retimes an animation so that its length matches a requested duration, either through one
 * animator or through the legacy clips in the children. The state's speed and length are read at
 * creation and serve as the base for later plays. Size and yaw are set on the transform
 * independently of playback.
 */
#include "actors/motion/Fazhen.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The smallest positive float, so comparing against it rejects zero and negative times.
constexpr float smallest = std::numeric_limits<float>::denorm_min();

}  // namespace

void Fazhen::OnCreate() {
  if (Animator* circle = animator.Get()) {
    const AnimatorStateInfo state = circle->CurrentState(0);
    originalSpeed = state.speed;
    originalTime = state.length;
  }
}

void Fazhen::Play(float elapse_time, float total_time) {
  if (Animator* circle = animator.Get()) {
    if (total_time > smallest) PlayAnimator(*circle, elapse_time, total_time);
  } else if (total_time != 0) {
    PlayClips(total_time);
  }
}

void Fazhen::PlayAnimator(Animator& circle, float elapseTime, float totalTime) const {
  // A state 2 seconds long at speed 1, played over 4 seconds, runs at 1 * 2 / 4 = 0.5.
  circle.SetSpeed(originalSpeed * originalTime / totalTime);
  const float start = elapseTime > smallest ? elapseTime : 0;
  // The start is a fraction of the requested time: 1 second into 4 begins at 0.25.
  circle.Play(circle.CurrentState(0).fullPathHash, 0, start / totalTime);
}

void Fazhen::PlayClips(float totalTime) {
  for (ClipPlayer* player : GetComponentsInChildren<ClipPlayer>()) {
    for (const std::shared_ptr<ClipState>& state : player->States()) {
      // The first state read sets the base for all clips. Later plays reuse it, so speeds that
      // were already retimed don't compound.
      if (initSpeed < 0) initSpeed = state->Speed();
      state->SetSpeed(state->Length() / totalTime * initSpeed);
    }
    player->Play();
  }
}

void Fazhen::SetSize(const Vector2& size) {
  // Either zero component of the authored size would divide by zero.
  if (size == Vector2::Zero || originalSize.x == 0 || originalSize.y == 0) return;
  // An authored size of 2 by 4 stretched to 4 by 4 gives the scale (2, 1, 1).
  GetTransform().SetLocalScale({size.x / originalSize.x, size.y / originalSize.y, size.y / originalSize.y});
}

void Fazhen::SetRotateY(float angle) {
  Transform& transform = GetTransform();
  const Vector3 angles = transform.EulerAngles();
  transform.SetEulerAngles({angles.x, angle, angles.z});
}

void Fazhen::Describe(TypeBuilder<Fazhen>& type) {
  type.Field("originalSize", &Fazhen::originalSize)
      .Field("animator", &Fazhen::animator)
      .Field("originalSpeed", &Fazhen::originalSpeed)
      .Field("originalTime", &Fazhen::originalTime)
      .Field("initSpeed", &Fazhen::initSpeed)
      .Method("Play", &Fazhen::Play)
      .Method("SetSize", &Fazhen::SetSize)
      .Method("SetRotateY", &Fazhen::SetRotateY)
      .Method("SetInitSpeed", &Fazhen::SetInitSpeed);
}

}  // namespace Halcyra
