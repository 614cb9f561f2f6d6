#pragma once

#include "engine/base/Color.h"
#include "ui/framework/binds/UIVariableBindBool.h"
#include "ui/framework/controls/GroupFade.h"

namespace Vell {
class Sprite;
namespace UI {
class CanvasGroup;
class Graphic;
class Image;
class Selectable;
class Shadow;
class Toggle;
}  // namespace UI
}  // namespace Vell

namespace Halcyra {

class UIGrayscale;

/// Switches its own object on and off, at once or by fading its canvas group.
class UIVariableBindActive final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindActive>& type);
  void OnValueChanged() override;

 private:
  /// `Instant` switches the object at once; `Fade` moves its canvas group's alpha over `transitionTime`.
  TransitionModeEnum transitionMode = TransitionModeEnum::Instant;
  float transitionTime = 0.1F;  ///< Seconds.
  /// The group that a fade moves; nil takes the one on the object, and without one it switches at once.
  Vell::Ref<Vell::UI::CanvasGroup> canvasGroup;
};

/// Colours its graphic, and its shadow or outline, by the result.
class UIVariableBindColor final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindColor>& type);
  void OnValueChanged() override;

 private:
  Vell::Color enabledColor{1, 1, 1, 1};  ///< The graphic's colour while the result is true.
  /// The graphic's colour, and the shadow's, while the result is false.
  Vell::Color disabledColor{0.5F, 0.5F, 0.5F, 1};
  /// The graphic coloured; nil takes the one on the object, which must have one.
  Vell::Ref<Vell::UI::Graphic> graphic;
  Vell::Ref<Vell::UI::Shadow> shadow;  ///< The shadow or outline coloured too; nil takes the one on the object, if any.
  Vell::Color shadowColor;             ///< That of a shadow found on the object, taken the first time.
};

/// Greys its object through its grey-scale effect: `enabledGray` while the result is true, `disabledGray` while false.
/// Levels are those of `UIGrayscale.GrayScale`, 0 none to 255 wholly grey.
class UIVariableBindGray final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindGray>& type);
  void OnValueChanged() override;

 private:
  int enabledGray = 0;               ///< The grey level while the result is true.
  int disabledGray = 255;            ///< The grey level while the result is false.
  Vell::Ref<UIGrayscale> grayscale;  ///< The effect set; nil takes the one on the object, which must have one.
};

/// Shows one of two sprites.
class UIVariableBindImageBool final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindImageBool>& type);
  void OnValueChanged() override;

 private:
  Vell::Ref<Vell::Sprite> on;        ///< The sprite shown while the result is true; nil shows none.
  Vell::Ref<Vell::Sprite> off;       ///< The sprite shown while the result is false; nil shows none.
  Vell::Ref<Vell::UI::Image> image;  ///< The image shown on; nil takes the one on the object, which must have one.
};

/// Lets its control be used while the result is true.
class UIVariableBindInteractable final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindInteractable>& type);
  void OnValueChanged() override;

 private:
  /// The control enabled; nil takes the one on the object, which must have one.
  Vell::Ref<Vell::UI::Selectable> selectable;
};

/// Turns its toggle on and off; the toggle raises its own event.
class UIVariableBindToggle final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindToggle>& type);
  void OnValueChanged() override;

 private:
  Vell::Ref<Vell::UI::Toggle> toggle;  ///< The toggle switched; nil takes the one on the object, which must have one.
};

}  // namespace Halcyra
