#include "ui/framework/extensions/TweenExtensions.h"

#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// What one widget tween holds: the widget, weakly, and the value on its way.
template <class Widget, class T>
struct Closure {
  Ref<Widget> widget;
  T value;
};

/// A tween of `closure.value` from `from` to `to`; each update hands the value to `apply` while the widget lives, and
/// the completion runs `finish` (with the widget, while it lives) and then `complete`.
template <class Widget, class T, class Apply, class Finish>
TweenHandle Run(Widget& widget, T from, T to, float duration, Apply apply, Finish finish, const Action& complete) {
  auto closure = std::make_shared<Closure<Widget, T>>(Closure<Widget, T>{Ref<Widget>(widget), from});
  TweenHandle tween = Tweens::To<T>([closure] { return closure->value; },
                                    [closure](const T& value) { closure->value = value; }, to, duration);
  tween->OnUpdate([closure, apply] {
    if (closure->widget) apply(*closure->widget, closure->value);
  });
  tween->OnComplete([closure, finish, complete] {
    if (closure->widget) finish(*closure->widget);
    complete();
  });
  return tween;
}

constexpr auto Nothing = [](auto&) {};

}  // namespace

TweenHandle CanvasGroupExtensions::DoAlpha(UI::CanvasGroup& group, float initial, float to, float duration) {
  const Ref<UI::CanvasGroup> target = group;
  // The getter answers `initial` whenever it is asked, and the setter writes the alpha itself.
  return Tweens::To<float>([initial] { return initial; },
                           [target](const float& value) {
                             if (target) target->SetAlpha(value);
                           },
                           to, duration);
}

TweenHandle ScrollRectExtensions::DoVerticalPosition(UI::ScrollView& scroll, float from, float to, float duration,
                                                     const Action& complete) {
  return Run(
      scroll, from, to, duration, [](UI::ScrollView& view, float value) { view.SetVerticalNormalizedPosition(value); },
      [to](UI::ScrollView& view) { view.SetVerticalNormalizedPosition(to); }, complete);
}

TweenHandle ScrollRectExtensions::DoHorizontalPosition(UI::ScrollView& scroll, float from, float to, float duration,
                                                       const Action& complete) {
  return Run(
      scroll, from, to, duration,
      [](UI::ScrollView& view, float value) { view.SetHorizontalNormalizedPosition(value); },
      [to](UI::ScrollView& view) { view.SetHorizontalNormalizedPosition(to); }, complete);
}

TweenHandle ShadowExtensions::DoEffectDistance(UI::Shadow& shadow, Vector2 from, Vector2 to, float duration,
                                               const Action& complete) {
  return Run(
      shadow, from, to, duration, [](UI::Shadow& effect, Vector2 value) { effect.SetEffectDistance(value); }, Nothing,
      complete);
}

TweenHandle ShadowExtensions::DoEffectColor(UI::Shadow& shadow, Color from, Color to, float duration,
                                            const Action& complete) {
  return Run(
      shadow, from, to, duration, [](UI::Shadow& effect, const Color& value) { effect.SetEffectColor(value); }, Nothing,
      complete);
}

TweenHandle SliderExtensions::DoValueLiner(UI::Slider& slider, float from, float to, float duration,
                                           const Action& complete, bool fromNow) {
  const float start = fromNow ? slider.GetValue() : from;
  return Run(
             slider, start, to, duration, [](UI::Slider& bar, float value) { bar.SetValue(value); }, Nothing, complete)
      ->SetEase(Ease::Linear);
}

TweenHandle TestExtensions::DoNumberTo(UI::Text& text, int32_t from, int32_t to, float duration,
                                       const Action& complete) {
  return Run(
      text, from, to, duration, [](UI::Text& label, int32_t value) { label.SetText(std::to_string(value)); }, Nothing,
      complete);
}

TweenHandle TestExtensions::DoFloatNumberTo(UI::Text& /*text*/, float from, float to, float duration,
                                            const Action& complete, const Callback<void(float)>& onUpdate) {
  // The value goes to the scripts only, so it goes on whether or not the text is still there.
  auto value = std::make_shared<float>(from);
  TweenHandle tween =
      Tweens::To<float>([value] { return *value; }, [value](const float& next) { *value = next; }, to, duration);
  tween->OnUpdate([value, onUpdate] { onUpdate(*value); });
  tween->OnComplete(complete);
  return tween;
}

void RegisterTweenExtensions() {
  TypeBuilder<UI::CanvasGroup>().Method("DoAlpha", &CanvasGroupExtensions::DoAlpha);
  TypeBuilder<UI::ScrollView>()
      .Method("DoVerticalPosition", &ScrollRectExtensions::DoVerticalPosition, nullptr)
      .Method("DoHorizontalPosition", &ScrollRectExtensions::DoHorizontalPosition, nullptr);
  TypeBuilder<UI::Shadow>()
      .Method("DoEffectDistance", &ShadowExtensions::DoEffectDistance, nullptr)
      .Method("DoEffectColor", &ShadowExtensions::DoEffectColor, nullptr);
  TypeBuilder<UI::Slider>().Method("DoValueLiner", &SliderExtensions::DoValueLiner, nullptr, false);
  TypeBuilder<UI::Text>()
      .Method("DoNumberTo", &TestExtensions::DoNumberTo, nullptr)
      .Method("DoFloatNumberTo", &TestExtensions::DoFloatNumberTo, nullptr, nullptr);
}

}  // namespace Halcyra
