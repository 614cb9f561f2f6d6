/*
 * Pushes the values of bound variables into a text, a slider or a dropdown, and holds one asset
 * variable that it does not show. BindVariables gets each variable from Follow, together with a
 * callback into the bind's own handler; UnbindVariables runs the base class first and then drops
 * the shared pointers. The handlers do nothing while the widget or the variable is missing, so
 * they may run before binding and after unbinding. The slider alone spreads a change over frames:
 * the change only sets a target, and OnUpdate moves towards it.
 */
#include "ui/framework/binds/ValueBinds.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A variable's value as the formatter takes it; nothing for an empty slot or an absent text.
FormatArgument ArgumentOf(const UIVariable* variable) {
  if (!variable) return {};
  switch (variable->Type()) {
    case UIVariableType::Boolean:
      return variable->GetBoolean();
    case UIVariableType::Integer:
      return variable->ValueObject().AsInteger();
    case UIVariableType::Float:
      return variable->GetFloat();
    case UIVariableType::String:
      return variable->GetString() ? FormatArgument(*variable->GetString()) : FormatArgument();
    case UIVariableType::Asset:
      return variable->GetAsset().ToString();
  }
  return {};
}

/// The widget field, filled from the bind's own object while it is empty.
template <class Widget>
Widget* Own(const Component& bind, Ref<Widget>& field) {
  // The lookup is repeated on each call while the field is empty, so a widget that turns up late
  // is still found.
  if (!field) field = bind.GetComponent<Widget>();
  return field ? field.Get() : nullptr;
}

}  // namespace

// Text.

void UIVariableBindText::OnCreate() {
  UIVariableBind::OnCreate();
  text = GetComponent<UI::Text>();
}

UI::Text* UIVariableBindText::Widget() { return Own(*this, text); }

void UIVariableBindText::SetFormat(const Text& value) {
  // Nil and an empty string compare as different here, though both show the first variable's plain
  // value.
  if (value == format) return;
  format = value;
  OnValueChanged();
}

void UIVariableBindText::BindVariables() {
  if (!paramBinds || paramBinds->empty()) return;
  // The list gets its full size before the first Follow, so a callback that runs during the loop
  // finds null slots, which count as empty arguments, rather than a list that is too short.
  paramVariables.emplace(paramBinds->size());
  for (size_t i = 0; i < paramBinds->size(); ++i) {
    (*paramVariables)[i] = Follow((*paramBinds)[i], [this] { OnValueChanged(); });
  }
  OnValueChanged();
}

void UIVariableBindText::UnbindVariables() {
  UIVariableBind::UnbindVariables();
  // Back to nil, which stops OnValueChanged from rendering until the next bind.
  paramVariables.reset();
}

void UIVariableBindText::OnValueChanged() {
  UI::Text* shown = Widget();
  if (!shown || !paramBinds || !paramVariables) return;
  if (format && !format->empty()) {
    std::vector<FormatArgument> arguments;
    for (size_t i = 0; i < paramBinds->size(); ++i) {
      // Argument i has to stay in step with place {i}, so a missing variable is passed as an empty
      // argument instead of being skipped. With the format "{0}/{1}" and the values 3 and 10 the
      // text becomes "3/10". The size check covers names added to paramBinds after binding.
      arguments.push_back(ArgumentOf(i < paramVariables->size() ? (*paramVariables)[i].get() : nullptr));
    }
    try {
      shown->SetText(FormatList(*format, arguments));
    } catch (const Error& error) {
      Log::Error("{} ({})", error.what(), Name());
    }
    return;
  }
  if (paramVariables->empty() || !paramVariables->front()) return;
  // Without a format only the first variable counts, and a nil value leaves the text as it was.
  const Value value = paramVariables->front()->ValueObject();
  if (!value.IsNil()) shown->SetText(ArgumentOf(paramVariables->front().get()).ToString());
}

// Slider.

void UIVariableBindSlider::OnCreate() {
  UIVariableBind::OnCreate();
  slider = GetComponent<UI::Slider>();
}

UI::Slider* UIVariableBindSlider::Widget() { return Own(*this, slider); }

void UIVariableBindSlider::BindVariables() {
  valueVariable = Follow(
      valueBind, [this] { OnValueChanged(); }, [this] { OnValueInitialized(); });
  // The value held at binding time is shown by a jump, so the slider does not travel from its old
  // position when it is first bound.
  if (valueVariable) OnValueInitialized();
}

void UIVariableBindSlider::UnbindVariables() {
  UIVariableBind::UnbindVariables();
  valueVariable = nullptr;
}

void UIVariableBindSlider::OnValueInitialized() {
  UI::Slider* shown = Widget();
  if (!shown || !valueVariable) return;
  targetValue = valueVariable->GetFloat();
  shown->SetValue(targetValue);
  // A jump also ends a move that is under way; otherwise OnUpdate would carry on with it.
  playingTween = false;
}

