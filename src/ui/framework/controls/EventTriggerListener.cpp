/*
 * Registers the listener's events, and the handlers that raise them, with the type builder, so
 * that both can be reached by name. Describe makes one DescribeEvent call per event, which builds
 * a setter for that event and registers it beside the handler. At run time a handler receives the
 * event data and invokes its own event, which passes the data on to whatever listeners the setter
 * or other code has added.
 */
#include "ui/framework/controls/EventTriggerListener.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Self = EventTriggerListener;

/// The event, and the handler that raises it, under their names. The members that add a listener to each are
/// `EventTriggerListenerExtensions`. Writing the event replaces its listeners with the one function given, or with
/// none for nil.
template <class Data, auto event, auto handler>
void DescribeEvent(TypeBuilder<Self>& type, std::string_view eventName, std::string_view handlerName) {
  using Handler = Event<Data&>::Handler;
  // The lambda needs no capture, because the event is a template argument: each instantiation has
  // its own setter, bound to one member.
  const auto replace = [](Self& self, const Handler& listener) {
    Event<Data&>& target = self.*event;
    // Clearing comes before the test, so that nil still empties the event. With two listeners
    // present, writing a function leaves one and writing nil leaves none.
    target.Clear();
    if (listener) target.Add(listener);
  };
  type.Property(eventName, event, replace).Method(handlerName, handler);
}

}  // namespace

void EventTriggerListener::Describe(TypeBuilder<EventTriggerListener>& type) {
  using UI::AxisEventData;
  using UI::EventData;
  using UI::PointerEventData;
  // The compiler checks that the data type fits the event, but not that event, handler and names
  // belong together: `PointerDownEvent` beside `OnPointerUp` would build too. Keep them in step
  // when adding a line.
  DescribeEvent<PointerEventData, &Self::BeginDragEvent, &Self::OnBeginDrag>(type, "BeginDragEvent", "OnBeginDrag");
  DescribeEvent<EventData, &Self::CancelEvent, &Self::OnCancel>(type, "CancelEvent", "OnCancel");
  DescribeEvent<PointerEventData, &Self::DragEvent, &Self::OnDrag>(type, "DragEvent", "OnDrag");
  DescribeEvent<PointerEventData, &Self::DropEvent, &Self::OnDrop>(type, "DropEvent", "OnDrop");
  DescribeEvent<PointerEventData, &Self::EndDragEvent, &Self::OnEndDrag>(type, "EndDragEvent", "OnEndDrag");
  DescribeEvent<PointerEventData, &Self::PointerClickEvent, &Self::OnPointerClick>(type, "PointerClickEvent",
                                                                                   "OnPointerClick");
  DescribeEvent<PointerEventData, &Self::PointerDownEvent, &Self::OnPointerDown>(type, "PointerDownEvent",
                                                                                 "OnPointerDown");
  DescribeEvent<PointerEventData, &Self::PointerEnterEvent, &Self::OnPointerEnter>(type, "PointerEnterEvent",
                                                                                   "OnPointerEnter");
  DescribeEvent<PointerEventData, &Self::PointerExitEvent, &Self::OnPointerExit>(type, "PointerExitEvent",
                                                                                 "OnPointerExit");
  DescribeEvent<PointerEventData, &Self::PointerUpEvent, &Self::OnPointerUp>(type, "PointerUpEvent", "OnPointerUp");
  DescribeEvent<EventData, &Self::SelectEvent, &Self::OnSelect>(type, "SelectEvent", "OnSelect");
  DescribeEvent<EventData, &Self::DeselectEvent, &Self::OnDeselect>(type, "DeselectEvent", "OnDeselect");
  DescribeEvent<EventData, &Self::UpdateSelectedEvent, &Self::OnUpdateSelected>(type, "UpdateSelectedEvent",
                                                                                "OnUpdateSelected");
  DescribeEvent<AxisEventData, &Self::MoveEvent, &Self::OnMove>(type, "MoveEvent", "OnMove");
}

}  // namespace Halcyra
