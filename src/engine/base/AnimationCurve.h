#pragma once

#include <vector>

namespace Vell {

/// A point of a curve, with its slopes on either side. An infinite slope holds the earlier value until the next key.
struct Keyframe {
  float time = 0;        ///< Where the key lies on the curve's time axis, usually seconds.
  float value = 0;       ///< The curve's value at the key.
  float inTangent = 0;   ///< The slope as the curve arrives at the key, in value per unit of time.
  float outTangent = 0;  ///< The slope as the curve leaves the key, in value per unit of time.
  int tangentMode = 0;   ///< How an authoring tool chose the slopes; evaluation ignores it.

  bool operator==(const Keyframe&) const = default;
};

/// What a curve does outside its keys: stay level, repeat, or run back and forth.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A number that changes smoothly over time.
class AnimationCurve {
 public:
  /// A curve without keys, which is 0 everywhere.
  AnimationCurve() = default;
  /// A curve through these keys, sorted by time; keys whose time is not a number are left out.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// Two keys that hold one value from `startTime` to `endTime`, and beyond them.
  static AnimationCurve Constant(float startTime, float endTime, float value);
  /// A straight line between two keys; level beyond them.
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  /// Starts and ends level.
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  bool operator==(const AnimationCurve&) const = default;

  /// The value at a time; 0 when there are no keys.
  float Evaluate(float time) const;

  /// The keys in order of time.
  const std::vector<Keyframe>& Keys() const { return keys; }
  void SetKeys(std::vector<Keyframe> value);
  /// How many keys the curve has.
  int Length() const { return static_cast<int>(keys.size()); }
  /// The time of the last key; 0 when there are none.
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

  /// Adds a key and gives its index, or -1 when there is one at that time already.
  int AddKey(const Keyframe& key);
  /// The same, choosing slopes that run smoothly through the new key and its neighbours.
  int AddKey(float time, float value);
  /// Removes the key at an index counted from 0, as `AddKey` gives it. Throws when there is no such key.
  void RemoveKey(int index);

  CurveWrap preWrapMode = CurveWrap::Clamp;   ///< Before the first key.
  CurveWrap postWrapMode = CurveWrap::Clamp;  ///< After the last key.

 private:
  float Wrapped(float time) const;
  void SmoothTangents(int index);

  std::vector<Keyframe> keys;
};

}  // namespace Vell
