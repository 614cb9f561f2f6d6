/*
 * Joins a UI sub-tree with its own canvas to the sorting group of its nearest canvas scaler, and
 * relays mask clipping to the graphics inside it. Start joins the group, a change of parent leaves
 * and joins again, and destruction leaves it. Enabling and disabling deal with the clipping mask,
 * not with the group. The stored group canvas names the group to leave, so it is cleared only
 * after the removal.
 */
#include "ui/game/sorting/UIOverrideOrder.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

namespace Halcyra {

using namespace Vell;
using UI::Canvas;

GameObject* UIOverrideOrder::GetTarget() const { return IsDestroyed() ? nullptr : &GetGameObject(); }

void UIOverrideOrder::SetOverrideOrder(int order, int /*orderInterval*/, int maxOrder, int& incOrder) {
  incOrder = 0;
  auto* canvas = GetComponent<Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  // An order past the limit is capped: order 75 with a limit of 60 sorts at 60.
  canvas->SetSortingOrder(std::min(order, maxOrder));
  incOrder = 1;
}

void UIOverrideOrder::ResetRootCanvas() {
  OverrideOrderGroupMgr& manager = OverrideOrderGroupMgr::Instance();
  manager.RemoveFromGroup(groupCanvas.Get(), this);
  // Cleared before joining, so that no old canvas is kept when there is no scaler above or the
  // join returns null.
  groupCanvas = {};
  if (NearestCanvasScalerNode(*this)) {
    if (Canvas* joined = manager.AddToGroup(this)) groupCanvas = *joined;
  }
}

void UIOverrideOrder::SetClipRect(const Rect& clipRect, bool validRect) {
  if (isSupportClip) ForwardClip(clipRect, validRect);
}

void UIOverrideOrder::ForwardClip(const Rect& clipRect, bool validRect) const {
  for (UI::MaskableGraphic* graphic : GetComponentsInChildren<UI::MaskableGraphic>()) {
    if (graphic->IsActiveAndEnabled()) graphic->SetClipRect(clipRect, validRect);
  }
}

Canvas* UIOverrideOrder::GroupCanvas() const { return groupCanvas.Get(); }

void UIOverrideOrder::OnStart() {
  if (Canvas* joined = OverrideOrderGroupMgr::Instance().AddToGroup(this)) groupCanvas = *joined;
}

void UIOverrideOrder::OnEnable() {
  RectBehaviour::OnEnable();
  if (isSupportClip) lastMask.Follow(*this);
}

void UIOverrideOrder::OnDisable() {
  RectBehaviour::OnDisable();
  if (!isSupportClip) return;
  // The graphics get an invalid rectangle before the mask is left, so that they do not keep its
  // last one.
  ForwardClip({}, false);
  lastMask.Leave(*this);
}

void UIOverrideOrder::OnDestroy() {
  // The member may be destroyed when there is no manager, and then there is no group to leave.
  if (auto* manager = OverrideOrderGroupMgr::Existing()) manager->RemoveFromGroup(groupCanvas.Get(), this);
  groupCanvas = {};
}

void UIOverrideOrder::OnParentChanged() {
  RectBehaviour::OnParentChanged();
  ResetRootCanvas();
  OverrideOrderGroupMgr::Instance().SetGroupCanvasDirty(groupCanvas.Get());
  if (isSupportClip) lastMask.Follow(*this);
}

void UIOverrideOrder::Describe(TypeBuilder<UIOverrideOrder>& type) {
  type.Field("isSupportClip", &UIOverrideOrder::isSupportClip)
      .Method("GetTarget", &UIOverrideOrder::GetTarget)
      .Method("SetOverrideOrder", &SetOverrideOrderForScript<UIOverrideOrder>)
      .Method("ResetRootCanvas", &UIOverrideOrder::ResetRootCanvas)
      .Method("SetClipRect", &UIOverrideOrder::SetClipRect)
      .Property("GroupCanvas", &UIOverrideOrder::GroupCanvas)
      .Property("IsSupportClip", &UIOverrideOrder::IsSupportClip);
}

}  // namespace Halcyra
