/*
 * Evaluates a curve through timed keys by cubic interpolation, and edits those keys. The lookups
 * are binary searches, so the keys must stay sorted by time and free of NaN times, which `SetKeys`
 * and `AddKey` see to. `Evaluate` first wraps a time outside the keys, then finds the keys on
 * either side and blends their values and slopes.
 */
#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace Vell {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
  return Linear(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

float AnimationCurve::Wrapped(float time) const {
  const float start = keys.front().time;
  const float length = keys.back().time - start;
  const CurveWrap wrap = time < start ? preWrapMode : time > keys.back().time ? postWrapMode : CurveWrap::Clamp;
  if (length <= 0) return time;
  if (wrap == CurveWrap::Loop) return start + Math::Repeat(time - start, length);
  if (wrap == CurveWrap::PingPong) return start + Math::PingPong(time - start, length);
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  time = Wrapped(time);
  // Finds the first key strictly later than `time`, so `span` below is above 0 even where keys
  // share a time; the last of those is the one left from.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& from = *(next - 1);
  const Keyframe& to = *next;
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // The first part eases between the values, and the second bends the curve to meet both slopes
  // while adding nothing at the keys. From 0 to 1 with level slopes, t = 0.25 gives 0.15625.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> value) {
  keys = std::move(value);
  // NaN has no place in an order, so it must go before the sort. The sort is stable: keys that
  // share a time keep their given order, which allows a sudden step.
  std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
  std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
  if (std::isnan(key.time) || (place != keys.end() && place->time == key.time)) return -1;
  const auto index = static_cast<int>(place - keys.begin());
  keys.insert(place, key);
  return index;
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey(Keyframe{time, value});
  if (index < 0) return index;
  // The neighbours' slopes depend on the new key, so they are chosen afresh too, replacing any
  // they had.
  for (int key = std::max(index - 1, 0); key <= std::min(index + 1, Length() - 1); ++key) SmoothTangents(key);
  return index;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) ThrowOutOfRange(index, keys.size());
  keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
  // At either end the key stands in for its missing neighbour. Keys (0, 0), (1, 1) and (2, 4) get
  // the slopes 1, 2 and 3; a lone key gets 0.
  const Keyframe& before = keys[std::max(index - 1, 0)];
  const Keyframe& after = keys[std::min(index + 1, Length() - 1)];
  const float slope = after.time == before.time ? 0 : (after.value - before.value) / (after.time - before.time);
  keys[index].inTangent = slope;
  keys[index].outTangent = slope;
}

}  // namespace Vell