void UIVariableBindSlider::OnValueChanged() {
  UI::Slider* shown = Widget();
  if (!shown || !valueVariable) return;
  targetValue = valueVariable->GetFloat();
  playingTween = tweenSpeed > 0;
  if (!playingTween) shown->SetValue(targetValue);
}

void UIVariableBindSlider::OnUpdate() {
  UI::Slider* shown = Widget();
  // The speed is tested again because it can be changed during a move. At 0 the slider stops where
  // it is, and it goes on once the speed is positive again.
  if (!playingTween || tweenSpeed <= 0 || !shown) return;
  const float value = shown->GetValue();
  // A target outside the range would never be met, and the value would wrap for ever.
  const float target = std::clamp(targetValue, std::min(shown->MinValue(), shown->MaxValue()),
                                  std::max(shown->MinValue(), shown->MaxValue()));
  if (Math::Approximately(value, target)) return;

  // A speed of 2 units a second and a frame of 0.05 seconds give a step of 0.1.
  const float step = tweenSpeed * Time::DeltaTime();
  const auto approach = [&] {
    // A step longer than the way left lands exactly on the target, so the slider cannot swing back
    // and forth around it.
    if (step > std::abs(target - value)) {
      shown->SetValue(target);
      playingTween = false;
    } else {
      shown->SetValue(value + (target > value ? step : -step));
    }
  };
  switch (tweenType) {
    case TweenType::DoubleWay:
      return approach();
    case TweenType::IncreaseOnly:
      if (target > value) return approach();
      // The target lies below, so the value climbs to the maximum, restarts at the minimum and
      // then approaches from there. In a range of 0 to 1 with value 0.95, target 0.2 and step 0.1,
      // 1.05 passes the maximum and the slider goes to 0, then climbs to 0.2. What is left of the
      // step at the wrap is dropped.
      return shown->SetValue(value + step >= shown->MaxValue() ? shown->MinValue() : value + step);
    case TweenType::DecreaseOnly:
      if (target < value) return approach();
      // The mirror case: value 0.05, target 0.8 and step 0.1 reach -0.05, so the slider goes to 1
      // and then falls to 0.8.
      return shown->SetValue(value - step <= shown->MinValue() ? shown->MaxValue() : value - step);
  }
}

// Dropdown.

void UIVariableBindDrapdown::OnCreate() {
  UIVariableBind::OnCreate();
  dropdown = GetComponent<UI::Dropdown>();
}

void UIVariableBindDrapdown::BindVariables() {
  valueVariable = Follow(valueBind, [this] { OnValueChanged(); });
  if (valueVariable) OnValueChanged();
}

void UIVariableBindDrapdown::UnbindVariables() {
  UIVariableBind::UnbindVariables();
  valueVariable = nullptr;
}

void UIVariableBindDrapdown::OnValueChanged() {
  UI::Dropdown* shown = Own(*this, dropdown);
  if (shown && valueVariable) shown->SetValue(valueVariable->GetInteger());
}

// Attach.

void UIVariableBindAttach::BindVariables() {
  // The callback does nothing; what matters is the pointer, held until UnbindVariables.
  assetVariable = Follow(assetBind, [this] { OnAssetChanged(); });
}

void UIVariableBindAttach::UnbindVariables() {
  UIVariableBind::UnbindVariables();
  assetVariable = nullptr;
}

// The field reaches the member directly, while the property goes through SetFormat and so renders
// the text again.
void UIVariableBindText::Describe(TypeBuilder<UIVariableBindText>& type) {
  type.Field("format", &UIVariableBindText::format)
      .Field("paramBinds", &UIVariableBindText::paramBinds)
      .Field("text", &UIVariableBindText::text)
      .Property("Format", &UIVariableBindText::Format, &UIVariableBindText::SetFormat);
}

void UIVariableBindSlider::Describe(TypeBuilder<UIVariableBindSlider>& type) {
  type.Field("valueBind", &UIVariableBindSlider::valueBind)
      .PublicField("tweenSpeed", &UIVariableBindSlider::tweenSpeed)
      .PublicField("tweenType", &UIVariableBindSlider::tweenType)
      .Field("slider", &UIVariableBindSlider::slider)
      .Property("TweenSpeed", &UIVariableBindSlider::TweenSpeed, &UIVariableBindSlider::SetTweenSpeed);
}

void UIVariableBindDrapdown::Describe(TypeBuilder<UIVariableBindDrapdown>& type) {
  type.Field("valueBind", &UIVariableBindDrapdown::valueBind).Field("dropdown", &UIVariableBindDrapdown::dropdown);
}

void UIVariableBindAttach::Describe(TypeBuilder<UIVariableBindAttach>& type) {
  type.Field("assetBind", &UIVariableBindAttach::assetBind);
}

}  // namespace Halcyra
