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

class UIGrayscale;

/// A button that says when its look changes to each state but the selected one.
class ButtonEx final : public Vell::UI::Button {
 public:
  static void Describe(Vell::TypeBuilder<ButtonEx>& type);

  Vell::Event<> ToNormalEvent;       ///< Raised when the button shows its normal look.
  Vell::Event<> ToHighlightedEvent;  ///< Raised when the button shows its highlighted look, with a pointer over it.
  Vell::Event<> ToPressedEvent;      ///< Raised when the button shows its pressed look.
  Vell::Event<> ToDisabledEvent;     ///< Raised when the button shows its disabled look, no longer interactable.

 protected:
  void DoStateTransition(Vell::UI::SelectionState state, bool instant) override;
};

/// Greys a button by its look: one grey level for each state but the selected one, which leaves the level as it was.
/// Levels are those of `UIGrayscale.GrayScale`, 0 none to 255 wholly grey.
class ButtonTransition final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ButtonTransition>& type);

  void ToNormalHandler() { Show(normalGray); }
  void ToHighlightedHandler() { Show(highlightedGray); }
  void ToPressedHandler() { Show(pressedGray); }
  void ToDisabledHandler() { Show(disabledGray); }

 private:
  void OnCreate() override;
  /// Shows the level of the button's state: normal while it may be used, else disabled.
  void OnEnable() override;
  void Dispose() override;
  void Show(int level) const;

  Vell::Ref<UIGrayscale> gryascale;  ///< Spelled as the templates store it.
  int normalGray = 255;              ///< The grey level in the normal state.
  int highlightedGray = 255;         ///< The grey level while highlighted.
  int pressedGray = 255;             ///< The grey level while pressed.
  int disabledGray = 0;              ///< The grey level while the button is not interactable.
  Vell::Ref<ButtonEx> button;        ///< That of its own object.
  std::vector<Vell::Subscription> listening;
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

  AssetID audioAsset;  ///< The sound played on each click; none plays nothing.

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

  /// The objects whose activity each click flips; missing ones are passed over.
  std::vector<Vell::Ref<Vell::GameObject>> objects;
  Vell::Ref<Vell::UI::Button> button;
  Vell::Ref<Vell::UI::Toggle> toggle;
  Vell::Subscription listening;
};

}  // namespace Halcyra
