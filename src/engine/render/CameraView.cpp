/*
 * Copies a camera's matrices, culling mask and mode once, then derives the axes and the sorting
 * distance from those copies.
 */
#include "engine/render/CameraView.h"

#include "engine/render/Camera.h"

namespace Vell {

CameraView::CameraView(Camera& camera)
    : camera(&camera),
      view(camera.ViewMatrix()),
      projection(camera.ProjectionMatrix()),
      frustum(projection * view),
      layers(camera.CullingMask()),
      orthographic(camera.Orthographic()) {
  const Matrix4x4 viewToWorld = view.Inverse();
  position = viewToWorld.Position();
  right = viewToWorld.Column(0).XYZ().Normalized();
  up = viewToWorld.Column(1).XYZ().Normalized();
  // View space looks along -z, so its third axis points backwards.
  forward = -viewToWorld.Column(2).XYZ().Normalized();
}

float CameraView::DistanceTo(const Vector3& point) const {
  // Depth along the forward axis is negative behind the camera.
  return orthographic ? Vector3::Dot(point - position, forward) : Vector3::Distance(point, position);
}

}  // namespace Vell
