#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/Stored.h"

namespace Halcyra {

/// One value of an effect's settings, and whether it takes part in blending.
/// Settings hold their parameters by shared pointer, so a script that replaces one leaves the old one where the
/// settings' parameter list holds it.
class KyrnParameterOverride {
 public:
  static void Describe(Vell::TypeBuilder<KyrnParameterOverride>& type);

  virtual ~KyrnParameterOverride() = default;

  /// Sets the value between two parameters of this one's own class; t is not clamped.
  virtual void Interp(const KyrnParameterOverride& from, const KyrnParameterOverride& to, float t) = 0;
  /// A 32-bit digest of the override state and the value.
  virtual int32_t GetHash() const = 0;
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Copies the value of a parameter of this one's own class; the override state stays.
  virtual void SetValue(const KyrnParameterOverride& parameter) = 0;
  /// A copy that shares nothing with this one.
  virtual std::shared_ptr<KyrnParameterOverride> Copy() const = 0;

  /// Reads a parameter of this one's class from JSON: a bare value, which turns the override on, or an object with
  /// "overrideState" and "value".
  virtual void Load(const Vell::Json& json, Vell::LoadContext& context) = 0;

  /// The value, read as that of a `KyrnParameterOverrideOf<T>`; the caller knows the class.
  template <class T>
  const T& GetValue() const;

  bool overrideState = false;  ///< Whether this value takes part in blending.

 protected:
  KyrnParameterOverride() = default;
  explicit KyrnParameterOverride(bool overrideState) : overrideState(overrideState) {}
  KyrnParameterOverride(const KyrnParameterOverride&) = default;
  KyrnParameterOverride& operator=(const KyrnParameterOverride&) = default;
};

/// The digest of a value as parameters take it: a float by its bits (both zeros alike, every NaN as infinity),
/// a vector or colour by its components, an object by its instance id (0 for none).
class KyrnSpline;

namespace KyrnParameterHash {
int32_t Of(bool value);
int32_t Of(int32_t value);
int32_t Of(float value);
int32_t Of(const Vell::Vector4& value);
int32_t Of(const Vell::Color& value);
int32_t Of(const Vell::Ref<Vell::Texture>& value);
int32_t Of(const std::shared_ptr<KyrnSpline>& value);
template <class Enum>
requires std::is_enum_v<Enum> int32_t Of(Enum value) { return static_cast<int32_t>(value); }
/// (17 x 23 + override) x 23 + value, wrapping.
int32_t Combine(bool overrideState, int32_t valueHash);
}  // namespace KyrnParameterHash

/// A parameter of a value type `T`. Its own interpolation is a step: `to` for any t above 0.
template <class T>
class KyrnParameterOverrideOf : public KyrnParameterOverride {
 public:
  static void Describe(Vell::TypeBuilder<KyrnParameterOverrideOf>& type);

  /// The type's zero value, taking no part in blending.
  KyrnParameterOverrideOf() = default;
  /// That value, taking part in blending when `overrideState` is true.
  explicit KyrnParameterOverrideOf(T value, bool overrideState = false)
      : KyrnParameterOverride(overrideState), value(std::move(value)) {}

  /// Turns the override on, with this value.
  void Override(T x) {
    overrideState = true;
    value = std::move(x);
  }

  void Interp(const KyrnParameterOverride& from, const KyrnParameterOverride& to, float t) final {
    InterpValues(from.GetValue<T>(), to.GetValue<T>(), t);
  }
  /// The value between two values of the type; this one switches at t above 0.
  virtual void InterpValues(const T& from, const T& to, float t) { value = t > 0 ? to : from; }

  void SetValue(const KyrnParameterOverride& parameter) override { value = parameter.GetValue<T>(); }
  int32_t GetHash() const override { return KyrnParameterHash::Combine(overrideState, ValueHash()); }
  std::shared_ptr<KyrnParameterOverride> Copy() const override {
    return std::make_shared<KyrnParameterOverrideOf>(*this);
  }
  void Load(const Vell::Json& json, Vell::LoadContext& context) override {
    const bool whole = json.IsObject() && (json.Find("value") || json.Find("overrideState"));
    if (!whole) {
      LoadValue(json, context);
      overrideState = true;
      return;
    }
    if (const Vell::Json* state = json.Find("overrideState")) overrideState = state->AsBool();
    if (const Vell::Json* stored = json.Find("value")) LoadValue(*stored, context);
  }

  operator const T&() const { return value; }

  T value{};  ///< What the parameter holds; blending takes it while `overrideState` is on.

 protected:
  virtual int32_t ValueHash() const { return KyrnParameterHash::Of(value); }
  virtual void LoadValue(const Vell::Json& json, Vell::LoadContext& context) {
    Vell::Stored<T>::Load(value, json, context);
  }
};

template <class T>
const T& KyrnParameterOverride::GetValue() const {
  return static_cast<const KyrnParameterOverrideOf<T>&>(*this).value;
}

/// The parameter class that copies itself as its own class.
template <class Self, class T>
class KyrnParameterOf : public KyrnParameterOverrideOf<T> {
 public:
  using KyrnParameterOverrideOf<T>::KyrnParameterOverrideOf;
  std::shared_ptr<KyrnParameterOverride> Copy() const override {
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }
};

/// A number that blends linearly.
class KyrnFloatParameter final : public KyrnParameterOf<KyrnFloatParameter, float> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnFloatParameter>& type);
  using KyrnParameterOf::KyrnParameterOf;
  void InterpValues(const float& from, const float& to, float t) override { value = from + (to - from) * t; }
};

/// A whole number that blends linearly and truncates toward zero.
class KyrnIntParameter final : public KyrnParameterOf<KyrnIntParameter, int32_t> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnIntParameter>& type);
  using KyrnParameterOf::KyrnParameterOf;
  void InterpValues(const int32_t& from, const int32_t& to, float t) override;
};

