#pragma once

#include <optional>
#include <string>

#include "assets/identity/AssetID.h"
#include "engine/base/Event.h"
#include "engine/reflect/Value.h"

namespace Halcyra {

enum class UIVariableType { Boolean, Integer, Float, String, Asset };

/// A named value that scripts write and binds show. It has a field for each type; `Type` says which the binds read.
/// A writer stores the value and then raises its event, and does neither when the value is the same.
class UIVariable {
 public:
  static void Describe(Vell::TypeBuilder<UIVariable>& type);

  using Text = std::optional<std::string>;

  const std::string& Name() const { return name; }
  UIVariableType Type() const { return variableType; }
  /// The field that the type selects.
  Vell::Value ValueObject() const;

  bool GetBoolean() const { return booleanValue; }
  /// The low 32 bits.
  int GetInteger() const { return static_cast<int>(integerValue); }
  float GetFloat() const { return floatValue; }
  const Text& GetString() const { return stringValue; }
  const AssetID& GetAsset() const { return assetValue; }

  void SetBoolean(bool value) { Write(booleanValue, value, OnValueChanged); }
  void SetInteger(int64_t value) { Write(integerValue, value, OnValueChanged); }
  void SetFloat(float value) { Write(floatValue, value, OnValueChanged); }
  void SetString(const Text& value) { Write(stringValue, value, OnValueChanged); }
  void SetAsset(const AssetID& value) { Write(assetValue, value, OnValueChanged); }
  void ResetAsset() { SetAsset(AssetID::Empty); }

  // These raise `OnValueInitialized`, on which binds show the value without any animation.
  void InitBoolean(bool value) { Write(booleanValue, value, OnValueInitialized); }
  void InitInteger(int64_t value) { Write(integerValue, value, OnValueInitialized); }
  void InitFloat(float value) { Write(floatValue, value, OnValueInitialized); }
  void InitString(const Text& value) { Write(stringValue, value, OnValueInitialized); }

  /// Converts a boolean, a number or a text to the variable's type; throws for a text that does not parse.
  /// An asset variable ignores it.
  void SetValue(const Vell::Value& value) { Convert(value, OnValueChanged); }
  void InitValue(const Vell::Value& value) { Convert(value, OnValueInitialized); }

  void TriggerValueChanged() const { OnValueChanged.Invoke(); }
  void TriggerValueInitialized() const { OnValueInitialized.Invoke(); }

  Vell::Event<> OnValueChanged;
  Vell::Event<> OnValueInitialized;

 private:
  template <class T>
  static void Write(T& field, const T& value, const Vell::Event<>& event) {
    if (field == value) return;
    field = value;
    event.Invoke();
  }

  void Convert(const Vell::Value& value, const Vell::Event<>& event);

  std::string name;
  UIVariableType variableType = UIVariableType::Boolean;
  bool booleanValue = false;
  int64_t integerValue = 0;
  float floatValue = 0;
  Text stringValue;
  AssetID assetValue;
};

}  // namespace Halcyra
