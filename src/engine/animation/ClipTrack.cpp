/*
 * Loads the keys of one animated value from JSON and finds the value between them. `LoadValue`
 * gathers the fields, settles the channel, adds slopes for cubic tracks and validates the result
 * last. Sampling takes two steps: `Locate` turns a time into a pair of keys and a share, and
 * `ValueAt` blends their values, leaving all but the plain linear case to `ShapedValueAt`. Both
 * count on what `Validate` checks: at least one key, times in order and the right number of
 * values.
 */
#include "engine/animation/ClipTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/reflect/Stored.h"

namespace Vell {
namespace {

// Each key holds three values in a row: slope before, own value, slope after. The curve leaves
// `from` by its slope after and reaches `to` by its slope before. Slopes are per second, hence the
// factor `span.seconds`. Halfway, the two points count 0.5 each and the slopes 0.125 and -0.125.
TrackValue Hermite(const std::vector<TrackValue>& values, const KeySpan& span) {
  const float t = span.share;
  const float arrived = t * t * (3 - 2 * t);
  const TrackValue points = Weighted(values[3 * span.from + 1], 1 - arrived, values[3 * span.to + 1], arrived);
  const TrackValue slopes =
      Weighted(values[3 * span.from + 2], t * (1 - t) * (1 - t), values[3 * span.to], t * t * (t - 1));
  return Weighted(points, 1, slopes, span.seconds);
}

TrackValue ReadKeyValue(const Json& json) {
  if (json.IsBool()) return {json.AsBool() ? 1.0f : 0.0f};
  // A single number fills all four components, so a scale of 2 is uniform.
  if (json.IsNumber()) return {json.AsFloat(), json.AsFloat(), json.AsFloat(), json.AsFloat()};
  // Components that a list leaves out keep these defaults: [1, 2, 3] becomes 1, 2, 3, 1.
  TrackValue value{0, 0, 0, 1};
  for (size_t i = 0; i < json.Items().size(); ++i) At(value, i) = json.Items()[i].AsFloat();
  return value;
}

/// Gives each key the slope between its neighbours, and the first and last none.
std::vector<TrackValue> WithSlopes(const std::vector<float>& times, const std::vector<TrackValue>& values) {
  std::vector<TrackValue> triples;
  for (size_t i = 0; i < values.size(); ++i) {
    // Stays 0 for the first and last key, and is 0 when both neighbours share one time; the slope
    // is then zero and nothing is divided by 0.
    const float seconds = i > 0 && i + 1 < values.size() ? times[i + 1] - times[i - 1] : 0;
    // For keys at 0, 1 and 3 seconds with values 0, 4 and 6, the middle slope is (6 - 0) / 3 = 2.
    const TrackValue slope =
        seconds > 0 ? Weighted(values[i + 1], 1 / seconds, values[i - 1], -1 / seconds) : TrackValue{};
    // The same slope on both sides lets the curve pass through the key without a kink.
    triples.insert(triples.end(), {slope, values[i], slope});
  }
  return triples;
}

TrackChannel ChannelNamed(std::string_view property) {
  if (property == "position") return TrackChannel::Position;
  // Rotations in a file are degrees, so they get the Euler channel and not the quaternion one.
  if (property == "rotation") return TrackChannel::EulerAngles;
  if (property == "scale") return TrackChannel::Scale;
  if (property == "active" || property.find('.') != std::string_view::npos) return TrackChannel::Property;
  throw Error("A track cannot move \"{}\"", property);
}

}  // namespace

void ClipTrack::Validate() const {
  const auto isFinite = [](float number) { return std::isfinite(number); };
  if (!times || times->empty()) throw Error("A track needs at least one key");
  // Equal times are allowed and make a jump. Finiteness is tested first, as NaN has no place in an
  // order.
  if (!std::ranges::all_of(*times, isFinite) || !std::ranges::is_sorted(*times)) {
    throw Error("A track's keys must be in order of time");
  }
  const size_t valuesPerKey = interpolation == Interpolation::Cubic ? 3 : 1;
  if (values.size() != times->size() * valuesPerKey) {
    throw Error("A track has {} values for {} keys", values.size(), times->size());
  }
  for (const TrackValue& value : values) {
    if (!std::ranges::all_of(value, isFinite)) throw Error("A track's values must be finite");
  }
}

KeySpan ClipTrack::Locate(float time) const {
  const std::vector<float>& keys = *times;
  if (time >= keys.back()) return {keys.size() - 1, keys.size() - 1};
  // Written as a negation so that NaN, too, ends up at the first key.
  if (!(time >= keys.front())) return {};
  // The first key later than the time. The checks above keep it within 1 and the last index. Of
  // several keys at one time it passes them all, so `seconds` is above 0. With keys at 0, 1 and 3,
  // time 1.5 gives keys 1 and 2, a share of 0.25 and 2 seconds.
  const auto to = static_cast<size_t>(std::ranges::upper_bound(keys, time) - keys.begin());
  const float seconds = keys[to] - keys[to - 1];
  return {to - 1, to, (time - keys[to - 1]) / seconds, seconds};
}

TrackValue ClipTrack::ShapedValueAt(const KeySpan& span) const {
  // For `Step` this is already the result.
  TrackValue value = values[span.from];
  if (interpolation == Interpolation::Linear) {
    const TrackValue& next = values[span.to];
    const bool isLongWayRound = channel == TrackChannel::Rotation && Dot(value, next) < 0;
    value = Weighted(value, 1 - span.share, next, isLongWayRound ? -span.share : span.share);
  } else if (interpolation == Interpolation::Cubic) {
    value = Hermite(values, span);
  }
  if (channel != TrackChannel::EulerAngles) return value;
  // Converted only after blending, so angles move as plain numbers: from 350 to 10 degrees the
  // turn goes back through 180.
  const Quaternion rotation = Quaternion::Euler(Vector3(value[0], value[1], value[2]));
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void LoadValue(ClipTrack& track, const Json& json, LoadContext& context) {
  std::vector<float> times;
  track = {};
  const auto read = [&](const std::string& name, const Json& value) {
    if (name == "path") {
      track.path = value.AsText();
    } else if (name == "property") {
      track.property = value.AsText();
    } else if (name == "interpolation") {
      track.interpolation = LoadAs<Interpolation>(value, context);
    } else if (name == "keys") {
      for (const Json& key : value.Items()) {
        // A key is a pair of time and value; both lists grow together and so share their indices.
        times.push_back(At(key.Items(), 0).AsFloat());
        track.values.push_back(ReadKeyValue(At(key.Items(), 1)));
      }
    } else {
      throw Error("A track has no field \"{}\"", name);
    }
  };
  for (const Json::Member& member : json.Members()) {
    context.Within(member.first, [&] { read(member.first, member.second); });
  }

  // Waits until all fields are read, since they may come in any order. A track without a property
  // is refused here.
  track.channel = ChannelNamed(track.property);
  // Needs `times`, so it must run before they are moved away below.
  if (track.interpolation == Interpolation::Cubic) track.values = WithSlopes(times, track.values);
  track.times = std::make_shared<std::vector<float>>(std::move(times));
  track.Validate();
}

}  // namespace Vell
