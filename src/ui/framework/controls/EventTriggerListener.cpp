#include "ui/framework/controls/EventTriggerListener.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Self = EventTriggerListener;

/// The event, and the handler that raises it, under their names; and the extension that adds a listener to it.
template <class Data, auto event, auto handler>
void DescribeEvent(TypeBuilder<Self>& type, std::string_view eventName, std::string_view handlerName,
                   std::string_view addName) {
  type.Property(eventName, event)
      .Method(handlerName, handler)
      .Method(addName,
              [](Self& self, const Callback<void(Data&)>& call) { static_cast<void>((self.*event).Add(call)); });
}

}  // namespace

void EventTriggerListener::Describe(TypeBuilder<EventTriggerListener>& type) {
  using UI::AxisEventData;
  using UI::EventData;
  using UI::PointerEventData;
  DescribeEvent<PointerEventData, &Self::BeginDragEvent, &Self::OnBeginDrag>(type, "BeginDragEvent", "OnBeginDrag",
                                                                             "AddBeginDragListener");
  DescribeEvent<EventData, &Self::CancelEvent, &Self::OnCancel>(type, "CancelEvent", "OnCancel", "AddCancelListener");
  DescribeEvent<PointerEventData, &Self::DragEvent, &Self::OnDrag>(type, "DragEvent", "OnDrag", "AddDragListener");
  DescribeEvent<PointerEventData, &Self::DropEvent, &Self::OnDrop>(type, "DropEvent", "OnDrop", "AddDropListener");
  DescribeEvent<PointerEventData, &Self::EndDragEvent, &Self::OnEndDrag>(type, "EndDragEvent", "OnEndDrag",
                                                                         "AddEndDragListener");
  DescribeEvent<PointerEventData, &Self::PointerClickEvent, &Self::OnPointerClick>(
      type, "PointerClickEvent", "OnPointerClick", "AddPointerClickListener");
  DescribeEvent<PointerEventData, &Self::PointerDownEvent, &Self::OnPointerDown>(
      type, "PointerDownEvent", "OnPointerDown", "AddPointerDownListener");
  DescribeEvent<PointerEventData, &Self::PointerEnterEvent, &Self::OnPointerEnter>(
      type, "PointerEnterEvent", "OnPointerEnter", "AddPointerEnterListener");
  DescribeEvent<PointerEventData, &Self::PointerExitEvent, &Self::OnPointerExit>(
      type, "PointerExitEvent", "OnPointerExit", "AddPointerExitListener");
  DescribeEvent<PointerEventData, &Self::PointerUpEvent, &Self::OnPointerUp>(type, "PointerUpEvent", "OnPointerUp",
                                                                             "AddPointerUpListener");
  DescribeEvent<EventData, &Self::SelectEvent, &Self::OnSelect>(type, "SelectEvent", "OnSelect", "AddSelectListener");
  DescribeEvent<EventData, &Self::DeselectEvent, &Self::OnDeselect>(type, "DeselectEvent", "OnDeselect",
                                                                    "AddDeselectListener");
  DescribeEvent<EventData, &Self::UpdateSelectedEvent, &Self::OnUpdateSelected>(
      type, "UpdateSelectedEvent", "OnUpdateSelected", "AddUpdateSelectedListener");
  DescribeEvent<AxisEventData, &Self::MoveEvent, &Self::OnMove>(type, "MoveEvent", "OnMove", "AddMoveListener");
}

}  // namespace Halcyra
