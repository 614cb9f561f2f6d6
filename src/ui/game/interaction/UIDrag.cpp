/*
 * Lets an element follow the pointer, then returns it to its start and reports the drag through
 * events. `OnBeginDrag` raises the element on its own canvas and records its position, `OnDrag`
 * moves it, and `OnEndDrag` undoes both through `Resume`. A drop is handled by the receiving
 * element, which reads the data from the dragged one.
 */
#include "ui/game/interaction/UIDrag.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventData.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void UIDrag::OnBeginDrag(PointerEventData& /*event*/) {
  if (!isCanDrag) return;
  Canvas& canvas = GetGameObject().GetOrAddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(DraggedSortingOrder);
  // Recorded before the callback, so a listener that moves the element does not change where it
  // returns to.
  orginalPos = GetTransform().Position();
  beginDragCallback.Invoke();
  Log::Info("OnBeginDrag");
}

void UIDrag::OnDrag(PointerEventData& event) {
  if (!isCanDrag) return;
  const std::optional<Vector3> point = ScreenPoints::ToWorld(GetRectTransform(), event.position, event.PressCamera());
  // Without a world point for the pointer, the element stays where it last was.
  if (point) GetTransform().SetPosition(*point);
}

void UIDrag::OnEndDrag(PointerEventData& /*event*/) {
  if (!isCanDrag) return;
  // The element is back in place before listeners hear that the drag ended.
  Resume();
  endDragCallback.Invoke();
  Log::Info("OnEndDrag");
}

void UIDrag::Resume() {
  // `orginalPos` starts as `Vector3()`, so calling this before any drag moves nothing.
  if (orginalPos != Vector3()) GetTransform().SetPosition(orginalPos);
  if (Canvas* canvas = GetComponent<Canvas>()) DestroyImmediate(Ref(*canvas));
}

void UIDrag::OnDrop(PointerEventData& event) {
  const Ref<GameObject> dragged = event.pointerDrag;
  UIDrag* source = dragged ? dragged->GetComponent<UIDrag>() : nullptr;
  // The receiver's `isCanDrop` decides; the dragged object only needs a `UIDrag`, whose
  // `isCanDrag` is not consulted here.
  if (!isCanDrop || !source) return;
  // Copied first, so a listener that gives the source new data does not alter what is being
  // delivered.
  const Value data = source->dragData;
  dropCallback.Invoke(data, dragged);
  Log::Info("OnDrop");
}

void UIDrag::Describe(TypeBuilder<UIDrag>& type) {
  type.Field("isCanDrag", &UIDrag::isCanDrag)
      .Field("isCanDrop", &UIDrag::isCanDrop)
      .Field("orginalPos", &UIDrag::orginalPos)
      .Property("isCanDrag", &UIDrag::isCanDrag)
      .Property("isCanDrop", &UIDrag::isCanDrop)
      .Property("orginalPos", &UIDrag::orginalPos)
      .Property("dragData", &UIDrag::GetDragData, &UIDrag::SetDragData)
      .Property("beginDragCallback", &UIDrag::beginDragCallback)
      .Property("endDragCallback", &UIDrag::endDragCallback)
      .Property("dropCallback", &UIDrag::dropCallback)
      .Method("SetDragData", &UIDrag::SetDragData)
      .Method("GetDragData", &UIDrag::GetDragData)
      .Method("SetIsCanDrag", &UIDrag::SetIsCanDrag)
      .Method("SetIsCanDrop", &UIDrag::SetIsCanDrop)
      .Method("ListenBeginDragCallback", &UIDrag::ListenBeginDragCallback)
      .Method("UnListenBeginDragCallback", &UIDrag::UnListenBeginDragCallback)
      .Method("ListenEndDragCallback", &UIDrag::ListenEndDragCallback)
      .Method("UnListenEndDragCallback", &UIDrag::UnListenEndDragCallback)
      .Method("ListenDropCallback", &UIDrag::ListenDropCallback)
      .Method("UnListenDropCallback", &UIDrag::UnListenDropCallback)
      .Method("Resume", &UIDrag::Resume)
      .Method("OnBeginDrag", &UIDrag::OnBeginDrag)
      .Method("OnDrag", &UIDrag::OnDrag)
      .Method("OnEndDrag", &UIDrag::OnEndDrag)
      .Method("OnDrop", &UIDrag::OnDrop);
}

}  // namespace Halcyra
