/*
 * Holds the toggles that have joined and switches off all but one. `Toggle` adds and removes
 * itself and calls `SwitchOffOthers`, which calls back into each member's `Switch`.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/base/ScopeExit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Toggle.h"

namespace Vell::UI {

Toggle* ToggleGroup::ActiveToggle() const {
  const auto on = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
  return on != toggles.end() ? on->Get() : nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  // In a strict group the last toggle would put itself back on, so switching off is allowed until
  // this scope ends, however it ends.
  const ScopeExit restore([this, allowed = std::exchange(allowSwitchOff, true)] { allowSwitchOff = allowed; });
  SwitchOffOthers(nullptr, true);
}

void ToggleGroup::SwitchOffOthers(const Toggle* kept, bool notify) {
  // Listeners may enable, disable or regroup toggles during the loop, which changes `toggles`; the
  // copy keeps the iteration valid.
  const std::vector<Ref<Toggle>> members = toggles;
  for (const Ref<Toggle>& toggle : members) {
    // A listener may have switched a third toggle on, which has then done this work itself.
    if (kept && !kept->IsOn()) return;
    if (toggle && toggle != kept) toggle->Switch(false, notify);
  }
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Property("AllowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
      .Property("ActiveToggle", &ToggleGroup::ActiveToggle)
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

}  // namespace Vell::UI
