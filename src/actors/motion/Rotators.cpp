/*
 * Both components rotate their object each frame by a rate in degrees per second times the frame
 * time, so the spin doesn't depend on the frame rate. They differ in when the rate is read.
 */
#include "actors/motion/Rotators.h"

#include "engine/application/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void SelfRotate::OnUpdate() { GetTransform().Rotate(Vector3(x, y, z) * Time::DeltaTime()); }

// At 90 degrees per second, a frame of 0.02 seconds turns 1.8 degrees.
void RotateThis::OnUpdate() { GetTransform().Rotate(rotationVec * Time::DeltaTime()); }

void SelfRotate::Describe(TypeBuilder<SelfRotate>& type) {
  type.PublicField("x", &SelfRotate::x).PublicField("y", &SelfRotate::y).PublicField("z", &SelfRotate::z);
}

void RotateThis::Describe(TypeBuilder<RotateThis>& type) {
  type.PublicField("rotationSpeedX", &RotateThis::rotationSpeedX)
      .PublicField("rotationSpeedY", &RotateThis::rotationSpeedY)
      .PublicField("rotationSpeedZ", &RotateThis::rotationSpeedZ)
      .Field("rotationVec", &RotateThis::rotationVec);
}

}  // namespace Halcyra
