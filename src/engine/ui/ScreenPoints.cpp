/*
 * Turns a screen point into a ray, meets it with the plane of a rectangle and carries the hit into
 * the rectangle's own space. ToWorld does the geometry, ToLocal builds on it and Contains on
 * ToLocal, so a missing hit passes up as an empty result and ends as false. FromWorld goes the
 * opposite way.
 */
#include "engine/ui/ScreenPoints.h"

#include "engine/base/Plane.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Vell::UI {

std::optional<Vector3> ScreenPoints::ToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  const Vector3 point(screenPoint.x, screenPoint.y, 0);
  const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray(point, Vector3::Forward);
  const Vector3 normal = rect.Forward();
  const float approach = Vector3::Dot(normal, ray.direction);
  // A ray parallel to the plane never meets it, and the division below would blow up.
  if (std::abs(approach) < Math::NegligibleLength) return std::nullopt;
  const float distance = Vector3::Dot(normal, rect.Position() - ray.origin) / approach;
  // A hit behind the camera does not count. Without a camera the ray starts at z 0 only by
  // convention, so a rectangle on either side of it can be hit.
  if (camera && distance < 0) return std::nullopt;
  return ray.GetPoint(distance);
}

std::optional<Vector2> ScreenPoints::ToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  const std::optional<Vector3> world = ToWorld(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  const Vector3 local = rect.InverseTransformPoint(*world);
  return Vector2(local.x, local.y);
}

bool ScreenPoints::Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  const std::optional<Vector2> local = ToLocal(rect, screenPoint, camera);
  if (!local || !rect.LocalRect().Contains(*local)) return false;
  // Every point falls on the pivot of a rectangle that is scaled to nothing.
  return rect.TransformVector(Vector3::Right) != Vector3::Zero && rect.TransformVector(Vector3::Up) != Vector3::Zero;
}

Vector2 ScreenPoints::FromWorld(const Vector3& worldPoint, const Camera* camera) {
  const Vector3 point = camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
  return {point.x, point.y};
}

void ScreenPoints::Describe(TypeBuilder<ScreenPoints>& type) {
  type.Static("ToWorld", &ScreenPoints::ToWorld)
      .Static("ToLocal", &ScreenPoints::ToLocal)
      .Static("Contains", &ScreenPoints::Contains)
      .Static("FromWorld", &ScreenPoints::FromWorld);
}

}  // namespace Vell::UI
