/*
 * Reduces pointer, selection and canvas group callbacks to a few flags, and derives one state from
 * them by a fixed ranking. Each callback goes through SetFlag, which shows the state only when it
 * differs from the one last shown, with a fade. Setters that alter the look itself, and enabling,
 * show it at once instead. Whatever was put on the target graphic is taken off again before the
 * graphic or the transition changes and when the control is disabled.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"

namespace Vell::UI {

// This is a plain set of values: writing a member redraws nothing by itself. A control shows a new
// set at once when it is handed over through Selectable::SetColors.
void StateColors::Describe(TypeBuilder<StateColors>& type) {
  type.Constructor<>();
  type.Field("normal", &StateColors::normal)
      .Field("highlighted", &StateColors::highlighted)
      .Field("pressed", &StateColors::pressed)
      .Field("selected", &StateColors::selected)
      .Field("disabled", &StateColors::disabled)
      .Field("fadeDuration", &StateColors::fadeDuration)
      .Property("Normal", &StateColors::normal)
      .Property("Highlighted", &StateColors::highlighted)
      .Property("Pressed", &StateColors::pressed)
      .Property("Selected", &StateColors::selected)
      .Property("Disabled", &StateColors::disabled)
      .Property("FadeDuration", &StateColors::fadeDuration);
}

void StateSprites::Describe(TypeBuilder<StateSprites>& type) {
  type.Constructor<>();
  type.Field("highlighted", &StateSprites::highlighted)
      .Field("pressed", &StateSprites::pressed)
      .Field("selected", &StateSprites::selected)
      .Field("disabled", &StateSprites::disabled)
      .Property("Highlighted", &StateSprites::highlighted)
      .Property("Pressed", &StateSprites::pressed)
      .Property("Selected", &StateSprites::selected)
      .Property("Disabled", &StateSprites::disabled);
}

void Selectable::SetInteractable(bool value) {
  if (!Assign(interactable, value)) return;
  // A control that is switched off gives up the selection, but only if it holds it, so another
  // object's selection is left alone.
  if (!value && EventSystem::Selected() == &GetGameObject()) EventSystem::SetSelected({});
  ShowStateIfChanged();
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& value) {
  // This must come before the assignment, because ClearLook works on the current graphic; the old
  // one would otherwise keep its tint or override sprite.
  ClearLook();
  targetGraphic = value;
  ShowStateAtOnce();
}

void Selectable::SetTransition(Transition value) {
  // ClearLook undoes what the current transition did, so it has to run while the old value is
  // still in place.
  ClearLook();
  transition = value;
  ShowStateAtOnce();
}

void Selectable::SetColors(const StateColors& value) {
  colors = value;
  ShowStateAtOnce();
}

void Selectable::SetSprites(const StateSprites& value) {
  sprites = value;
  ShowStateAtOnce();
}

SelectionState Selectable::CurrentState() const {
  // The order of these tests is the ranking. A control that is pressed, selected and under the
  // pointer counts as Pressed; once released it is Selected, and it is Highlighted only after
  // losing the selection with the pointer still over it.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown) return SelectionState::Pressed;
  if (selected) return SelectionState::Selected;
  return pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() { EventSystem::SetSelected(GetGameObject()); }

void Selectable::OnPointerEnter(PointerEventData& /*event*/) { SetFlag(pointerInside, true); }

void Selectable::OnPointerExit(PointerEventData& /*event*/) { SetFlag(pointerInside, false); }

void Selectable::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  SetFlag(pointerDown, true);
  // Pressed ranks above Selected, so being selected does not show until the button is released.
  Select();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  // Unlike the press, the release is not tested with Accepts: a control that became unusable while
  // held must still drop the flag, or it would look pressed once usable again.
  if (event.button == PointerButton::Left) SetFlag(pointerDown, false);
}

void Selectable::OnSelect(EventData& /*event*/) { SetFlag(selected, true); }

void Selectable::OnDeselect(EventData& /*event*/) { SetFlag(selected, false); }