/// A switch; blending turns it to the other value as soon as t is above 0.
class KyrnBoolParameter final : public KyrnParameterOf<KyrnBoolParameter, bool> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnBoolParameter>& type);
  using KyrnParameterOf::KyrnParameterOf;
};

/// A colour that blends component by component.
class KyrnColorParameter final : public KyrnParameterOf<KyrnColorParameter, Vell::Color> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnColorParameter>& type);
  using KyrnParameterOf::KyrnParameterOf;
  void InterpValues(const Vell::Color& from, const Vell::Color& to, float t) override;
  operator Vell::Vector4() const { return {value.r, value.g, value.b, value.a}; }
};

/// Four numbers that blend component by component.
class KyrnVector4Parameter final : public KyrnParameterOf<KyrnVector4Parameter, Vell::Vector4> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnVector4Parameter>& type);
  using KyrnParameterOf::KyrnParameterOf;
  void InterpValues(const Vell::Vector4& from, const Vell::Vector4& to, float t) override;
  operator Vell::Vector2() const { return value.XY(); }
  operator Vell::Vector3() const { return value.XYZ(); }
};

/// What a texture parameter stands for while it has no texture; blending does not consult it.
enum class TextureParameterDefault {
  None = 0,         ///< Nothing.
  Black = 1,        ///< Opaque black.
  White = 2,        ///< Opaque white.
  Transparent = 3,  ///< Clear black.
  Lut2D = 4,        ///< A strip lookup that changes nothing.
};

/// A texture; blending takes the other texture as soon as t is above 0, and an empty one stands for its
/// `defaultState`.
class KyrnTextureParameter final : public KyrnParameterOf<KyrnTextureParameter, Vell::Ref<Vell::Texture>> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnTextureParameter>& type);
  using KyrnParameterOf::KyrnParameterOf;
  TextureParameterDefault defaultState = TextureParameterDefault::Black;  ///< What stands in while it has no texture.
};

/// A parameter of an enumeration; it switches like a step.
template <class Enum>
class KyrnEnumParameter final : public KyrnParameterOf<KyrnEnumParameter<Enum>, Enum> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnEnumParameter>& /*type*/) {}
  using KyrnParameterOf<KyrnEnumParameter<Enum>, Enum>::KyrnParameterOf;
};

/// A curve over 0 to 1, sampled 128 times at most once per rendered frame.
class KyrnSpline {
 public:
  static void Describe(Vell::TypeBuilder<KyrnSpline>& type);

  static constexpr int k_Precision = 128;
  static constexpr float k_Step = 1.0F / k_Precision;

  KyrnSpline() = default;
  KyrnSpline(Vell::AnimationCurve curve, float zeroValue, bool loop, Vell::Vector2 bounds);

  /// Samples the curve anew unless that was done for this frame already.
  void Cache(int frame);
  /// A curve without keys gives the zero value; a looping one is read on its wrapped copy.
  float Evaluate(float t) const;
  int32_t GetHashCode() const;
  /// Takes the other's curve, flags, samples and frame; this object stays this one's own.
  void CopyFrom(const KyrnSpline& other) { *this = other; }

  Vell::AnimationCurve curve;  ///< The keys, over 0 to 1.
  float m_ZeroValue = 0;       ///< What the curve gives where it has no keys.
  bool m_Loop = false;         ///< Wraps the curve so that its ends meet, as hue does.
  float m_Range = 1;           ///< The length of the bounds.
  std::optional<Vell::AnimationCurve> m_InternalLoopingCurve;
  int frameCount = -1;  ///< The frame of the last samples.
  std::array<float, k_Precision> cachedData{};
};

/// A curve that blends sample by sample. The curve it holds is its own: taking another's value copies it.
class KyrnSplineParameter final : public KyrnParameterOverrideOf<std::shared_ptr<KyrnSpline>> {
 public:
  static void Describe(Vell::TypeBuilder<KyrnSplineParameter>& type);

  /// An empty curve, taking no part in blending.
  KyrnSplineParameter() = default;
  explicit KyrnSplineParameter(std::shared_ptr<KyrnSpline> value, bool overrideState = false)
      : KyrnParameterOverrideOf(std::move(value), overrideState) {}

  void OnEnable() override;
  void SetValue(const KyrnParameterOverride& parameter) override;
  void InterpValues(const std::shared_ptr<KyrnSpline>& from, const std::shared_ptr<KyrnSpline>& to, float t) override;
  std::shared_ptr<KyrnParameterOverride> Copy() const override;

 protected:
  void LoadValue(const Vell::Json& json, Vell::LoadContext& context) override;

 private:
  /// Puts the other curve into this one's own, making it when there is none.
  void Adopt(const std::shared_ptr<KyrnSpline>& other);
};

/// The engine's count of rendered frames, as curves cache by it.
int KyrnRenderedFrameCount();

}  // namespace Halcyra

namespace Vell {

/// A parameter field loads into the object the settings made, so what a file leaves out keeps the class's default;
/// a clone gets a deep copy of its own.
template <class T>
requires std::derived_from<T, Halcyra::KyrnParameterOverride>
struct Stored<std::shared_ptr<T>> {
  static constexpr StoredForm form{StoredForm::Kind::Own, &TypeOf<T>};
  static void Load(std::shared_ptr<T>& value, const Json& json, LoadContext& context) {
    if (!value) value = std::make_shared<T>();
    value->Load(json, context);
  }
  static void Clone(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneMap& /*map*/) {
    to = from ? std::static_pointer_cast<T>(from->Copy()) : nullptr;
  }
};

}  // namespace Vell
