#pragma once

#include <optional>
#include <vector>

#include "ui/framework/variables/UIVariableBind.h"

namespace Vell::UI {
class Dropdown;
class Slider;
class Text;
}  // namespace Vell::UI

namespace Halcyra {

/// Shows variables in a text, through a composite format such as "{0}/{1}", or else the first one's value as it is.
class UIVariableBindText final : public UIVariableBind {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindText>& type);

  using Text = std::optional<std::string>;

  const Text& Format() const { return format; }
  /// A different format shows at once.
  void SetFormat(const Text& value);

  void BindVariables() override;
  void UnbindVariables() override;
  /// Renders the text. A format error is logged, and the text keeps what it had.
  void OnValueChanged();

 private:
  void OnCreate() override;
  Vell::UI::Text* Widget();

  /// A composite format such as "{0}/{1}" whose numbered places take the variables; nil or empty shows the first one's
  /// value.
  Text format;
  /// The names of the variables shown, in the order of the format's places; nil or empty binds none.
  std::optional<std::vector<std::string>> paramBinds;
  Vell::Ref<Vell::UI::Text> text;  ///< The text written; nil takes the one on the object.
  std::optional<std::vector<std::shared_ptr<UIVariable>>> paramVariables;
};

/// Moves a slider to a variable's value, at once or at `tweenSpeed` units a second.
class UIVariableBindSlider final : public UIVariableBind {
 public:
  /// Which way a moving slider goes to meet its target.
  enum class TweenType {
    IncreaseOnly,  ///< Rises, wrapping from the maximum to the minimum, until it meets the target.
    DecreaseOnly,  ///< Falls, wrapping from the minimum to the maximum.
    DoubleWay,     ///< Straight towards the target, up or down.
  };

  static void Describe(Vell::TypeBuilder<UIVariableBindSlider>& type);

  float TweenSpeed() const { return tweenSpeed; }
  void SetTweenSpeed(float value) { tweenSpeed = value; }

  void BindVariables() override;
  void UnbindVariables() override;
  /// Jumps to the value.
  void OnValueInitialized();
  /// Moves towards the value.
  void OnValueChanged();

  float tweenSpeed = 0;  ///< Units a second; 0 or less jumps.
  /// Which way the slider moves to a new value; `DoubleWay` goes straight to it.
  TweenType tweenType = TweenType::IncreaseOnly;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Vell::UI::Slider* Widget();

  std::string valueBind;               ///< The name of the Float variable that the slider shows.
  Vell::Ref<Vell::UI::Slider> slider;  ///< The slider moved; nil takes the one on the object.
  std::shared_ptr<UIVariable> valueVariable;
  float targetValue = 0;
  bool playingTween = false;
};

/// Chooses a dropdown's option by an Integer variable.
class UIVariableBindDrapdown final : public UIVariableBind {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindDrapdown>& type);

  void BindVariables() override;
  void UnbindVariables() override;
  void OnValueChanged();

 private:
  void OnCreate() override;

  std::string valueBind;                   ///< The name of the Integer variable that holds the option's index, from 0.
  Vell::Ref<Vell::UI::Dropdown> dropdown;  ///< The dropdown chosen on; nil takes the one on the object.
  std::shared_ptr<UIVariable> valueVariable;
};

/// Keeps an Asset variable bound, for scripts that read it through the bind; it shows nothing.
class UIVariableBindAttach final : public UIVariableBind {
 public:
  static void Describe(Vell::TypeBuilder<UIVariableBindAttach>& type);

  void BindVariables() override;
  void UnbindVariables() override;
  void OnAssetChanged() {}

 private:
  std::string assetBind;  ///< The name of the Asset variable kept bound.
  std::shared_ptr<UIVariable> assetVariable;
};

}  // namespace Halcyra
