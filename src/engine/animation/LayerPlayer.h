#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/GraphData.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateBehaviour.h"

namespace Vell {

class AnimatorController;

/// Something that happened in a layer, to be told once the frame's pose is written.
struct LayerNotice {
  enum class Kind { Enter, Update, Exit, Event };

  Kind kind;
  int layer;
  int state;
  AnimatorStateInfo info;
  Ref<AnimationClip> clip;  ///< For an event, with its index there.
  size_t event = 0;
};

/// What the layers of one animator have in common.
struct LayerContext {
  Ref<AnimatorController> controller;
  std::vector<double> values;  ///< Of the parameters; a flag is 0 or 1.
  std::vector<LayerNotice> notices;
};

/// One layer of a graph as one animator plays it.
class LayerPlayer {
 public:
  /// The graph and the context outlive it.
  LayerPlayer(const GraphData& graph, int index, LayerContext& context);

  /// Back to the first state and the graph's weight, without a notice.
  void Restart();
  /// Begins a state at a normalised time: at once, or fading in over that many seconds.
  void Begin(int state, float normalizedTime, float fadeSeconds);
  /// Moves time on, then takes at most one transition.
  void Advance(float seconds);
  void AddPose(Rig& rig);
  /// Makes the clips seek their objects again.
  void Unbind();

  const GraphLayer& Definition() const { return layer; }
  std::span<const std::shared_ptr<StateBehaviour>> Behaviours(int state) const { return states[state].behaviours; }

  bool IsFading() const { return playing.size() > 1; }
  /// During a fade, the state that is being left.
  AnimatorStateInfo Current() const;
  /// The state that fades in; empty outside a fade.
  AnimatorStateInfo Next() const;

  float weight = 1;

 private:
  struct State {
    BoundClip bound;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  };

  struct Playback {
    int state = 0;
    double time = 0;      ///< Normalised.
    double lastTime = 0;  ///< Before the last advance.
    float share = 1;      ///< Of the pose that is fading out.
    bool entered = false;
    bool left = false;
  };

  Ref<AnimationClip> ClipOf(int state) const;
  AnimatorStateInfo InfoOf(const Playback& playback) const;
  float FadeProgress() const { return IsFading() ? fadeElapsed / fadeDuration : 1; }

  void Step(Playback& playback, float seconds);
  void Enter(Playback& playback);
  void Leave(Playback& playback);
  void Notify(LayerNotice::Kind kind, const Playback& playback);
  void EndFade();

  const GraphTransition* FindTransition() const;
  bool IsOpen(const GraphTransition& transition) const;
  bool Holds(const GraphCondition& condition) const;

  const GraphData& graph;
  const GraphLayer& layer;
  int index;
  LayerContext& context;
  std::vector<State> states;
  /// The newest last. All before it fade out; more than one do when a fade was interrupted.
  std::vector<Playback> playing;
  float fadeElapsed = 0;
  float fadeDuration = 0;
};

}  // namespace Vell
