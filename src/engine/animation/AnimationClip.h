#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipTrack.h"
#include "engine/object/Object.h"

namespace Vell {

/// A named moment of a clip, reported by whatever plays it.
struct ClipEvent {
  static void Describe(TypeBuilder<ClipEvent>& type);

  float time = 0;         ///< Seconds from the clip's start.
  std::string name;       ///< What happened, as the scripts that listen test it, such as "step".
  std::string parameter;  ///< Free text passed along with the name, such as "left"; empty when there is none.
};

/// Tracks that move an object and its descendants, from a model or from JSON; docs/animation.md has the formats.
class AnimationClip final : public Object {
 public:
  static void Describe(TypeBuilder<AnimationClip>& type);

  /// The seconds up to the last key, or more where the file says so.
  float Length() const { return length; }
  bool IsLooping() const { return loop; }
  void SetLooping(bool value) { loop = value; }

  const std::vector<ClipTrack>& Tracks() const { return tracks; }
  /// Throws when the track is not valid. Whatever has already played the clip goes on without the track.
  void AddTrack(ClipTrack track);

  const std::vector<ClipEvent>& Events() const { return events; }
  /// Adds an event at `time` seconds, after any others at that time. Players of the clip raise it from the next time
  /// they pass it.
  void AddEvent(ClipEvent event);

  /// Visits in order the events from `from` up to but not at `to`, both counted in clip lengths. Played once, the
  /// clip's end is included when reached; of many loops only the last two count.
  void ForEachEvent(double from, double to, bool looping, FunctionRef<void(const ClipEvent&)> visit) const;

  int64_t MemorySize() const override;
  void OnLoaded() override;

 private:
  std::vector<ClipTrack> tracks;  ///< What the clip moves: each track names an object by path and a property by name.
  std::vector<ClipEvent> events;  ///< In order of time.
  float length = 0;
  bool loop = false;  ///< Whether a player with the `Default` wrap plays the clip over and over; else once.
};

}  // namespace Vell
