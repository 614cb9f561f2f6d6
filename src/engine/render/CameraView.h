#pragma once

#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector3.h"
#include "engine/object/Layers.h"
#include "engine/render/Frustum.h"

namespace Vell {

class Camera;

/// How a camera sees the world during one rendering. The axes follow a custom view matrix, mirrored ones too.
struct CameraView {
  CameraView() = default;
  explicit CameraView(Camera& camera);

  /// How far away a point counts for sorting.
  float DistanceTo(const Vector3& point) const;

  Camera* camera = nullptr;
  Matrix4x4 view;
  Matrix4x4 projection;
  Frustum frustum;
  Vector3 position;
  Vector3 right;
  Vector3 up;
  Vector3 forward;
  LayerMask layers;
  bool orthographic = false;
};

}  // namespace Vell