void Selectable::OnCreate() {
  // A graphic that is already named is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Both flags are read afresh, since groups and selection may have changed while the control was
  // disabled. They must be set before the state is shown, which is worked out from them.
  groupsAllowUse = CanvasGroup::EffectOn(GetTransform()).interactable;
  selected = EventSystem::Selected() == &GetGameObject();
  ShowStateAtOnce();
}

void Selectable::OnDisable() {
  // A control disabled under the pointer or in mid-press would otherwise come back highlighted or
  // pressed.
  pointerInside = pointerDown = selected = false;
  if (EventSystem::Selected() == &GetGameObject()) EventSystem::SetSelected({});
  ClearLook();
}

// This also runs when the parent changes, as a new parent can bring other groups with it.
void Selectable::OnCanvasGroupChanged() { SetFlag(groupsAllowUse, CanvasGroup::EffectOn(GetTransform()).interactable); }

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!targetGraphic) return;
  // The state's number indexes both arrays below, so their order must match the order of
  // SelectionState. Pressed is 2, for example, and picks colors.pressed or sprites.pressed.
  const auto index = static_cast<size_t>(state);
  if (transition == Transition::ColorTint) {
    const std::array tints{colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
    targetGraphic->FadeTint(tints[index], instant ? 0 : colors.fadeDuration);
  } else if (const Ref<Image> image = targetGraphic.As<Image>(); image && transition == Transition::SpriteSwap) {
    // The normal state has an empty entry, which removes the override and brings back the image's
    // own sprite.
    const std::array pictures{Ref<Sprite>(), sprites.highlighted, sprites.pressed, sprites.selected, sprites.disabled};
    image->SetOverrideSprite(pictures[index]);
  }
}

// The flag is stored even while the control is inactive; only the showing is skipped then.
void Selectable::SetFlag(bool& flag, bool value) {
  flag = value;
  ShowStateIfChanged();
}

void Selectable::ShowStateIfChanged() {
  // The active test comes first, so an inactive control leaves shownState as it was. Assign then
  // both records the new state and tells whether it differs, which keeps a repeated event from
  // restarting the fade.
  if (IsActiveAndEnabled() && Assign(shownState, CurrentState())) DoStateTransition(shownState, false);
}

// There is no comparison with the last state here: new colours or sprites need showing even though
// the state is the same.
void Selectable::ShowStateAtOnce() {
  shownState = CurrentState();
  if (IsActiveAndEnabled()) DoStateTransition(shownState, true);
}

void Selectable::ClearLook() const {
  if (targetGraphic && transition == Transition::ColorTint) targetGraphic->SetTint(Color::White);
  if (const Ref<Image> image = targetGraphic.As<Image>(); image && transition == Transition::SpriteSwap) {
    image->SetOverrideSprite({});
  }
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  RegisterEnum<Transition>(
      {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
  RegisterEnum<SelectionState>({{"Normal", SelectionState::Normal},
                                {"Highlighted", SelectionState::Highlighted},
                                {"Pressed", SelectionState::Pressed},
                                {"Selected", SelectionState::Selected},
                                {"Disabled", SelectionState::Disabled}});
  // Fields are bound to the members themselves and properties to the accessors, so only a write
  // through a property refreshes the look. CurrentState has no setter because it is derived.
  type.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("sprites", &Selectable::sprites)
      .Property("Interactable", &Selectable::Interactable, &Selectable::SetInteractable)
      .Property("TargetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic)
      .Property("Transition", &Selectable::GetTransition, &Selectable::SetTransition)
      .Property("Colors", &Selectable::Colors, &Selectable::SetColors)
      .Property("Sprites", &Selectable::Sprites, &Selectable::SetSprites)
      .Property("CurrentState", &Selectable::CurrentState)
      .Method("IsInteractable", &Selectable::IsInteractable)
      .Method("Select", &Selectable::Select);
}

}  // namespace Vell::UI
