/*
 * Adds reactions to buttons and toggles: events for a change of look, a grey level for a state, a
 * sound on a click, and objects switched on and off. ButtonEx raises its events from the state
 * transition, and ButtonTransition listens to them and passes the matching level to the grayscale
 * effect. ButtonTransition and ButtonActivator subscribe in OnCreate and let go in Dispose, before
 * the base class is disposed. ClickSound only forwards the asset's names to one shared handler.
 */
#include "ui/framework/controls/Buttons.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/framework/effects/UIGrayscale.h"

namespace Halcyra {

using namespace Vell;

void ButtonEx::DoStateTransition(UI::SelectionState state, bool instant) {
  // The base transition runs first, so listeners are called after the button has dealt with its
  // own look.
  Button::DoStateTransition(state, instant);
  switch (state) {
    case UI::SelectionState::Normal:
      return ToNormalEvent.Invoke();
    case UI::SelectionState::Highlighted:
      return ToHighlightedEvent.Invoke();
    case UI::SelectionState::Pressed:
      return ToPressedEvent.Invoke();
    case UI::SelectionState::Disabled:
      return ToDisabledEvent.Invoke();
    case UI::SelectionState::Selected:
      return;
  }
}

void ButtonTransition::OnCreate() {
  button = GetComponent<ButtonEx>();
  if (!button) return;
  // The callbacks capture this, so the subscriptions must not outlive the component; Dispose
  // clears them.
  listening.push_back(button->ToNormalEvent.Add([this] { ToNormalHandler(); }));
  listening.push_back(button->ToHighlightedEvent.Add([this] { ToHighlightedHandler(); }));
  listening.push_back(button->ToPressedEvent.Add([this] { ToPressedHandler(); }));
  listening.push_back(button->ToDisabledEvent.Add([this] { ToDisabledHandler(); }));
}

void ButtonTransition::OnEnable() {
  if (!button) return;
  // The events only tell of changes, so the level for the present state is set here directly.
  if (button->Interactable()) {
    ToNormalHandler();
  } else {
    ToDisabledHandler();
  }
}

void ButtonTransition::Dispose() {
  listening.clear();
  Behaviour::Dispose();
}

void ButtonTransition::Show(int level) const {
  // The effect refreshes only when its level changes.
  if (gryascale) gryascale->SetGrayScale(level);
}

// Returns a reference into the singleton, so assigning to it replaces the handler for all
// ClickSound components.
ClickSound::ClickDelegate& ClickSound::OnClick() { return Handler::Instance().onClick; }

void ClickSound::OnPointerClick(UI::PointerEventData& /*event*/) {
  if (audioAsset.IsEmpty()) return;
  // A copy, since the handler may be replaced while it runs.
  const ClickDelegate handler = OnClick();
  if (handler) handler(audioAsset.BundleName(), audioAsset.AssetName());
}

void ButtonActivator::OnCreate() {
  button = GetComponent<UI::Button>();
  toggle = GetComponent<UI::Toggle>();
  // The button takes precedence: where both exist, the toggle is not listened to.
  if (button) {
    listening = button->OnClick().Add([this] { OnClick(); });
  } else if (toggle) {
    listening = toggle->OnValueChanged().Add([this](bool isOn) { OnToggleChanged(isOn); });
  }
}

void ButtonActivator::Dispose() {
  listening = {};
  Behaviour::Dispose();
}

void ButtonActivator::OnClick() {
  for (const Ref<GameObject>& object : objects) {
    // Each object flips by its own flag, so of two objects with one on and one off, a click swaps
    // them.
    if (object) object->SetActive(!object->ActiveSelf());
  }
}

void ButtonActivator::OnToggleChanged(bool isOn) {
  // Switching the toggle off changes nothing; the objects flip back the next time it goes on.
  if (isOn) OnClick();
}

void ButtonEx::Describe(TypeBuilder<ButtonEx>& type) {
  type.Property("ToNormalEvent", &ButtonEx::ToNormalEvent)
      .Property("ToHighlightedEvent", &ButtonEx::ToHighlightedEvent)
      .Property("ToPressedEvent", &ButtonEx::ToPressedEvent)
      .Property("ToDisabledEvent", &ButtonEx::ToDisabledEvent);
}

void ButtonTransition::Describe(TypeBuilder<ButtonTransition>& type) {
  type.Field("gryascale", &ButtonTransition::gryascale)
      .Field("normalGray", &ButtonTransition::normalGray)
      .Field("highlightedGray", &ButtonTransition::highlightedGray)
      .Field("pressedGray", &ButtonTransition::pressedGray)
      .Field("disabledGray", &ButtonTransition::disabledGray)
      .Field("button", &ButtonTransition::button);
}

void ClickSound::Describe(TypeBuilder<ClickSound>& type) {
  type.Field("audioAsset", &ClickSound::audioAsset)
      .StaticProperty(
          "OnClick", [] { return OnClick(); }, [](const ClickDelegate& handler) { OnClick() = handler; });
}

void ButtonActivator::Describe(TypeBuilder<ButtonActivator>& type) { type.Field("objects", &ButtonActivator::objects); }

}  // namespace Halcyra
