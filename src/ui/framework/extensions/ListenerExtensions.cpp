#include "ui/framework/extensions/ListenerExtensions.h"

#include <memory>

#include "core/extensions/GameObjectExtensions.h"
#include "engine/base/ScopeExit.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Forwards a change to on as `call(true)`, but not one that `call` causes while it runs. The flag clears on an
/// error too, so a failing listener does not silence the toggle for good.
Callback<void(bool)> GuardedForwarder(const Callback<void(bool)>& call) {
  auto busy = std::make_shared<bool>(false);
  return [busy, call](bool isOn) {
    if (*busy) return;
    *busy = true;
    const ScopeExit clear([&busy] { *busy = false; });
    if (isOn) call(true);
  };
}

void ReplaceWithForwarder(UI::Toggle& toggle, const Callback<void(bool)>& call) {
  toggle.OnValueChanged().Clear();
  static_cast<void>(toggle.OnValueChanged().Add(GuardedForwarder(call)));
}

}  // namespace

void ButtonExtensions::SetClickListener(UI::Button& button, const Action& call) {
  button.OnClick().Clear();
  static_cast<void>(button.OnClick().Add(call));
}

void ButtonExtensions::AddClickListener(UI::Button& button, const Action& call) { SetClickListener(button, call); }

void InputFieldExtensions::AddEndEditListener(UI::InputField& input, const Callback<void(std::string)>& call) {
  static_cast<void>(input.OnEndEdit().Add(call));
}

void SliderExtensions::AddValueChangedListener(UI::Slider& slider, const Callback<void(float)>& call) {
  static_cast<void>(slider.OnValueChanged().Add(call));
}

void ToggleExtensions::AddValueChangedListener(UI::Toggle& toggle, const Callback<void(bool)>& call) {
  static_cast<void>(toggle.OnValueChanged().Add(call));
}

void ToggleExtensions::AddClickListener(UI::Toggle& toggle, const Callback<void(bool)>& call) {
  ReplaceWithForwarder(toggle, call);
  if (toggle.IsOn()) call(true);
}

void ToggleExtensions::AddOldClickListener(UI::Toggle& toggle, const Callback<void(bool)>& call) {
  ReplaceWithForwarder(toggle, call);
}

void ToggleExtensions::AddClickListenerNotChangeValue(UI::Toggle& toggle,
                                                      const ToggleClickHandler::PointerEventDelegate::Handler& call) {
  auto& handler = ComponentExtensions::GetOrAddComponent<ToggleClickHandler>(toggle);
  handler.RemoveAllListeners();
  if (call) handler.AddClickListener(call);
}

void ToggleExtensions::RemoveListeners(UI::Toggle& toggle) {
  if (auto* handler = toggle.GetComponent<ToggleClickHandler>()) handler->RemoveAllListeners();
}

namespace {

template <auto event, class Data>
void AddTriggerMember(TypeBuilder<EventTriggerListener>& type, std::string_view name) {
  type.Method(name, &EventTriggerListenerExtensions::AddListener<event, Data>);
}

void RegisterTriggerListeners() {
  using Self = EventTriggerListener;
  using UI::AxisEventData;
  using UI::EventData;
  using UI::PointerEventData;
  TypeBuilder<Self> type;
  AddTriggerMember<&Self::BeginDragEvent, PointerEventData>(type, "AddBeginDragListener");
  AddTriggerMember<&Self::CancelEvent, EventData>(type, "AddCancelListener");
  AddTriggerMember<&Self::DeselectEvent, EventData>(type, "AddDeselectListener");
  AddTriggerMember<&Self::DragEvent, PointerEventData>(type, "AddDragListener");
  AddTriggerMember<&Self::DropEvent, PointerEventData>(type, "AddDropListener");
  AddTriggerMember<&Self::EndDragEvent, PointerEventData>(type, "AddEndDragListener");
  AddTriggerMember<&Self::MoveEvent, AxisEventData>(type, "AddMoveListener");
  AddTriggerMember<&Self::PointerClickEvent, PointerEventData>(type, "AddPointerClickListener");
  AddTriggerMember<&Self::PointerDownEvent, PointerEventData>(type, "AddPointerDownListener");
  AddTriggerMember<&Self::PointerEnterEvent, PointerEventData>(type, "AddPointerEnterListener");
  AddTriggerMember<&Self::PointerExitEvent, PointerEventData>(type, "AddPointerExitListener");
  AddTriggerMember<&Self::PointerUpEvent, PointerEventData>(type, "AddPointerUpListener");
  AddTriggerMember<&Self::SelectEvent, EventData>(type, "AddSelectListener");
  AddTriggerMember<&Self::UpdateSelectedEvent, EventData>(type, "AddUpdateSelectedListener");
}

}  // namespace

void RegisterListenerExtensions() {
  RegisterTriggerListeners();
  TypeBuilder<UI::Button>()
      .Method("SetClickListener", &ButtonExtensions::SetClickListener)
      .Method("AddClickListener", &ButtonExtensions::AddClickListener);
  TypeBuilder<UI::InputField>().Method("AddEndEditListener", &InputFieldExtensions::AddEndEditListener);
  TypeBuilder<UI::Slider>().Method("AddValueChangedListener", &SliderExtensions::AddValueChangedListener);
  TypeBuilder<UI::Toggle>()
      .Method("AddValueChangedListener", &ToggleExtensions::AddValueChangedListener)
      .Method("AddClickListener", &ToggleExtensions::AddClickListener)
      .Method("AddOldClickListener", &ToggleExtensions::AddOldClickListener)
      .Method("AddClickListenerNotChangeValue", &ToggleExtensions::AddClickListenerNotChangeValue)
      .Method("RemoveListeners", &ToggleExtensions::RemoveListeners);
}

}  // namespace Halcyra
