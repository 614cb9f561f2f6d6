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
  TransitionModeEnum transitionMode = TransitionModeEnum::Instant;
  float transitionTime = 0.1F;  ///< Seconds.
  Vell::Ref<Vell::UI::CanvasGroup> canvasGroup;
};

/// Colours its graphic, and its shadow or outline, by the result.
class UIVariableBindColor final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindColor>& type);
  void OnValueChanged() override;

 private:
  Vell::Color enabledColor{1, 1, 1, 1};
  Vell::Color disabledColor{0.5F, 0.5F, 0.5F, 1};
  Vell::Ref<Vell::UI::Graphic> graphic;
  Vell::Ref<Vell::UI::Shadow> shadow;
  Vell::Color shadowColor;  ///< That of a shadow found on the object, taken the first time.
};

/// Greys its object through its grey-scale effect: `enabledGray` while the result is true, `disabledGray` while false.
/// Levels are those of `UIGrayscale.GrayScale`, 0 none to 255 wholly grey.
class UIVariableBindGray final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindGray>& type);
  void OnValueChanged() override;

 private:
  int enabledGray = 0;
  int disabledGray = 255;
  Vell::Ref<UIGrayscale> grayscale;
};

/// Shows one of two sprites.
class UIVariableBindImageBool final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindImageBool>& type);
  void OnValueChanged() override;

 private:
  Vell::Ref<Vell::Sprite> on;
  Vell::Ref<Vell::Sprite> off;
  Vell::Ref<Vell::UI::Image> image;
};

/// Lets its control be used while the result is true.
class UIVariableBindInteractable final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindInteractable>& type);
  void OnValueChanged() override;

 private:
  Vell::Ref<Vell::UI::Selectable> selectable;
};

/// Turns its toggle on and off; the toggle raises its own event.
class UIVariableBindToggle final : public UIVariableBindBool {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindToggle>& type);
  void OnValueChanged() override;

 private:
  Vell::Ref<Vell::UI::Toggle> toggle;
};

}  // namespace Halcyra
