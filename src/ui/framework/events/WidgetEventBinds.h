#pragma once

#include <vector>

#include "engine/input/KeyCode.h"
#include "ui/framework/events/UIEventBind.h"

namespace Vell::UI {
class Dropdown;
class InputField;
class Slider;
class Toggle;
}  // namespace Vell::UI

namespace Halcyra {

/// While it is enabled, passes the new values of the widget on its object on as events. It throws without the widget.
class UIEventBindWidget : public UIEventBind {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindWidget>& type);

  /// The signal that the new values go to, once it has found it; null before.
  const std::shared_ptr<Signal>& ValueChangedSignal() const { return valueChangedSignal; }

 protected:
  template <class T>
  void Forward(Vell::Event<T>& event, std::shared_ptr<Signal>& signal, const std::string& name) {
    forwarding.emplace_back(
        event.Add([this, &signal, &name](const T& value) { Raise(signal, name, {Vell::Value(value)}); }));
  }
  template <class T>
  void ForwardValues(Vell::Event<T>& event) {
    Forward(event, valueChangedSignal, valueEvent);
  }

  /// The name of the table's event raised with each new value of the widget; one that the table lacks raises nothing.
  std::string valueEvent;
  std::shared_ptr<Signal> valueChangedSignal;

 private:
  void OnDisable() override { forwarding.clear(); }

  std::vector<Vell::Subscription> forwarding;
};

/// Raises its value event with the index of the option each time the dropdown on its object changes.
class UIEventBindDropdown final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindDropdown>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;

  Vell::Ref<Vell::UI::Dropdown> dropdown;
};

/// Raises its value event with the slider's new value, a number, each time the slider on its object moves.
class UIEventBindSlider final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindSlider>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;

  Vell::Ref<Vell::UI::Slider> slider;
};

/// Raises its value event with true or false each time the toggle on its object is switched.
class UIEventBindToggle final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindToggle>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;

  Vell::Ref<Vell::UI::Toggle> toggle;
};

/// Raises its value event with the text each time the input field on its object changes, and its end-edit event
/// with the text when typing in it ends.
class UIEventBindInputField final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindInputField>& type);

  /// The signal that the finished text goes to, once it has found it; null before.
  const std::shared_ptr<Signal>& EndEditSignal() const { return endEditSignal; }

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::string endEditEventName;  ///< The name of the table's event raised with the text when editing ends.
  std::shared_ptr<Signal> endEditSignal;
  Vell::Ref<Vell::UI::InputField> inputField;
};

/// Raises an event for each of its keys that is released while the input field on its object is being typed in.
class UIEventBindInputFieldKey final : public UIEventBind {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindInputFieldKey>& type);

  /// One key to listen for: the event raised when it is released while the field is typed in.
  struct FocusKeyEvent {
    static void Describe(Vell::TypeBuilder<FocusKeyEvent>& type);

    std::string eventName;                        ///< The name of the table's event raised when the key is released.
    Vell::KeyCode keyCode = Vell::KeyCode::None;  ///< The key watched; `None` watches nothing.
    std::shared_ptr<Signal> eventSignal;
  };

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::vector<FocusKeyEvent> keyEvents;  ///< The keys watched while the field is being typed in, each with its event.
  Vell::Ref<Vell::UI::InputField> inputField;
};

}  // namespace Halcyra
