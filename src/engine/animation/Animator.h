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
  AlwaysAnimate,
  CullTransforms,  ///< States and behaviours go on; no clip is sampled.
  CullCompletely,
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays a controller on its object and those below it. Disabling it only pauses it, and what is set meanwhile stays.
/// Once its object has been deactivated it starts afresh, with default parameters.
/// An unknown parameter, state or layer is a warning, and reads as zero. Without a controller nothing happens.
class Animator final : public Behaviour, private FrameWorker {
 public:
  static constexpr int AnyLayer = -1;

  static void Describe(TypeBuilder<Animator>& type);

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
  bool HasParameter(NameHash name);
  float GetFloat(NameHash name) { return static_cast<float>(ReadParameter(name, ParameterKind::Float)); }
  int GetInteger(NameHash name) { return static_cast<int>(ReadParameter(name, ParameterKind::Int)); }
  bool GetBool(NameHash name) { return ReadParameter(name, ParameterKind::Bool) != 0; }
  void SetFloat(NameHash name, float value) { WriteParameter(name, ParameterKind::Float, value); }
  void SetInteger(NameHash name, int value) { WriteParameter(name, ParameterKind::Int, value); }
  void SetBool(NameHash name, bool value) { WriteParameter(name, ParameterKind::Bool, value); }
  /// A trigger stays set until a transition takes it.
  void SetTrigger(NameHash name) { WriteParameter(name, ParameterKind::Trigger, 1); }
  void ResetTrigger(NameHash name) { WriteParameter(name, ParameterKind::Trigger, 0); }

  int LayerCount();
  /// -1 when there is no such layer.
  int FindLayer(std::string_view name);
  float GetLayerWeight(int layer);
  /// From 0 to 1.
  void SetLayerWeight(int layer, float weight);

  /// Cuts to a state, given by its name or by "layer.name". It is current at once; its pose and the behaviours'
  /// callbacks come with the next update. The hash 0, which a layer without states reports, is ignored.
  void Play(NameHash state, int layer = AnyLayer, float normalizedTime = 0) {
    CrossFade(state, 0, layer, normalizedTime);
  }
  void CrossFade(NameHash state, float seconds, int layer = AnyLayer, float normalizedTime = 0);
  bool HasState(int layer, NameHash state);
  /// During a transition, the state that is being left.
  AnimatorStateInfo CurrentState(int layer);
  /// The state that a transition leads to; empty outside one.
  AnimatorStateInfo NextState(int layer);
  bool IsInTransition(int layer);

  /// This animator's own behaviours of a class, of all states; valid until the controller changes.
  template <class T>
  std::vector<T*> GetBehaviours() {
    std::vector<T*> found;
    for (const auto& behaviour : FindBehaviours(TypeOf<T>())) found.push_back(dynamic_cast<T*>(behaviour.get()));
    return found;
  }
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

  Ref<AnimatorController> controller;
  float speed = 1;
  AnimatorCulling culling = AnimatorCulling::AlwaysAnimate;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Shared, since a callback may replace either while it is in use.
  std::shared_ptr<GraphPlayer> player;
  std::shared_ptr<Rig> rig;
  std::vector<Ref<Renderer>> renderers;
  int framesUntilSearch = 0;
  bool mustRestart = false;
  bool isAdvancing = false;
};

}  // namespace Vell
