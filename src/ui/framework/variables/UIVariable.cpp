/*
 * Converts loosely typed values, such as those from Lua, to the one type a variable holds. Convert
 * picks the target by variableType, runs the value through the matching helper and hands the
 * result to Write together with the caller's event; ValueObject goes the other way and wraps the
 * current field. The helpers for booleans, integers and floats try a boolean first, then a string,
 * and take what remains as a number.
 */
#include "ui/framework/variables/UIVariable.h"

#include <cmath>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

template <class T>
T Parsed(std::optional<T> parsed, const std::string& text) {
  // Tests the optional, not its content, so a parsed 0 or false is a result and not a failure.
  if (!parsed) throw Error("The text \"{}\" is not in the form of the variable's type", text);
  return *parsed;
}

/// Lua has one kind of number: a whole one counts as an integer.
bool IsWhole(const Value& number) {
  // Get yields a pointer, so a stored integer 0 counts as whole too. Among other numbers 3.0
  // passes and 3.5 does not. The bound of 2 to the 63rd keeps out infinity and values too large
  // for an int64_t, and NaN fails because it never equals itself.
  return number.Get<int64_t>() ||
         (number.AsNumber() == std::trunc(number.AsNumber()) && std::abs(number.AsNumber()) < 0x1p63);
}

bool ToBoolean(const Value& value) {
  if (const auto* flag = value.Get<bool>()) return *flag;
  if (const auto* text = value.Get<std::string>()) return Parsed(Strings::ParseBool(*text), *text);
  // Numbers close to 0 are false, so 0.5 gives true while a tiny rounding remainder gives false.
  return !Math::Approximately(static_cast<float>(value.AsNumber()), 0);
}

int64_t ToInteger(const Value& value) {
  if (const auto* flag = value.Get<bool>()) return *flag ? 1 : 0;
  if (const auto* text = value.Get<std::string>()) return Parsed(Strings::ParseInt64(*text), *text);
  // Whole numbers skip the detour through a double, which could not hold a large integer such as
  // 9007199254740993 exactly.
  return IsWhole(value) ? value.AsInteger() : Math::ToInt<int64_t>(value.AsNumber());
}

float ToFloat(const Value& value) {
  if (const auto* flag = value.Get<bool>()) return *flag ? 1 : 0;
  if (const auto* text = value.Get<std::string>()) return Parsed(Strings::ParseFloat(*text), *text);
  return static_cast<float>(value.AsNumber());
}

UIVariable::Text ToText(const Value& value) {
  // Nil becomes an absent string rather than an empty one, and ValueObject turns it back into nil.
  if (value.IsNil()) return std::nullopt;
  if (value.Get<bool>() || value.Get<std::string>()) return value.ToString();
  // A whole number is written without a fraction, so 3.0 becomes "3"; others are narrowed to float
  // before they are formatted.
  return IsWhole(value) ? std::to_string(value.AsInteger()) : Strings::FromNumber(ToFloat(value));
}

}  // namespace

Value UIVariable::ValueObject() const {
  switch (variableType) {
    case UIVariableType::Boolean:
      return booleanValue;
    case UIVariableType::Integer:
      return integerValue;
    case UIVariableType::Float:
      return floatValue;
    case UIVariableType::String:
      return stringValue ? Value(*stringValue) : Value();
    case UIVariableType::Asset:
      return Value::Copy(assetValue);
  }
  // Reached only when the type holds a number that is none of the enumerators; the result is then
  // nil.
  return {};
}

// The conversion runs before Write is entered, so a text that cannot be parsed throws while the
// field still has its old value and the event has not been passed on.
void UIVariable::Convert(const Value& value, const Event<>& event) {
  switch (variableType) {
    case UIVariableType::Boolean:
      return Write(booleanValue, ToBoolean(value), event);
    case UIVariableType::Integer:
      return Write(integerValue, ToInteger(value), event);
    case UIVariableType::Float:
      return Write(floatValue, ToFloat(value), event);
    case UIVariableType::String:
      return Write(stringValue, ToText(value), event);
    case UIVariableType::Asset:
      // A value is ignored for an asset variable: nothing is written and the event is not used.
      return;
  }
}

// SetAsset is registered twice under one name. The second form takes the bundle and the asset as
// two texts and joins them into the single argument of the first.
void UIVariable::Describe(TypeBuilder<UIVariable>& type) {
  type.Unnamed()
      .Field("name", &UIVariable::name)
      .Field("type", &UIVariable::variableType)
      .Field("booleanValue", &UIVariable::booleanValue)
      .Field("integerValue", &UIVariable::integerValue)
      .Field("floatValue", &UIVariable::floatValue)
      .Field("stringValue", &UIVariable::stringValue)
      .Field("assetValue", &UIVariable::assetValue)
      .Property("Name", &UIVariable::Name)
      .Property("Type", &UIVariable::Type)
      .Property("ValueObject", &UIVariable::ValueObject)
      .Property("OnValueChanged", &UIVariable::OnValueChanged)
      .Property("OnValueInitialized", &UIVariable::OnValueInitialized)
      .Method("GetBoolean", &UIVariable::GetBoolean)
      .Method("GetInteger", &UIVariable::GetInteger)
      .Method("GetFloat", &UIVariable::GetFloat)
      .Method("GetString", &UIVariable::GetString)
      .Method("GetAsset", &UIVariable::GetAsset)
      .Method("SetBoolean", &UIVariable::SetBoolean)
      .Method("SetInteger", &UIVariable::SetInteger)
      .Method("SetFloat", &UIVariable::SetFloat)
      .Method("SetString", &UIVariable::SetString)
      .Method("SetAsset", &UIVariable::SetAsset)
      .Method("SetAsset",
              [](UIVariable& self, const Text& bundle, const Text& asset) {
                self.SetAsset({bundle, asset});
              })
      .Method("ResetAsset", &UIVariable::ResetAsset)
      .Method("InitBoolean", &UIVariable::InitBoolean)
      .Method("InitInteger", &UIVariable::InitInteger)
      .Method("InitFloat", &UIVariable::InitFloat)
      .Method("InitString", &UIVariable::InitString)
      .Method("SetValue", &UIVariable::SetValue)
      .Method("InitValue", &UIVariable::InitValue)
      .Method("TriggerValueChanged", &UIVariable::TriggerValueChanged)
      .Method("TriggerValueInitialized", &UIVariable::TriggerValueInitialized);
}

}  // namespace Halcyra
