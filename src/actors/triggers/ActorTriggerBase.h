#pragma once

#include <memory>
#include <string>

#include "engine/animation/StateBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/tasks/Task.h"

namespace Vell {
class GameObject;
class Transform;
}  // namespace Vell

namespace Halcyra {

class ActorTriggers;
class AnimatorEventDispatcher;
class SignalHandle;

/// Marks a field that names an animation event, for the authoring tool's inspector. Nothing reads it at run time.
struct ActorEventAttribute {};

/// Gives the transform that an actor aims at; null when it has none.
class IActorTarget {
 public:
  static void Describe(Vell::TypeBuilder<IActorTarget>& type);

  virtual ~IActorTarget() = default;
  /// The transform the actor aims at; nil when it has none.
  virtual Vell::Transform* Target() const = 0;
};

/// One reaction of an actor to one of its animation events, after an optional delay. Rows are authored on the actor's
/// template and initialised once by their owner, whose object carries the dispatcher of the events.
class ActorTriggerBase : public std::enable_shared_from_this<ActorTriggerBase> {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerBase>& type);

  ActorTriggerBase() = default;
  ActorTriggerBase(const ActorTriggerBase&) = delete;
  ActorTriggerBase& operator=(const ActorTriggerBase&) = delete;
  virtual ~ActorTriggerBase() = default;

  const std::string& EventName() const { return eventName; }
  /// A label for the authoring tool.
  const std::string& BtnName() const { return btnName; }
  float Delay() const { return delay; }
  /// A disabled row ignores its events; a delayed firing already under way still fires.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }
  /// The actor's trigger list that owns this row, and whose switches it obeys; nil before `Init`.
  ActorTriggers* Owner() const;
  void SetOwner(ActorTriggers* value);
  /// The object of the event's source, the animator object; null before `Init` or once it has gone.
  Vell::GameObject* Actor() const;

  /// Takes the dispatcher's transform as the source and listens to `eventName` on it.
  virtual void Init(ActorTriggers& owner, AnimatorEventDispatcher& dispatcher, const IActorTarget& provider);
  /// Stops listening. Rows otherwise live and die with their object.
  virtual void Destroy();
  /// Runs each frame; an enabled row updates its kind's state.
  virtual void Update();
  /// The kind's own step of a frame.
  virtual void UpdateTrigger() {}

  /// Answers one event: at once without a delay, else after `delay` seconds of scaled time while the actor lives and
  /// is active.
  void OnAnimatorEvent(const std::string& param, const Vell::AnimatorStateInfo& state);

 protected:
  /// What the kind does when its event comes.
  virtual void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                                const Vell::AnimatorStateInfo& state) = 0;

  /// The source, or null once it has gone.
  Vell::Transform* Source() const;

 private:
  static Vell::Task FireLater(std::weak_ptr<ActorTriggerBase> row, float seconds, Vell::Ref<Vell::Transform> source,
                              Vell::Ref<Vell::Transform> target, Vell::AnimatorStateInfo state);

  std::string eventName;  ///< The animation event this row answers, matched exactly, case included.
  std::string btnName;
  float delay = 0;  ///< Seconds; 0 or less fires inside the dispatch.
  std::shared_ptr<SignalHandle> signalHandle;
  Vell::Ref<Vell::Transform> transform;
  bool enabled = true;
  const IActorTarget* target = nullptr;
  Vell::Ref<ActorTriggers> actorTriggers;
};

}  // namespace Halcyra
