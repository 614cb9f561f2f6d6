/*
 * Works out the world middle of a rectangle from its corners and resets its scale and rotation,
 * for scripts to call as members.
 */
#include "core/extensions/RectTransformExtensions.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Halcyra::RectTransformExtensions {

using namespace Vell;

Vector3 GetWorldCenter(const UI::RectTransform& rect) {
  const std::array<Vector3, 4> corners = rect.WorldCorners();
  // Corners 0 and 2 are diagonal, so their mean is the middle even when rotated: (0, 0, 0) and (4,
  // 2, 0) give (2, 1, 0).
  return (corners[0] + corners[2]) / 2;
}

float GetWorldCenterX(const UI::RectTransform& rect) { return GetWorldCenter(rect).x; }

float GetWorldCenterY(const UI::RectTransform& rect) { return GetWorldCenter(rect).y; }

float GetWorldCenterZ(const UI::RectTransform& rect) { return GetWorldCenter(rect).z; }

// Position and size are not touched.
void Reset(UI::RectTransform& rect) {
  rect.SetLocalScale(Vector3::One);
  rect.SetLocalRotation(Quaternion::Identity);
}

void Register() {
  TypeBuilder<UI::RectTransform>()
      .Method("GetWorldCenter", &GetWorldCenter)
      .Method("GetWorldCenterX", &GetWorldCenterX)
      .Method("GetWorldCenterY", &GetWorldCenterY)
      .Method("GetWorldCenterZ", &GetWorldCenterZ)
      .Method("Reset", &Reset);
}

}  // namespace Halcyra::RectTransformExtensions
