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

void UIEventBindDropdown::OnEnable() { Forward(RequireComponent<UI::Dropdown>().OnValueChanged(), valueEvent); }

void UIEventBindSlider::OnEnable() { Forward(RequireComponent<UI::Slider>().OnValueChanged(), valueEvent); }

void UIEventBindToggle::OnEnable() { Forward(RequireComponent<UI::Toggle>().OnValueChanged(), valueEvent); }

void UIEventBindInputField::OnEnable() {
  auto& field = RequireComponent<UI::InputField>();
  Forward(field.OnValueChanged(), valueEvent);
  Forward(field.OnEndEdit(), endEditEventName);
}

void UIEventBindInputFieldKey::OnCreate() {
  UIEventBind::OnCreate();
  inputField = RequireComponent<UI::InputField>();
  for (FocusKeyEvent& key : keyEvents) {
    key.eventSignal = FindEvent(key.eventName);
    if (!key.eventSignal) Log::Warning("Can not find event: " + key.eventName);
  }
}

void UIEventBindInputFieldKey::OnUpdate() {
  if (!inputField || !inputField->IsFocused()) return;
  for (const FocusKeyEvent& key : keyEvents) {
    if (key.eventSignal && Input::WasKeyReleased(key.keyCode)) key.eventSignal->Invoke();
  }
}

void UIEventBindDropdown::Describe(TypeBuilder<UIEventBindDropdown>& type) {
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
      .Field("endEditEventName", &UIEventBindInputField::endEditEventName);
}

void UIEventBindInputFieldKey::FocusKeyEvent::Describe(TypeBuilder<FocusKeyEvent>& type) {
  type.Unnamed().Field("eventName", &FocusKeyEvent::eventName).Field("keyCode", &FocusKeyEvent::keyCode);
}

void UIEventBindInputFieldKey::Describe(TypeBuilder<UIEventBindInputFieldKey>& type) {
  type.Field("keyEvents", &UIEventBindInputFieldKey::keyEvents);
}

}  // namespace Halcyra
