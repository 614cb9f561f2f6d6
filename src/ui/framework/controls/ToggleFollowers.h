#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "ui/framework/controls/GroupFade.h"

namespace Vell {
class Animator;
class Sprite;
namespace UI {
class Graphic;
class Image;
class Selectable;
class Toggle;
}  // namespace UI
}  // namespace Vell

namespace Halcyra {

/// Shows the state of the toggle on its object: with the state it has when the follower is created, when the follower
/// is enabled, and on every change, until the follower is destroyed.
class ToggleFollower : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ToggleFollower>& type);

  /// Shows that state.
  virtual void OnToggleChanged(bool isOn) = 0;

 protected:
  ToggleFollower() = default;

  void OnCreate() override;
  void OnEnable() override;
  void Dispose() override;
  /// Shows the toggle's present state.
  void Follow();
  /// Follows the toggle's changes.
  void Listen();
  /// Whether creation shows the state; `ToggleActivator` shows it at its first frame instead.
  virtual bool ShowsOnCreate() const { return true; }
  virtual bool ShowsOnEnable() const { return true; }

  Vell::Ref<Vell::UI::Toggle> toggle;

 private:
  Vell::Subscription listening;
};

/// Shows and hides objects: `actives` while on, `deactives` while off; `activesOnly` are only shown and
/// `deactivesOnly` only hidden.
class ToggleActivator final : public ToggleFollower {
 public:
  static void Describe(Vell::TypeBuilder<ToggleActivator>& type);
  void OnToggleChanged(bool isOn) override;

 private:
  void OnStart() override { Follow(); }
  bool ShowsOnCreate() const override { return false; }
  void Show(const Vell::Ref<Vell::GameObject>& object, bool show);

  std::vector<Vell::Ref<Vell::GameObject>> actives;    ///< Shown while the toggle is on, hidden while it is off.
  std::vector<Vell::Ref<Vell::GameObject>> deactives;  ///< Shown while the toggle is off, hidden while it is on.
  /// Shown when the toggle goes on, and left alone when it goes off.
  std::vector<Vell::Ref<Vell::GameObject>> activesOnly;
  /// Hidden when the toggle goes off, and left alone when it goes on.
  std::vector<Vell::Ref<Vell::GameObject>> deactivesOnly;
  /// `Instant` switches the objects at once; `Fade` moves their canvas groups' alpha over `transitionTime`.
  TransitionModeEnum transitionMode = TransitionModeEnum::Instant;
  float transitionTime = 0.1F;  ///< Seconds.
};

/// Sets an animator's bool parameter, waiting while the animator is not running.
class ToggleAnimator final : public ToggleFollower {
 public:
  static void Describe(Vell::TypeBuilder<ToggleAnimator>& type);
  void OnToggleChanged(bool isOn) override;

 private:
  static Vell::Task ApplyWhenReady(Vell::Ref<ToggleAnimator> self);
  bool AnimatorIsReady() const;

  Vell::Ref<Vell::Animator> animator;  ///< The animator whose parameter is set; nil does nothing.
  std::string stateName;               ///< The name of the animator's bool parameter that follows the toggle.
};

/// Colours a graphic `toggledColor` while on, and its first colour while off, over `transitTime`.
class ToggleColor final : public ToggleFollower {
 public:
  static void Describe(Vell::TypeBuilder<ToggleColor>& type);
  void OnToggleChanged(bool isOn) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// With `autoHide`, a graphic that has become fully transparent is switched off.
  void HideIfClear() const;

  Vell::Ref<Vell::UI::Graphic> graphic;  ///< The graphic coloured; nil does nothing.
  Vell::Color toggledColor{1, 1, 1, 1};  ///< The colour while the toggle is on.
  float transitTime = 0.1F;              ///< Seconds.
  bool autoHide = true;                  ///< Whether the graphic is switched off once its colour is wholly transparent.
  Vell::Color color;
  Vell::Color colorFrom;
  Vell::Color colorTo;
  float leftTime = -1;
};

/// Lets `actives` be used while on and `deactives` while off.
class ToggleInteractable final : public ToggleFollower {
 public:
  static void Describe(Vell::TypeBuilder<ToggleInteractable>& type);
  void OnToggleChanged(bool isOn) override;

 private:
  std::vector<Vell::Ref<Vell::UI::Selectable>> actives;  ///< Interactable while the toggle is on, not while it is off.
  /// Interactable while the toggle is off, not while it is on.
  std::vector<Vell::Ref<Vell::UI::Selectable>> deactives;
};

/// Gives an image `toggledSprite` while on, and its first sprite while off.
class ToggleSprite final : public ToggleFollower {
 public:
  static void Describe(Vell::TypeBuilder<ToggleSprite>& type);
  void OnToggleChanged(bool isOn) override;

 private:
  void OnCreate() override;
  bool ShowsOnEnable() const override { return false; }

  Vell::Ref<Vell::UI::Image> image;       ///< The image whose sprite changes; nil does nothing.
  Vell::Ref<Vell::Sprite> toggledSprite;  ///< The sprite while the toggle is on; nil shows none.
  Vell::Ref<Vell::Sprite> origin;
};

/// The same for the image that the toggle shows its state on. Without one it does nothing.
class UIToggleSprite final : public ToggleFollower {
 public:
  static void Describe(Vell::TypeBuilder<UIToggleSprite>& type);
  void OnToggleChanged(bool isOn) override;

 private:
  void OnCreate() override;
  bool ShowsOnEnable() const override { return false; }

  Vell::Ref<Vell::Sprite> toggledSprite;  ///< The sprite of the toggle's image while it is on; nil shows none.
  Vell::Ref<Vell::UI::Image> image;
  Vell::Ref<Vell::Sprite> origin;
};

}  // namespace Halcyra
