/*
 * Changes that affect how the mask is drawn, such as enabling, disabling or a new graphic flag,
 * invalidate the drawing order of its canvas.
 */
#include "engine/ui/masks/Mask.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/CanvasBatcher.h"

namespace Vell::UI {

void Mask::SetShowMaskGraphic(bool value) {
  if (Assign(showMaskGraphic, value)) InvalidateOrder();
}

// Only the rectangle counts here, so a point over a transparent part of the graphic still passes.
bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
  return ScreenPoints::Contains(GetRectTransform(), screenPoint, camera);
}

void Mask::InvalidateOrder() const { Canvas::InvalidateOrderAt(GetTransform()); }

void Mask::Describe(TypeBuilder<Mask>& type) {
  type.Field("showMaskGraphic", &Mask::showMaskGraphic)
      .Property("ShowMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

}  // namespace Vell::UI
