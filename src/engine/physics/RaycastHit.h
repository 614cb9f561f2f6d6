#pragma once

#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"

namespace Vell {

class Collider;
template <class T>
class TypeBuilder;

/// Where a ray meets a collider.
struct RaycastHit {
  static void Describe(TypeBuilder<RaycastHit>& type);

  Vector3 point;           ///< Where the ray meets the surface, in the world.
  Vector3 normal;          ///< Of length 1, out of the surface.
  float distance = 0;      ///< From the ray's origin.
  Ref<Collider> collider;  ///< The collider that the ray met.
};

}  // namespace Vell
