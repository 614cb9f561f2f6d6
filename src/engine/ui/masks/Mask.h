#pragma once

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Vell::UI {

/// Shows what is below it only where the graphic on its object is not transparent, by way of the stencil buffer.
class Mask final : public RectBehaviour, public RaycastFilter {
 public:
  static void Describe(TypeBuilder<Mask>& type);

  /// Whether the mask's own graphic is drawn too; false uses it only to cut what is below it.
  bool ShowMaskGraphic() const { return showMaskGraphic; }
  void SetShowMaskGraphic(bool value);

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

 private:
  void OnEnable() override { InvalidateOrder(); }
  void OnDisable() override { InvalidateOrder(); }
  void InvalidateOrder() const;

  bool showMaskGraphic = true;
};

}  // namespace Vell::UI
