/*
 * Keeps a graphic registered with at most one rectangle mask: enabling, disabling, reparenting and
 * canvas changes each run the base handling first and then look the mask up afresh.
 */
#include "engine/ui/graphics/MaskableGraphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/masks/RectMask.h"

namespace Vell::UI {

void MaskableGraphic::SetMaskable(bool value) {
  // The qualified call skips overrides in derived classes; it repeats the canvas handling and
  // joins or leaves the mask.
  if (Assign(maskable, value)) MaskableGraphic::OnCanvasChanged();
}

void MaskableGraphic::SetClipRect(const Rect& clipRect, bool validRect) {
  SetClip(validRect ? std::optional(clipRect) : std::nullopt);
}

void MaskableGraphic::OnEnable() {
  Graphic::OnEnable();
  JoinNearestMask();
}

void MaskableGraphic::OnDisable() {
  Graphic::OnDisable();
  JoinNearestMask();
}

void MaskableGraphic::OnParentChanged() {
  Graphic::OnParentChanged();
  JoinNearestMask();
}

void MaskableGraphic::OnCanvasChanged() {
  Graphic::OnCanvasChanged();
  JoinNearestMask();
}

// An unmaskable or inactive graphic looks up null, so it leaves its mask and joins none. An
// unchanged mask is not registered twice.
void MaskableGraphic::JoinNearestMask() {
  RectMask* nearest = maskable && IsActiveAndEnabled() ? RectMask::Above(GetTransform()) : nullptr;
  if (rectMask == nearest) return;
  if (rectMask) rectMask->RemoveClippable(*this);
  rectMask = nearest;
  if (nearest) nearest->AddClippable(*this);
}

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type) {
  type.Field("maskable", &MaskableGraphic::maskable)
      .Property("Maskable", &MaskableGraphic::Maskable, &MaskableGraphic::SetMaskable)
      .Property("IsCulled", &MaskableGraphic::IsCulled)
      .Property("OnCullStateChanged", &MaskableGraphic::OnCullStateChanged)
      .Method("SetClipRect", &MaskableGraphic::SetClipRect);
}

}  // namespace Vell::UI
