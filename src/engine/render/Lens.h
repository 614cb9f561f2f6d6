#pragma once

#include "engine/base/Matrix4x4.h"

namespace Vell {

class Transform;

/// The shape of a camera's view or a projector's beam.
struct Lens {
  /// A finite projection: values that would give none are moved to the nearest that do.
  Matrix4x4 Projection() const;

  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float aspect = 1;
  float nearClip = 0.3F;
  float farClip = 1000;
};

/// From the world to the view from a transform, whose forward axis becomes -z. Scale is left out.
Matrix4x4 ViewFrom(const Transform& transform);

}  // namespace Vell
