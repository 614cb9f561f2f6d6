#include "scene/camera/Billboard.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Halcyra {

using namespace Vell;

Vector3 Billboard::AxisFor(const Camera* camera) const {
  if (!camera) return Vector3::One;
  Vector3 facing = -camera->GetTransform().Forward();
  if (axis == Axis::up) facing.y = 0;
  const float length = facing.Magnitude();
  return length > 0.00001F ? facing / length : Vector3::Zero;
}

void Billboard::OnUpdate() { Face(cam ? cam.Get() : Camera::Main()); }

void Billboard::OnWillRenderObject() { Face(Camera::Current()); }

void Billboard::Face(const Camera* camera) {
  // A camera looking straight along the vertical axis gives no direction to turn to; the object keeps its own.
  const Vector3 facing = AxisFor(camera);
  if (facing != Vector3::Zero) GetTransform().SetForward(facing);
}

void Billboard::Describe(TypeBuilder<Billboard>& type) {
  type.PublicField("axis", &Billboard::axis).PublicField("cam", &Billboard::cam);
}

}  // namespace Halcyra
