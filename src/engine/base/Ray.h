#pragma once

#include "engine/base/Vector3.h"

namespace Vell {

/// A half-line.
struct Ray {
  Vector3 origin;                        ///< Where the ray starts.
  Vector3 direction = Vector3::Forward;  ///< Of length 1.

  constexpr Ray() = default;
  /// A ray from `origin` along `direction`, which is made of length 1.
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  constexpr bool operator==(const Ray&) const = default;
  /// The point that lies `distance` along the ray from its origin; behind it for a negative distance.
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Vell
