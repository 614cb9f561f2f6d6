/*
 * Carries the single true or false of a boolean bind over to one property of a widget, such as its
 * colour, sprite or toggle state. The base class calls `OnValueChanged` at the end of binding and
 * again when a followed variable changes; each handler then works out `GetResult` afresh and
 * writes the outcome. Widgets that the template leaves out are looked up on demand and kept once
 * found.
 */
#include "ui/framework/binds/BoolBinds.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/framework/effects/UIGrayscale.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The widget that the template names, or else the one on the bind's object, which the kind needs.
template <class Widget>
Widget& Require(const Component& bind, Ref<Widget>& field) {
  // The find is written back into the bind's own field, so later changes skip the lookup.
  if (!field) field = &bind.RequireComponent<Widget>();
  return *field;
}

}  // namespace

void UIVariableBindActive::OnValueChanged() {
  const bool result = GetResult();
  // Only a fade needs the group, and the object may do without one, hence no `Require` here.
  if (transitionMode == TransitionModeEnum::Fade && !canvasGroup) canvasGroup = GetComponent<UI::CanvasGroup>();
  GroupFade::Show(*this, GetGameObject(), result, transitionMode, transitionTime, canvasGroup, true);
}

void UIVariableBindColor::OnValueChanged() {
  UI::Graphic& shown = Require(*this, graphic);
  if (!shadow) {
    // The shadow's own colour must be read before the first write below, which may replace it with
    // `disabledColor`. A shadow named by the template skips this and uses the template's
    // `shadowColor`.
    shadow = GetComponent<UI::Shadow>();
    if (shadow) shadowColor = shadow->EffectColor();
  }
  const bool result = GetResult();
  shown.SetColor(result ? enabledColor : disabledColor);
  // True gives the shadow its own colour back, not `enabledColor`: with the default colours, a
  // black shadow turns grey with its graphic on false and black again on true.
  if (shadow) shadow->SetEffectColor(result ? shadowColor : disabledColor);
}

void UIVariableBindGray::OnValueChanged() {
  UIGrayscale& effect = Require(*this, grayscale);
  // The effect refreshes only when its level changes.
  effect.SetGrayScale(GetResult() ? enabledGray : disabledGray);
}

void UIVariableBindImageBool::OnValueChanged() { Require(*this, image).SetSprite(GetResult() ? on : off); }

// The result goes through as it is; a control to be used while a variable is false needs `reverse`
// on that reference.
void UIVariableBindInteractable::OnValueChanged() { Require(*this, selectable).SetInteractable(GetResult()); }

void UIVariableBindToggle::OnValueChanged() { Require(*this, toggle).SetIsOn(GetResult()); }

void UIVariableBindActive::Describe(TypeBuilder<UIVariableBindActive>& type) {
  type.Field("transitionMode", &UIVariableBindActive::transitionMode)
      .Field("transitionTime", &UIVariableBindActive::transitionTime)
      .Field("canvasGroup", &UIVariableBindActive::canvasGroup);
}

void UIVariableBindColor::Describe(TypeBuilder<UIVariableBindColor>& type) {
  type.Field("enabledColor", &UIVariableBindColor::enabledColor)
      .Field("disabledColor", &UIVariableBindColor::disabledColor)
      .Field("graphic", &UIVariableBindColor::graphic)
      .Field("shadow", &UIVariableBindColor::shadow)
      .Field("shadowColor", &UIVariableBindColor::shadowColor);
}

void UIVariableBindGray::Describe(TypeBuilder<UIVariableBindGray>& type) {
  type.Field("enabledGray", &UIVariableBindGray::enabledGray)
      .Field("disabledGray", &UIVariableBindGray::disabledGray)
      .Field("grayscale", &UIVariableBindGray::grayscale);
}

void UIVariableBindImageBool::Describe(TypeBuilder<UIVariableBindImageBool>& type) {
  type.Field("on", &UIVariableBindImageBool::on)
      .Field("off", &UIVariableBindImageBool::off)
      .Field("image", &UIVariableBindImageBool::image);
}

void UIVariableBindInteractable::Describe(TypeBuilder<UIVariableBindInteractable>& type) {
  type.Field("selectable", &UIVariableBindInteractable::selectable);
}

void UIVariableBindToggle::Describe(TypeBuilder<UIVariableBindToggle>& type) {
  type.Field("toggle", &UIVariableBindToggle::toggle);
}

}  // namespace Halcyra
