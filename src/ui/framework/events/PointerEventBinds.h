#pragma once

#include "engine/ui/events/Handlers.h"
#include "ui/framework/events/UIEventBind.h"

namespace Vell::UI {
class Selectable;
}

namespace Halcyra {

/// Raises one event, without arguments, unless the selectable on its object is switched off itself.
class UIEventBindPointer : public UIEventBind {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindPointer>& type);

  /// The signal it raises, once it has found it; null before.
  const std::shared_ptr<Signal>& ClickSignal() const { return clickSignal; }

 protected:
  UIEventBindPointer() = default;
  void FireIfInteractable();

 private:
  void OnCreate() override;

  std::string eventName;  ///< The name of the table's event raised; one that the table lacks raises nothing.
  Vell::Ref<Vell::UI::Selectable> selectable;  ///< The one on its object when created, if any.
  std::shared_ptr<Signal> clickSignal;
};

class UIEventBindClick final : public UIEventBindPointer, public Vell::UI::PointerClickHandler {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindClick>& /*type*/) {}
  void OnPointerClick(Vell::UI::PointerEventData& /*event*/) override { FireIfInteractable(); }
};

class UIEventBindPressDown final : public UIEventBindPointer, public Vell::UI::PointerDownHandler {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindPressDown>& /*type*/) {}
  void OnPointerDown(Vell::UI::PointerEventData& /*event*/) override { FireIfInteractable(); }
};

class UIEventBindPressUp final : public UIEventBindPointer, public Vell::UI::PointerUpHandler {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindPressUp>& /*type*/) {}
  void OnPointerUp(Vell::UI::PointerEventData& /*event*/) override { FireIfInteractable(); }
};

/// Raises one event when a pointer goes down and another when it comes up, whatever any selectable says.
class UIEventBindTouch final : public UIEventBind,
                               public Vell::UI::PointerDownHandler,
                               public Vell::UI::PointerUpHandler {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindTouch>& type);
  void OnPointerDown(Vell::UI::PointerEventData& /*event*/) override { Raise(pointerDownSignal, downEventName); }
  void OnPointerUp(Vell::UI::PointerEventData& /*event*/) override { Raise(pointerUpSignal, upEventName); }

  /// The signal raised when a pointer goes down, once found; null before.
  const std::shared_ptr<Signal>& UIDownEvent() const { return pointerDownSignal; }
  /// The signal raised when a pointer comes up, once found; null before.
  const std::shared_ptr<Signal>& UIUpEvent() const { return pointerUpSignal; }

 private:
  std::string downEventName;  ///< The name of the table's event raised when a pointer goes down on the object.
  std::string upEventName;    ///< The name of the table's event raised when that pointer comes up.
  std::shared_ptr<Signal> pointerDownSignal;
  std::shared_ptr<Signal> pointerUpSignal;
};

}  // namespace Halcyra
