#pragma once

#include "engine/base/Vector3.h"

namespace Vell {

/// A half-line.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward;  ///< Of length 1.

  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  constexpr bool operator==(const Ray&) const = default;
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Vell
