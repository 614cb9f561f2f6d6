#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace Vell {

class AnimationClip;

/// What a sequence track does to its object.
enum class SequenceTrackKind {
  Animation,   ///< Plays clips on its object.
  Activation,  ///< Keeps its object active during its spans, and inactive between them.
  Group,       ///< Only holds other tracks.
};

/// A stretch of a track, in seconds.
struct SequenceSpan {
  static void Describe(TypeBuilder<SequenceSpan>& type);

  float End() const;

  float start = 0;          ///< Seconds from the sequence's start at which the span begins.
  float duration = 0;       ///< 0 takes what is left of the clip.
  Ref<AnimationClip> clip;  ///< What an animation track plays during the span; activation spans need none.
  float clipStart = 0;      ///< Where in the clip the span begins.
  float speed = 1;          ///< How fast the clip plays in the span; 2 is twice as fast.
  float blendIn = 0;        ///< How long it takes over from the span before it.
};

/// What happens to one object in a sequence. A player binds the object by the track's name.
struct SequenceTrack {
  static void Describe(TypeBuilder<SequenceTrack>& type);

  std::string name;  ///< The name by which a player's bindings give the track its object.
  SequenceTrackKind kind = SequenceTrackKind::Animation;  ///< What the track does to its object.
  bool muted = false;                                     ///< Silences the tracks below it too, in every player.
  std::vector<SequenceSpan> spans;                        ///< In order of their starts.
  std::vector<std::shared_ptr<SequenceTrack>> tracks;     ///< The tracks below this one, for a group.
};

/// A cutscene's tracks; docs/animation.md has the format.
class Sequence final : public Object {
 public:
  using Tracks = std::vector<std::shared_ptr<SequenceTrack>>;

  static void Describe(TypeBuilder<Sequence>& type);

  /// The seconds up to the end of the last span, unless the file gives them.
  float Duration() const { return duration; }
  /// The tracks at the top, groups included, in the file's order.
  const Tracks& RootTracks() const { return tracks; }
  /// The tracks of every depth, each before those below it.
  Tracks AllTracks() const;
  /// Those of them that take an object: all but the groups.
  Tracks Outputs() const;

  void OnLoaded() override;

 private:
  Tracks tracks;
  float duration = 0;
};

}  // namespace Vell
