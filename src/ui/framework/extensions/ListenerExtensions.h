#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "ui/framework/controls/EventTriggerListener.h"
#include "ui/framework/toggles/ToggleClickHandler.h"

namespace Vell::UI {
class Button;
class InputField;
class Slider;
class Toggle;
}  // namespace Vell::UI

// Listener members that the scripts call on the widgets themselves. Run-time listeners are those added by code; the
// calls that a template stores stay with the widget whatever these do.

namespace Halcyra {

namespace ButtonExtensions {

/// Removes the button's run-time click listeners, then adds `call`.
void SetClickListener(Vell::UI::Button& button, const Vell::Action& call);
/// The same as `SetClickListener`: a button keeps one run-time click listener.
void AddClickListener(Vell::UI::Button& button, const Vell::Action& call);

}  // namespace ButtonExtensions

namespace InputFieldExtensions {

/// Adds a run-time listener that gets the text each time editing ends; it stays until the listeners are removed.
void AddEndEditListener(Vell::UI::InputField& input, const Vell::Callback<void(std::string)>& call);

}  // namespace InputFieldExtensions

namespace SliderExtensions {

/// Adds a run-time listener that gets each new value of the slider; it stays until the listeners are removed.
void AddValueChangedListener(Vell::UI::Slider& slider, const Vell::Callback<void(float)>& call);

}  // namespace SliderExtensions

namespace ToggleExtensions {

/// Adds a run-time listener that gets each new value of the toggle; it stays until the listeners are removed.
void AddValueChangedListener(Vell::UI::Toggle& toggle, const Vell::Callback<void(bool)>& call);
/// Replaces the run-time value listeners by one that forwards each change to on as `call(true)`, but not a change
/// that `call` itself causes; a toggle that is on now calls `call(true)` at once.
void AddClickListener(Vell::UI::Toggle& toggle, const Vell::Callback<void(bool)>& call);
/// The same, without the call at once.
void AddOldClickListener(Vell::UI::Toggle& toggle, const Vell::Callback<void(bool)>& call);
/// Clicks that leave the value alone: empties the object's `ToggleClickHandler`, made when missing, and adds `call`
/// unless it is missing.
void AddClickListenerNotChangeValue(Vell::UI::Toggle& toggle,
                                    const ToggleClickHandler::PointerEventDelegate::Handler& call);
/// Empties the object's `ToggleClickHandler`, if it has one; the value listeners stay.
void RemoveListeners(Vell::UI::Toggle& toggle);

}  // namespace ToggleExtensions

namespace EventTriggerListenerExtensions {

/// Appends `call` to one of the listener's events. The scripts call it by the event's name:
/// `AddBeginDragListener`, `AddCancelListener`, …, `AddUpdateSelectedListener`.
template <auto event, class Data>
void AddListener(EventTriggerListener& listener, const Vell::Callback<void(Data&)>& call) {
  static_cast<void>((listener.*event).Add(call));
}

}  // namespace EventTriggerListenerExtensions

/// Gives the scripts the listener members above on the widgets.
void RegisterListenerExtensions();

}  // namespace Halcyra
