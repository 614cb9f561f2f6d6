#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vell {

class Json;
class LoadContext;

/// The value of anything animated: a number, a flag, a vector, a colour or a quaternion.
using TrackValue = std::array<float, 4>;

/// What a track moves.
enum class TrackChannel {
  Position,
  Rotation,  ///< Quaternions.
  Scale,
  EulerAngles,  ///< The rotation again, as degrees that are interpolated one by one.
  Property,
};

/// How a track moves between two keys.
enum class Interpolation {
  Step,    ///< Keeps each key's value until the next key.
  Linear,  ///< In a straight line; rotations along the shortest arc.
  Cubic,   ///< Each key has three values: the slope before it, its own, and the slope after it.
};

/// Where a time lies among a track's keys. Outside them both keys are the same.
struct KeySpan {
  size_t from = 0;
  size_t to = 0;
  float share = 0;
  float seconds = 0;  ///< Between the two keys.
};

/// The keys of one value of one object.
struct ClipTrack {
  /// Throws unless there are keys, in order of time, each with its finite values.
  void Validate() const;

  KeySpan Locate(float time) const;
  /// Euler angles come out as a quaternion. No quaternion is made of unit length here.
  TrackValue ValueAt(const KeySpan& span) const;

  std::string path;  ///< Below the animated object; empty for the object itself.
  TrackChannel channel = TrackChannel::Position;
  std::string property;  ///< "active", "material._Color" or "CanvasGroup.Alpha".
  Interpolation interpolation = Interpolation::Linear;
  std::shared_ptr<const std::vector<float>> times;  ///< Tracks that share them are searched once.
  std::vector<TrackValue> values;

 private:
  /// The value between keys that are not simply linear.
  TrackValue ShapedValueAt(const KeySpan& span) const;
};

void LoadValue(ClipTrack& track, const Json& json, LoadContext& context);

inline float Dot(const TrackValue& a, const TrackValue& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

/// The sum of two values, each times its weight.
inline TrackValue Weighted(const TrackValue& a, float weightA, const TrackValue& b, float weightB) {
  return {a[0] * weightA + b[0] * weightB, a[1] * weightA + b[1] * weightB, a[2] * weightA + b[2] * weightB,
          a[3] * weightA + b[3] * weightB};
}

// Most keys are linear, and a rig samples thousands a frame: that case is made where the value is used.
inline TrackValue ClipTrack::ValueAt(const KeySpan& span) const {
  if (interpolation != Interpolation::Linear || channel == TrackChannel::EulerAngles) return ShapedValueAt(span);
  const TrackValue& value = values[span.from];
  const TrackValue& next = values[span.to];
  const bool isLongWayRound = channel == TrackChannel::Rotation && Dot(value, next) < 0;
  return Weighted(value, 1 - span.share, next, isLongWayRound ? -span.share : span.share);
}

}  // namespace Vell
