#pragma once

#include <vector>

namespace Vell {

/// A point of a curve, with its slopes on either side. An infinite slope holds the earlier value until the next key.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  int tangentMode = 0;  ///< How an authoring tool chose the slopes; evaluation ignores it.

  bool operator==(const Keyframe&) const = default;
};

/// What a curve does outside its keys: stay level, repeat, or run back and forth.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A number that changes smoothly over time.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Constant(float startTime, float endTime, float value);
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  /// Starts and ends level.
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  bool operator==(const AnimationCurve&) const = default;

  /// The value at a time; 0 when there are no keys.
  float Evaluate(float time) const;

  /// The keys in order of time.
  const std::vector<Keyframe>& Keys() const { return keys; }
  void SetKeys(std::vector<Keyframe> value);
  int Length() const { return static_cast<int>(keys.size()); }
  /// The time of the last key; 0 when there are none.
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

  /// Adds a key and gives its index, or -1 when there is one at that time already.
  int AddKey(const Keyframe& key);
  /// The same, choosing slopes that run smoothly through the new key and its neighbours.
  int AddKey(float time, float value);
  void RemoveKey(int index);

  CurveWrap preWrapMode = CurveWrap::Clamp;   ///< Before the first key.
  CurveWrap postWrapMode = CurveWrap::Clamp;  ///< After the last key.

 private:
  float Wrapped(float time) const;
  void SmoothTangents(int index);

  std::vector<Keyframe> keys;
};

}  // namespace Vell
