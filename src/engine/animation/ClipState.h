#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"

namespace Vell {

/// What a clip player does at a clip's end.
enum class ClipWrap {
  Default,   ///< `Loop` for a looping clip, else `Once`.
  Once,      ///< Shows the last pose, stops and rewinds.
  Loop,      ///< Starts again from the beginning.
  PingPong,  ///< Plays backwards to the beginning, then forwards again, for ever.
  Hold,      ///< Goes on showing the last pose.
};

/// One clip of a clip player, and how far it has played.
class ClipState {
 public:
  static void Describe(TypeBuilder<ClipState>& type);

  ClipState(std::string name, Ref<AnimationClip> clip, ClipWrap wrap);

  /// What `Play` and `FindState` call the clip: the clip's own name, or the one it was added under.
  const std::string& Name() const { return name; }
  /// The clip that the state plays.
  const Ref<AnimationClip>& Clip() const { return clip; }
  /// In seconds, at speed 1.
  float Length() const { return clip ? clip->Length() : 0; }
  /// True from `Play` until the clip stops, has faded out or, played once, reaches its end.
  bool IsPlaying() const { return isPlaying; }

  /// Below 0 it plays backwards. It stays as it is when the clip stops.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  /// Seconds since the clip's start; it keeps growing in a loop.
  float Time() const { return static_cast<float>(time); }
  void SetTime(float seconds);
  /// The time in lengths of the clip: 0 at its start, 1 at its end, more in later loops. 0 for a clip of no length.
  float NormalizedTime() const { return Length() > 0 ? Time() / Length() : 0; }
  void SetNormalizedTime(float value) { SetTime(value * Length()); }
  ClipWrap Wrap() const { return wrap; }
  void SetWrap(ClipWrap value) { wrap = value; }

 private:
  friend class ClipPlayer;

  /// Fades in over that many seconds. A clip that already plays goes on from where it is.
  void Start(float fadeSeconds);
  void Stop(float fadeSeconds);
  void Advance(float seconds, std::vector<ClipEvent>& events);
  void AddPose(Rig& rig);
  bool HasEnded() const;
  ClipWrap EffectiveWrap() const;

  std::string name;
  Ref<AnimationClip> clip;
  std::optional<BoundClip> bound;
  ClipWrap wrap;  ///< What happens at the clip's end; `Default` follows the clip's own `loop`.
  double time = 0;
  float speed = 1;
  float weight = 0;
  float fadeRate = 0;  ///< Weight gained in a second.
  bool isPlaying = false;
};

}  // namespace Vell
