#pragma once

#include <array>

#include "engine/base/Bounds.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector4.h"

namespace Vell {

/// The space that a projection shows. Its tests never miss; near a corner they may accept what lies just outside.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Matrix4x4& worldToClip);

  bool Intersects(const Bounds& bounds) const;
  bool Intersects(const Vector3& center, float radius) const;

 private:
  std::array<Vector4, 6> planes;  ///< Unit normals that point inwards, and distances.
};

}  // namespace Vell
