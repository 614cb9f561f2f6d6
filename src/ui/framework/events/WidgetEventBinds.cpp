/*
 * Passes what input widgets report on to an event table. The dropdown, slider, toggle and input
 * field binds fetch their widget in `OnCreate` and forward its events from `OnEnable`, which uses
 * that widget and so must come after. The key bind polls instead: at each update it looks for
 * released keys while its input field has the focus.
 */
#include "ui/framework/events/WidgetEventBinds.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Halcyra {

using namespace Vell;

// Each takes its widget when created, and throws without it.
void UIEventBindDropdown::OnCreate() {
  // The base comes first in each of these, as it looks for the event table.
  UIEventBind::OnCreate();
  dropdown = RequireComponent<UI::Dropdown>();
}

void UIEventBindSlider::OnCreate() {
  UIEventBind::OnCreate();
  slider = RequireComponent<UI::Slider>();
}

void UIEventBindToggle::OnCreate() {
  UIEventBind::OnCreate();
  toggle = RequireComponent<UI::Toggle>();
}

void UIEventBindInputField::OnCreate() {
  UIEventBind::OnCreate();
  inputField = RequireComponent<UI::InputField>();
}

void UIEventBindDropdown::OnEnable() { ForwardValues(dropdown->OnValueChanged()); }

void UIEventBindSlider::OnEnable() { ForwardValues(slider->OnValueChanged()); }

void UIEventBindToggle::OnEnable() { ForwardValues(toggle->OnValueChanged()); }

void UIEventBindInputField::OnEnable() {
  ForwardValues(inputField->OnValueChanged());
  // An input field has two events to pass on, and the end of an edit has a signal and a name of
  // its own.
  Forward(inputField->OnEndEdit(), endEditSignal, endEditEventName);
}

void UIEventBindInputFieldKey::OnCreate() {
  UIEventBind::OnCreate();
  inputField = RequireComponent<UI::InputField>();
  for (FocusKeyEvent& key : keyEvents) {
    // Needs the table that the base's `OnCreate` looked for. Signals are resolved here once, so a
    // name that the table lacks is warned about now and its key raises nothing later.
    key.eventSignal = FindEvent(key.eventName);
    if (!key.eventSignal) Log::Warning("Can not find event: " + key.eventName);
  }
}

void UIEventBindInputFieldKey::OnUpdate() {
  if (!inputField || !inputField->IsFocused()) return;
  for (const FocusKeyEvent& key : keyEvents) {
    // Entries are independent: two with the same key both raise their events, in list order. Focus
    // is read once, before the loop, so a listener that takes it away does not stop the entries
    // after it in this update.
    if (key.eventSignal && Input::WasKeyReleased(key.keyCode)) key.eventSignal->Invoke();
  }
}

void UIEventBindWidget::Describe(TypeBuilder<UIEventBindWidget>& type) {
  type.Unnamed().Property("ValueChangedSignal", &UIEventBindWidget::ValueChangedSignal);
}

void UIEventBindDropdown::Describe(TypeBuilder<UIEventBindDropdown>& type) {
  // The value event's name is registered as `valueChangedEventName` here and for the input field,
  // but as `eventName` for the slider and the toggle.
  type.Field("valueChangedEventName", &UIEventBindDropdown::valueEvent);
}

void UIEventBindSlider::Describe(TypeBuilder<UIEventBindSlider>& type) {
  type.Field("eventName", &UIEventBindSlider::valueEvent);
}

void UIEventBindToggle::Describe(TypeBuilder<UIEventBindToggle>& type) {
  type.Field("eventName", &UIEventBindToggle::valueEvent);
}

void UIEventBindInputField::Describe(TypeBuilder<UIEventBindInputField>& type) {
  type.Field("valueChangedEventName", &UIEventBindInputField::valueEvent)
      .Field("endEditEventName", &UIEventBindInputField::endEditEventName)
      .Property("EndEditSignal", &UIEventBindInputField::EndEditSignal);
}

void UIEventBindInputFieldKey::FocusKeyEvent::Describe(TypeBuilder<FocusKeyEvent>& type) {
  // `eventSignal` is not registered, since `OnCreate` works it out from the name.
  type.Unnamed().Field("eventName", &FocusKeyEvent::eventName).Field("keyCode", &FocusKeyEvent::keyCode);
}

void UIEventBindInputFieldKey::Describe(TypeBuilder<UIEventBindInputFieldKey>& type) {
  type.Field("keyEvents", &UIEventBindInputFieldKey::keyEvents);
}

}  // namespace Halcyra
