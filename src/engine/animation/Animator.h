#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/GraphData.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/application/FrameWorker.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Vell {

class AnimatorController;
struct ClipEvent;
class GraphPlayer;
class LayerPlayer;
class Renderer;
class Rig;

/// What an animator leaves out while no renderer below it is seen. One without any renderer counts as seen.
enum class AnimatorCulling {
  AlwaysAnimate,   ///< Plays as though it were seen.
  CullTransforms,  ///< States and behaviours go on; no clip is sampled.
  CullCompletely,  ///< Stands still: time does not pass for it until it is seen again.
};

/// The clock that an animator follows.
enum class AnimatorUpdateMode {
  Normal,        ///< Scaled frame time, which stops with a time scale of 0.
  UnscaledTime,  ///< Real frame time, whatever the time scale.
};

/// Plays a controller on its object and those below it. Disabling it only pauses it, and what is set meanwhile stays.
/// Once its object has been deactivated it starts afresh, with default parameters.
/// An unknown parameter, state or layer is a warning, and reads as zero. Without a controller nothing happens.
class Animator final : public Behaviour, private FrameWorker {
 public:
  static constexpr int AnyLayer = -1;

  static void Describe(TypeBuilder<Animator>& type);

  /// The number that stands for a parameter's or a state's name, for the calls that take one.
  static int Hash(std::string_view name) { return NameHash(name).Value(); }

  const Ref<AnimatorController>& Controller() const { return controller; }
  /// Another controller starts afresh.
  void SetController(const Ref<AnimatorController>& value);
  /// Whether it has a controller and its object is active.
  bool IsInitialized() const;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  AnimatorCulling Culling() const { return culling; }
  void SetCulling(AnimatorCulling value) { culling = value; }
  AnimatorUpdateMode UpdateMode() const { return updateMode; }
  void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }

  /// In the controller's order; valid until the controller changes.
  std::span<const AnimatorParameter> Parameters();
  /// Whether the controller has a parameter of that name.
  bool HasParameter(NameHash name);
  /// A parameter's value, read as that kind.
  float GetFloat(NameHash name) { return static_cast<float>(ReadParameter(name, ParameterKind::Float)); }
  /// A parameter's value, read as that kind.
  int GetInteger(NameHash name) { return static_cast<int>(ReadParameter(name, ParameterKind::Int)); }
  /// A parameter's value, read as that kind.
  bool GetBool(NameHash name) { return ReadParameter(name, ParameterKind::Bool) != 0; }
  /// Sets a parameter, which transitions read at the next update.
  void SetFloat(NameHash name, float value) { WriteParameter(name, ParameterKind::Float, value); }
  /// Sets a parameter, which transitions read at the next update.
  void SetInteger(NameHash name, int value) { WriteParameter(name, ParameterKind::Int, value); }
  /// Sets a parameter, which transitions read at the next update.
  void SetBool(NameHash name, bool value) { WriteParameter(name, ParameterKind::Bool, value); }
  /// A trigger stays set until a transition takes it.
  void SetTrigger(NameHash name) { WriteParameter(name, ParameterKind::Trigger, 1); }
  /// Clears a trigger that no transition has taken yet.
  void ResetTrigger(NameHash name) { WriteParameter(name, ParameterKind::Trigger, 0); }

  /// How many layers the controller has.
  int LayerCount();
  /// -1 when there is no such layer.
  int FindLayer(std::string_view name);
  /// How much a layer counts over those below it, from 0 to 1.
  float GetLayerWeight(int layer);
  /// From 0 to 1.
  void SetLayerWeight(int layer, float weight);

  /// Cuts to a state, given by its name or by "layer.name". It is current at once; its pose and the behaviours'
  /// callbacks come with the next update. The hash 0, which a layer without states reports, is ignored.
  void Play(NameHash state, int layer = AnyLayer, float normalizedTime = 0) {
    CrossFade(state, 0, layer, normalizedTime);
  }
  /// Blends to a state over that many seconds, starting it at a fraction of its length.
  void CrossFade(NameHash state, float seconds, int layer = AnyLayer, float normalizedTime = 0);
  /// Whether a layer has a state of that name.
  bool HasState(int layer, NameHash state);
  /// During a transition, the state that is being left.
  AnimatorStateInfo CurrentState(int layer);
  /// The state that a transition leads to; empty outside one.
  AnimatorStateInfo NextState(int layer);
  /// Whether a layer is blending from one state to another.
  bool IsInTransition(int layer);

  /// This animator's own behaviours of a class, of all states; valid until the controller changes.
  template <class T>
  std::vector<T*> GetBehaviours() {
    std::vector<T*> found;
    for (const auto& behaviour : FindBehaviours(TypeOf<T>())) found.push_back(dynamic_cast<T*>(behaviour.get()));
    return found;
  }
  /// This animator's own behaviours of that class or a derived one, of all states.
  std::vector<std::shared_ptr<StateBehaviour>> FindBehaviours(const Type& type);

  /// Advances by that many seconds and writes the pose now, enabled or not, seen or not.
  void Update(float seconds) { Advance(seconds, true); }
  /// Returns the objects to rest, seeks them again and starts afresh: for when those below have been replaced.
  void Rebind();

  /// Raised for each event of a clip that plays forwards on a layer with some weight.
  Event<const ClipEvent&> clipEvents;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Work() override;

  /// The graph's player, made or restarted as needed; null without a controller. Until something is changed,
  /// an inactive animator still reports how it was left.
  GraphPlayer* Player(bool forChange = false);
  LayerPlayer* Layer(int layer, bool forChange = false);
  double* ParameterValue(NameHash name, ParameterKind kind, bool forChange);
  double ReadParameter(NameHash name, ParameterKind kind);
  void WriteParameter(NameHash name, ParameterKind kind, double value);
  void Advance(float seconds, bool writesPose);
  bool IsSeen();

  Ref<AnimatorController> controller;  ///< The graph of states that it plays.
  float speed = 1;                     ///< A factor on the time that passes for it; 0 holds it still.
  AnimatorCulling culling = AnimatorCulling::AlwaysAnimate;    ///< What it leaves out while it is not seen.
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;  ///< The clock that it follows.

  // Shared, since a callback may replace either while it is in use.
  std::shared_ptr<GraphPlayer> player;
  std::shared_ptr<Rig> rig;
  std::vector<Ref<Renderer>> renderers;
  int framesUntilSearch = 0;
  bool mustRestart = false;
  bool isAdvancing = false;
};

}  // namespace Vell
