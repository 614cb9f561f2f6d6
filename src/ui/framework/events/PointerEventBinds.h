#pragma once

#include "engine/ui/events/Handlers.h"
#include "ui/framework/events/UIEventBind.h"

namespace Halcyra {

/// Raises one event, without arguments, unless a selectable on its object is switched off.
class UIEventBindPointer : public UIEventBind {
 public:
  static void Describe(Vell::TypeBuilder<UIEventBindPointer>& type);

 protected:
  UIEventBindPointer() = default;
  void FireIfInteractable() const;

 private:
  std::string eventName;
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
  void OnPointerDown(Vell::UI::PointerEventData& /*event*/) override { Fire(downEventName); }
  void OnPointerUp(Vell::UI::PointerEventData& /*event*/) override { Fire(upEventName); }

 private:
  std::string downEventName;
  std::string upEventName;
};

}  // namespace Halcyra
