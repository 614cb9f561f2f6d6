/*
 * Keeps a flag, its check mark, its group and its listeners in step. Clicks, submits and both
 * setters meet in `Switch`, which lets the group settle first, then fades the mark and raises the
 * event last. A toggle is on its group's list only while it is enabled.
 */
#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace Vell::UI {
namespace {

constexpr float MarkFadeSeconds = 0.1f;

}  // namespace

void Toggle::SetGraphic(const Ref<Graphic>& value) {
  graphic = value;
  ShowMark(0);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
  // Leaving has to come first, because `LeaveGroup` finds the list through the old `group`.
  LeaveGroup();
  group = value;
  JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) SetIsOn(!isOn);
}

void Toggle::OnSubmit(EventData& /*event*/) {
  if (IsUsable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark(0);
  JoinGroup();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void Toggle::Switch(bool value, bool notify) {
  if (!Assign(isOn, value)) return;
  // `isOn` already holds the new value here. When the only toggle that was on goes off in a strict
  // group, no toggle is on any more, so it is put back on; the event then reports true.
  if (group && group->Enabled() && IsActiveAndEnabled() &&
      (isOn || (!group->AllowSwitchOff() && !group->AnyTogglesOn()))) {
    isOn = true;
    // The others switch off, and raise their events, before this toggle raises its own.
    group->SwitchOffOthers(this, notify);
  }
  ShowMark(MarkFadeSeconds);
  if (notify) onValueChanged.Raise(isOn);
}

void Toggle::JoinGroup() {
  if (!group || !IsActiveAndEnabled()) return;
  group->toggles.emplace_back(this);
  // A toggle that joins while on wins over the one that was on before.
  if (isOn && group->Enabled()) group->SwitchOffOthers(this, true);
}

void Toggle::LeaveGroup() {
  if (group) std::erase(group->toggles, this);
}

void Toggle::ShowMark(float seconds) const {
  if (graphic) graphic->FadeTint(graphic->Tint().WithAlpha(isOn ? 1 : 0), seconds);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Field("isOn", &Toggle::isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Property("Graphic", &Toggle::GetGraphic, &Toggle::SetGraphic)
      .Property("Group", &Toggle::Group, &Toggle::SetGroup)
      .Property("OnValueChanged", &Toggle::OnValueChanged)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace Vell::UI
