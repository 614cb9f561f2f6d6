#pragma once

#include <cstdint>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/tween/Tween.h"

namespace Vell::UI {
class CanvasGroup;
class ScrollView;
class Shadow;
class Slider;
class Text;
}  // namespace Vell::UI

// Tweens of a widget's value that the scripts call on the widget. Each returns the running tween, for ease, delay,
// loops or a kill. None has the widget as its target: once the widget is gone the updates leave it alone, and the
// callbacks still run. `complete` and `onUpdate` may be missing.

namespace Halcyra {

namespace CanvasGroupExtensions {

/// The group's alpha from `initial` to `to` over `duration` seconds.
Vell::TweenHandle DoAlpha(Vell::UI::CanvasGroup& group, float initial, float to, float duration);

}  // namespace CanvasGroupExtensions

namespace ScrollRectExtensions {

/// The vertical normalised position from `from` to `to`; at the end it is exactly `to`, then `complete` runs.
Vell::TweenHandle DoVerticalPosition(Vell::UI::ScrollView& scroll, float from, float to, float duration,
                                     const Vell::Action& complete);
/// The horizontal normalised position from `from` to `to`; at the end it is exactly `to`, then `complete` runs.
Vell::TweenHandle DoHorizontalPosition(Vell::UI::ScrollView& scroll, float from, float to, float duration,
                                       const Vell::Action& complete);

}  // namespace ScrollRectExtensions

namespace ShadowExtensions {

/// The shadow's offset from `from` to `to` over `duration` seconds, then `complete` runs.
Vell::TweenHandle DoEffectDistance(Vell::UI::Shadow& shadow, Vell::Vector2 from, Vell::Vector2 to, float duration,
                                   const Vell::Action& complete);
/// The shadow's colour from `from` to `to` over `duration` seconds, then `complete` runs.
Vell::TweenHandle DoEffectColor(Vell::UI::Shadow& shadow, Vell::Color from, Vell::Color to, float duration,
                                const Vell::Action& complete);

}  // namespace ShadowExtensions

namespace SliderExtensions {

/// The slider's value to `to` at an even pace, from `from`, or with `fromNow` from the value it has now.
Vell::TweenHandle DoValueLiner(Vell::UI::Slider& slider, float from, float to, float duration,
                               const Vell::Action& complete, bool fromNow);

}  // namespace SliderExtensions

/// Extensions of the text widget.
namespace TestExtensions {

/// Counts the text from `from` to `to` in whole numbers.
Vell::TweenHandle DoNumberTo(Vell::UI::Text& text, int32_t from, int32_t to, float duration,
                             const Vell::Action& complete);
/// Hands each value from `from` to `to` to `onUpdate`; the text itself is left alone.
Vell::TweenHandle DoFloatNumberTo(Vell::UI::Text& text, float from, float to, float duration,
                                  const Vell::Action& complete, const Vell::Callback<void(float)>& onUpdate);

}  // namespace TestExtensions

/// Gives the scripts the tween members above on the widgets.
void RegisterTweenExtensions();

}  // namespace Halcyra
