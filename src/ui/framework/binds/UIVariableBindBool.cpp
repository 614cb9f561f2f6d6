/*
 * Reduces a set of variables to one boolean and tells the derived bind when to show it.
 * `BindVariables` gives each reference its followed variable and then calls `OnValueChanged`, as
 * does each later change; the derived handler asks `GetResult`, which questions the references
 * anew, since no result is stored. After unbinding, the references hold no variable and count as
 * false.
 */
#include "ui/framework/binds/UIVariableBindBool.h"

#include <cfloat>
#include <cmath>

#include "core/logging/LogSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

bool ApproximatelyEqual(float a, float b) {
  // The tolerance is a millionth of the larger magnitude: 1000 and 1000.0005 are equal (0.0005
  // against 0.001), 0 and 0.0001 are not. The tiny floor lets 0 equal 0, which the strict `<`
  // would otherwise refuse.
  return std::abs(b - a) < std::max(0.000001F * std::max(std::abs(a), std::abs(b)), FLT_TRUE_MIN * 8);
}

std::string_view NameOf(UIVariableType type) {
  // Indexed by the enumerator's number, so the order must follow `UIVariableType`, and a new type
  // needs its name here.
  static constexpr std::string_view names[] = {"Boolean", "Integer", "Float", "String", "Asset"};
  return names[static_cast<int>(type)];
}

}  // namespace

bool VariableRef::Compare(int value) const {
  switch (compareMode) {
    case CompareModeEnum::Less:
      return value < referenceInt;
    case CompareModeEnum::LessEqual:
      return value <= referenceInt;
    case CompareModeEnum::Equal:
      return value == referenceInt;
    case CompareModeEnum::Great:
      return value > referenceInt;
    case CompareModeEnum::GreatEqual:
      return value >= referenceInt;
  }
  return false;
}

bool VariableRef::Compare(float value) const {
  switch (compareMode) {
    case CompareModeEnum::Less:
      return value < referenceFloat;
    case CompareModeEnum::LessEqual:
      return value <= referenceFloat;
    case CompareModeEnum::Equal:
      // Only this mode has a tolerance; the others compare exactly, so a value a hair above the
      // reference satisfies both `Equal` and `Great`.
      return ApproximatelyEqual(value, referenceFloat);
    case CompareModeEnum::Great:
      return value > referenceFloat;
    case CompareModeEnum::GreatEqual:
      return value >= referenceFloat;
  }
  return false;
}

bool VariableRef::GetResult() const {
  if (!variable) return false;
  switch (variable->Type()) {
    case UIVariableType::Boolean:
      // `!=` inverts when `reverse` is set: an Integer 5 under `Great` 3 compares true, and true
      // != true gives false.
      return variable->GetBoolean() != reverse;
    case UIVariableType::Integer:
      return Compare(variable->GetInteger()) != reverse;
    case UIVariableType::Float:
      return Compare(variable->GetFloat()) != reverse;
    case UIVariableType::String:
    case UIVariableType::Asset:
      break;
  }
  LogSystem::GetLogger("VariableRef")
      .LogError("Variable {0} type is {1}, does not support this variable type.", variable->Name(),
                NameOf(variable->Type()));
  return false;
}

void UIVariableBindBool::BindVariables() {
  if (variables) {
    for (std::optional<VariableRef>& reference : *variables) {
      if (!reference) continue;
      reference->SetVariable(Follow(reference->VariableName(), [this] { OnValueChanged(); }));
    }
  }
  // Runs after the loop, so that the result is not judged on half-bound references, and also
  // without an array, so that the widget still shows false.
  OnValueChanged();
}

void UIVariableBindBool::UnbindVariables() {
  // `OnValueChanged` is not called here, so the widget keeps what it last showed.
  UIVariableBind::UnbindVariables();
  if (!variables) return;
  for (std::optional<VariableRef>& reference : *variables) {
    if (reference) reference->SetVariable(nullptr);
  }
}

bool UIVariableBindBool::GetResult() const {
  if (!variables) return false;
  const bool all = booleanLogic == BooleanLogic::And;
  for (const std::optional<VariableRef>& reference : *variables) {
    // `all` is the value that cannot decide alone. Under `And` it is true, so the first false
    // reference returns false; under `Or` it is false, so the first true one returns true. Empty
    // entries are passed over, and if nothing decides, `all` itself is the answer.
    if (reference && reference->GetResult() != all) return !all;
  }
  return all;
}

void VariableRef::Describe(TypeBuilder<VariableRef>& type) {
  // The variable is exposed through its getter only, as binding sets it.
  type.Unnamed()
      .Field("variableName", &VariableRef::variableName)
      .Field("compareMode", &VariableRef::compareMode)
      .Field("referenceInt", &VariableRef::referenceInt)
      .Field("referenceFloat", &VariableRef::referenceFloat)
      .Field("reverse", &VariableRef::reverse)
      .Property("VariableName", &VariableRef::VariableName)
      .Property("Variable", &VariableRef::Variable)
      .Method("GetResult", &VariableRef::GetResult);
}

void UIVariableBindBool::Describe(TypeBuilder<UIVariableBindBool>& type) {
  type.Unnamed()
      .Field("booleanLogic", &UIVariableBindBool::booleanLogic)
      .Field("variables", &UIVariableBindBool::variables)
      .Method("GetResult", &UIVariableBindBool::GetResult);
}

}  // namespace Halcyra
