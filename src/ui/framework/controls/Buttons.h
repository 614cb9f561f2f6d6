#pragma once

#include <vector>

#include "assets/identity/AssetID.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/ui/widgets/Button.h"

namespace Vell::UI {
class Toggle;
}

namespace Halcyra {

/// A button that says when its look changes to each state but the selected one.
class ButtonEx final : public Vell::UI::Button {
 public:
  static void Describe(Vell::TypeBuilder<ButtonEx>& type);

  Vell::Event<> ToNormalEvent;
  Vell::Event<> ToHighlightedEvent;
  Vell::Event<> ToPressedEvent;
  Vell::Event<> ToDisabledEvent;

 protected:
  void DoStateTransition(Vell::UI::SelectionState state, bool instant) override;
};

/// Plays a sound when its object is clicked, through the one handler that the client installs at start-up.
class ClickSound final : public Vell::Behaviour, public Vell::UI::PointerClickHandler {
 public:
  /// Takes the sound's bundle name and asset name.
  using ClickDelegate = Vell::Callback<void(std::string, std::string)>;

  static void Describe(Vell::TypeBuilder<ClickSound>& type);

  /// None until the client installs it.
  static ClickDelegate& OnClick();

  void OnPointerClick(Vell::UI::PointerEventData& event) override;

  AssetID audioAsset;

 private:
  struct Handler : Vell::Singleton<Handler> {
    ClickDelegate onClick;
  };
};

/// Flips objects on and off with each click of its button, or each time its toggle goes on.
class ButtonActivator final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ButtonActivator>& type);

  void OnClick();
  void OnToggleChanged(bool isOn);

 private:
  void OnCreate() override;
  void Dispose() override;

  std::vector<Vell::Ref<Vell::GameObject>> objects;
  Vell::Ref<Vell::UI::Button> button;
  Vell::Ref<Vell::UI::Toggle> toggle;
  Vell::Subscription listening;
};

}  // namespace Halcyra
