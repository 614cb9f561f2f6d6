#pragma once

#include "engine/ui/events/StoredCall.h"
#include "engine/ui/widgets/Selectable.h"

namespace Vell::UI {

class ToggleGroup;

/// A switch that a click or a submit flips.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  /// Whether it is switched on; false unless set.
  bool IsOn() const { return isOn; }
  /// Raises the event when the value differs. The last toggle of a group that must keep one on stays on, and says so.
  void SetIsOn(bool value) { Switch(value, true); }
  /// Switches it as `SetIsOn` does, group rules included, without raising the event.
  void SetIsOnWithoutNotify(bool value) { Switch(value, false); }
  /// Raised with the new value when a click, a submit or `SetIsOn` switches it.
  Event<bool>& OnValueChanged() { return onValueChanged; }
  /// The check mark, which shows only while it is on.
  const Ref<Graphic>& GetGraphic() const { return graphic; }
  void SetGraphic(const Ref<Graphic>& value);
  /// The group that keeps at most one of its toggles on; nil for a toggle on its own.
  const Ref<ToggleGroup>& Group() const { return group; }
  void SetGroup(const Ref<ToggleGroup>& value);

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(EventData& event) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Switch(bool value, bool notify);
  void JoinGroup();
  void LeaveGroup();
  void ShowMark(float seconds) const;

  bool isOn = false;
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  WidgetEvent<bool> onValueChanged;
};

}  // namespace Vell::UI
