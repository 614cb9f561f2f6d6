#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "lua/Register.h"
#include "lua/maths/ValueMembers.h"

namespace Qelua {
namespace {

using namespace Vell;

/// Stands for the namespace `Vell::Math`.
struct MathFunctions {};

/// One step of `deltaTime` seconds of a critically damped spring from `current` towards `target`, which it reaches in
/// about `time` seconds, at most `maxSpeed` a second. Gives the new value, and second the velocity to pass to the next
/// step.
template <auto Step>
std::pair<float, float> Damp(float current, float target, float velocity, float time, float maxSpeed, float deltaTime) {
  const float next = Step(current, target, velocity, time, maxSpeed, deltaTime);
  return {next, velocity};
}

void DescribeMath(TypeBuilder<MathFunctions>& type) {
  type.ScriptName("Vell.Math")
      .Constant("Pi", Math::Pi)
      .Constant("Deg2Rad", Math::Deg2Rad)
      .Constant("Rad2Deg", Math::Rad2Deg)
      // A number greater than any other; `-Math.Infinity` is less than any other.
      .Constant("Infinity", Math::Infinity)
      .Static("Clamp", &Math::Clamp<double>)
      .Static("Clamp01", &Math::Clamp01)
      .Static("Lerp", &Math::Lerp)
      .Static("LerpUnclamped", &Math::LerpUnclamped)
      .Static("LerpAngle", &Math::LerpAngle)
      .Static("InverseLerp", &Math::InverseLerp)
      .Static("Sign", &Math::Sign)
      .Static("Repeat", &Math::Repeat)
      .Static("PingPong", &Math::PingPong)
      .Static("DeltaAngle", &Math::DeltaAngle)
      .Static("MoveTowards", &Math::MoveTowards)
      .Static("MoveTowardsAngle", &Math::MoveTowardsAngle)
      .Static("SmoothStep", &Math::SmoothStep)
      .Static("SmoothDamp", &Damp<Math::SmoothDamp>)
      .Static("SmoothDampAngle", &Damp<Math::SmoothDampAngle>)
      .Static("Approximately", &Math::Approximately)
      .Static("RoundToInt", &Math::RoundToInt)
      .Static("IsPowerOfTwo", &Math::IsPowerOfTwo)
      .Static("NextPowerOfTwo", &Math::NextPowerOfTwo)
      .Static("PerlinNoise", &Math::PerlinNoise);
}

void DescribeRandom(TypeBuilder<Random>& type) {
  // Lua has one kind of number, so the two ranges need two names.
  type.Static("SetSeed", &Random::SetSeed)
      .Static("Value", &Random::Value)
      // A random number from `min` up to, but not including, `max`.
      .Static("Range", [](float min, float max) { return Random::Range(min, max); })
      // A random whole number from `min` up to, but not including, `max`; `min` when they are equal.
      .Static("RangeInt", [](int min, int max) { return Random::Range(min, max); })
      .Static("InsideUnitCircle", &Random::InsideUnitCircle)
      .Static("InsideUnitSphere", &Random::InsideUnitSphere)
      .Static("OnUnitSphere", &Random::OnUnitSphere)
      .Static("Rotation", &Random::Rotation);
}

void DescribeKeyframe(TypeBuilder<Keyframe>& type) {
  type.Property("time", &Keyframe::time)
      .Property("value", &Keyframe::value)
      .Property("inTangent", &Keyframe::inTangent)
      .Property("outTangent", &Keyframe::outTangent)
      .Constructor<float, float, float, float>(0, 0);
  DescribeEquality(type);
}

void DescribeCurve(TypeBuilder<AnimationCurve>& type) {
  type.Constructor<>()
      .Constructor<std::vector<Keyframe>>()
      .Static("Constant", &AnimationCurve::Constant)
      .Static("Linear", &AnimationCurve::Linear)
      .Static("EaseInOut", &AnimationCurve::EaseInOut)
      .Property("Keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys)
      .Property("Length", &AnimationCurve::Length)
      .Property("Duration", &AnimationCurve::Duration)
      .Method("Evaluate", &AnimationCurve::Evaluate)
      .Method("AddKey", [](AnimationCurve& curve, const Keyframe& key) { return curve.AddKey(key); })
      .Method("AddKey", [](AnimationCurve& curve, float time, float value) { return curve.AddKey(time, value); })
      .Method("RemoveKey", &AnimationCurve::RemoveKey);
  DescribeEquality(type);
}

}  // namespace

void RegisterScalars() {
  RegisterType(DescribeMath);
  RegisterType(DescribeRandom);
  RegisterType(DescribeKeyframe);
  RegisterType(DescribeCurve);
}

}  // namespace Qelua
