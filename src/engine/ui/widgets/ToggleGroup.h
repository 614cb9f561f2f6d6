#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace Vell::UI {

class Toggle;

/// Keeps at most one of the running toggles that name it on.
class ToggleGroup final : public Behaviour {
 public:
  static void Describe(TypeBuilder<ToggleGroup>& type);

  /// Whether the one that is on may be switched off.
  bool AllowSwitchOff() const { return allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
  /// The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  /// Whether one of its running toggles is on.
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  /// Switches every toggle of the group off, raising their events, even where switching off is not allowed.
  void SetAllTogglesOff();

 private:
  friend class Toggle;

  void SwitchOffOthers(const Toggle* kept, bool notify);

  bool allowSwitchOff = false;
  std::vector<Ref<Toggle>> toggles;
};

}  // namespace Vell::UI
