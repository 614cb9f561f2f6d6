#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/ClipState.h"
#include "engine/application/FrameWorker.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Vell {

/// Plays clips by name, without a graph. When it stops or is disabled, the objects stay as they were last posed.
class ClipPlayer final : public Behaviour, private FrameWorker {
 public:
  static void Describe(TypeBuilder<ClipPlayer>& type);

  /// The clip that plays when none is named.
  const Ref<AnimationClip>& Clip() const { return clip; }
  void SetClip(const Ref<AnimationClip>& value);
  /// Gives each clip a state under its own name; unlike `AddClip`, this passes to clones.
  void SetClips(std::vector<Ref<AnimationClip>> values);
  /// Whether the default clip starts each time the player is enabled.
  bool PlaysAutomatically() const { return playAutomatically; }
  void SetPlaysAutomatically(bool value) { playAutomatically = value; }

  /// Adds a clip under a name, in place of any that has it.
  void AddClip(const Ref<AnimationClip>& added, const std::string& name);
  /// One state for each clip the player has: the default clip, those of `clips` and those added, in that order.
  const std::vector<std::shared_ptr<ClipState>>& States();
  /// The state of that name, or the default clip's for the empty name; null when there is none.
  std::shared_ptr<ClipState> FindState(std::string_view name = {});

  /// Plays a clip and stops the others; one that already plays is not rewound. False when there is no such clip.
  bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
  /// Plays a clip, fading it in and the others out over that many seconds; 0 cuts at once. False when there is no
  /// such clip.
  bool CrossFade(std::string_view name, float seconds);
  /// Stops and rewinds every clip.
  void Stop();
  /// Whether any of its clips plays, fading out included.
  bool IsPlaying() const;
  /// Writes the pose of the playing clips now.
  void Sample();

  /// Raised for each event of a clip that plays forwards.
  Event<const ClipEvent&> clipEvents;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Work() override;

  /// Gives the clip a state under its own name, unless it has one.
  void Adopt(const Ref<AnimationClip>& adopted);

  Ref<AnimationClip> clip;
  std::vector<Ref<AnimationClip>> clips;  ///< More clips that the player can play, each under its own name.
  ClipWrap wrap = ClipWrap::Default;      ///< That of each new state.
  bool playAutomatically = true;

  std::vector<std::shared_ptr<ClipState>> states;
  std::unique_ptr<Rig> rig;
  bool hasAdoptedClips = false;
};

}  // namespace Vell
