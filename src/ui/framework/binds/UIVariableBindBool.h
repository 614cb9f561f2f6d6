#pragma once

#include <optional>
#include <vector>

#include "ui/framework/variables/UIVariableBind.h"

namespace Halcyra {

/// How a reference compares an Integer or Float variable with its number.
enum class CompareModeEnum {
  Less,        ///< True while the variable is below the number.
  LessEqual,   ///< True while it is at most the number.
  Equal,       ///< True while it equals the number; a Float within rounding.
  Great,       ///< True while it is above the number.
  GreatEqual,  ///< True while it is at least the number.
};

/// One variable's say in a boolean bind: a Boolean as it is, a number compared with a reference, perhaps inverted.
class VariableRef {
 public:
  static void Describe(Vell::TypeBuilder<VariableRef>& type);

  /// The name of the variable in the bind's table; empty or unknown counts as false.
  const std::string& VariableName() const { return variableName; }
  /// Set while bound.
  const std::shared_ptr<UIVariable>& Variable() const { return variable; }
  void SetVariable(std::shared_ptr<UIVariable> value) { variable = std::move(value); }

  /// False without a variable, and for a String or Asset variable (which logs), whatever `reverse` says.
  bool GetResult() const;

 private:
  bool Compare(float value) const;
  bool Compare(int value) const;

  std::string variableName;
  /// How a number is compared with the reference: the variable's value first, so `Less` is true while it is below.
  CompareModeEnum compareMode = CompareModeEnum::Equal;
  int referenceInt = 0;      ///< What an Integer variable is compared with.
  float referenceFloat = 0;  ///< What a Float variable is compared with; `Equal` allows for rounding.
  bool reverse = false;      ///< Whether the say is inverted; a missing variable stays false even so.
  std::shared_ptr<UIVariable> variable;
};

/// Turns variables of its table into one true or false, and shows that on a widget of its own object.
class UIVariableBindBool : public UIVariableBind {
 public:
  /// How the references' says are joined: `And` needs all true, `Or` any.
  enum class BooleanLogic {
    And,  ///< True while every reference is.
    Or,   ///< True while any reference is.
  };

  static void Describe(Vell::TypeBuilder<UIVariableBindBool>& type);

  void BindVariables() override;
  void UnbindVariables() override;

  /// `And` is true and `Or` false for no references; without an array it is false. Evaluation stops once it is known.
  bool GetResult() const;
  /// Shows the result.
  virtual void OnValueChanged() = 0;

 protected:
  UIVariableBindBool() = default;
  std::string LoggerName() const override { return "UIVariableBindBool"; }

 private:
  BooleanLogic booleanLogic = BooleanLogic::And;  ///< `And` is true while every reference is, `Or` while any is.
  /// The references joined; an empty entry has no say, and none at all makes the result false.
  std::optional<std::vector<std::optional<VariableRef>>> variables;
};

}  // namespace Halcyra
