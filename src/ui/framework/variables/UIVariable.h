#pragma once

#include <optional>
#include <string>

#include "assets/identity/AssetID.h"
#include "engine/base/Event.h"
#include "engine/reflect/Value.h"

namespace Halcyra {

/// The field of a variable that its binds read.
enum class UIVariableType {
  Boolean,  ///< A truth value.
  Integer,  ///< A whole number.
  Float,    ///< A number with a fraction.
  String,   ///< A text, which may be missing.
  Asset,    ///< The identity of an asset, such as a sprite to show.
};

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

  /// Stores a boolean and raises `OnValueChanged`, unless it is the same.
  void SetBoolean(bool value) { Write(booleanValue, value, OnValueChanged); }
  /// Stores an integer and raises `OnValueChanged`, unless it is the same.
  void SetInteger(int64_t value) { Write(integerValue, value, OnValueChanged); }
  /// Stores a number and raises `OnValueChanged`, unless it is the same.
  void SetFloat(float value) { Write(floatValue, value, OnValueChanged); }
  /// Stores a text, or none, and raises `OnValueChanged`, unless it is the same.
  void SetString(const Text& value) { Write(stringValue, value, OnValueChanged); }
  /// Stores an asset's identity and raises `OnValueChanged`, unless it is the same.
  void SetAsset(const AssetID& value) { Write(assetValue, value, OnValueChanged); }
  /// Stores the empty asset identity, as `SetAsset` does.
  void ResetAsset() { SetAsset(AssetID::Empty); }

  // These raise `OnValueInitialized`, on which binds show the value without any animation.
  /// Stores a boolean and raises `OnValueInitialized`, unless it is the same.
  void InitBoolean(bool value) { Write(booleanValue, value, OnValueInitialized); }
  /// Stores an integer and raises `OnValueInitialized`, unless it is the same.
  void InitInteger(int64_t value) { Write(integerValue, value, OnValueInitialized); }
  /// Stores a number and raises `OnValueInitialized`, unless it is the same.
  void InitFloat(float value) { Write(floatValue, value, OnValueInitialized); }
  /// Stores a text, or none, and raises `OnValueInitialized`, unless it is the same.
  void InitString(const Text& value) { Write(stringValue, value, OnValueInitialized); }

  /// Converts a boolean, a number or a text to the variable's type; throws for a text that does not parse.
  /// An asset variable ignores it.
  void SetValue(const Vell::Value& value) { Convert(value, OnValueChanged); }
  /// Converts as `SetValue` does, and raises `OnValueInitialized` instead.
  void InitValue(const Vell::Value& value) { Convert(value, OnValueInitialized); }

  /// Raises `OnValueChanged` whether or not anything changed.
  void TriggerValueChanged() const { OnValueChanged.Invoke(); }
  /// Raises `OnValueInitialized` whether or not anything changed.
  void TriggerValueInitialized() const { OnValueInitialized.Invoke(); }

  Vell::Event<> OnValueChanged;      ///< Raised after a new value is stored; binds animate to it.
  Vell::Event<> OnValueInitialized;  ///< Raised after a first value is stored; binds show it at once.

 private:
  template <class T>
  static void Write(T& field, const T& value, const Vell::Event<>& event) {
    if (field == value) return;
    field = value;
    event.Invoke();
  }

  void Convert(const Vell::Value& value, const Vell::Event<>& event);

  std::string name;                                       ///< The name that binds and scripts find it by.
  UIVariableType variableType = UIVariableType::Boolean;  ///< The field that its binds read.
  bool booleanValue = false;                              ///< The value of a boolean variable.
  int64_t integerValue = 0;                               ///< The value of an integer variable.
  float floatValue = 0;                                   ///< The value of a number variable.
  Text stringValue;                                       ///< The value of a text variable; none for a missing text.
  AssetID assetValue;                                     ///< The value of an asset variable.
};

}  // namespace Halcyra
