#pragma once

#include <optional>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/reflect/Type.h"

namespace Vell {
class Camera;
}

namespace Vell::UI {

class RectTransform;

/// Converts between screen pixels and rectangles. The camera is the canvas's `EventCamera`: null for an overlay.
class ScreenPoints {
 public:
  static void Describe(TypeBuilder<ScreenPoints>& type);

  /// Where the point's ray meets the rectangle's plane; nothing when it never does.
  static std::optional<Vector3> ToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  /// The same point in the rectangle's own space.
  static std::optional<Vector2> ToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  /// Whether the screen point falls inside the rectangle; never for a rectangle scaled to nothing on an axis.
  static bool Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  /// The screen pixel of a world point as the camera sees it; with no camera the point's x and y as they are.
  static Vector2 FromWorld(const Vector3& worldPoint, const Camera* camera);
};

}  // namespace Vell::UI
