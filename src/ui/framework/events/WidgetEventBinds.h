#pragma once

#include <vector>

#include "engine/input/KeyCode.h"
#include "ui/framework/events/UIEventBind.h"

namespace Vell::UI {
class InputField;
}

namespace Halcyra {

/// While it is enabled, passes the new values of the widget on its object on as events. It throws without the widget.
class UIEventBindWidget : public UIEventBind {
 protected:
  template <class T>
  void Forward(Vell::Event<T>& event, const std::string& name) {
    forwarding.emplace_back(event.Add([this, name](const T& value) { Fire(name, {Vell::Value(value)}); }));
  }

  std::string valueEvent;

 private:
  void OnDisable() override { forwarding.clear(); }

  std::vector<Vell::Subscription> forwarding;
};

class UIEventBindDropdown final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindDropdown>& type);
  void OnEnable() override;
};

class UIEventBindSlider final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindSlider>& type);
  void OnEnable() override;
};

class UIEventBindToggle final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindToggle>& type);
  void OnEnable() override;
};

class UIEventBindInputField final : public UIEventBindWidget {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindInputField>& type);
  void OnEnable() override;

 private:
  std::string endEditEventName;
};

/// Raises an event for each of its keys that is released while the input field on its object is being typed in.
class UIEventBindInputFieldKey final : public UIEventBind {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindInputFieldKey>& type);

  struct FocusKeyEvent {
    static void Describe(Vell::TypeBuilder<FocusKeyEvent>& type);

    std::string eventName;
    Vell::KeyCode keyCode = Vell::KeyCode::None;
    std::shared_ptr<Signal> eventSignal;
  };

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::vector<FocusKeyEvent> keyEvents;
  Vell::Ref<Vell::UI::InputField> inputField;
};

}  // namespace Halcyra
