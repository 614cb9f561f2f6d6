/*
 * Carries an animation event from the dispatcher to a row's own reaction. `Init` subscribes the
 * row; an event then reaches `OnEventTriggered` either directly or through a coroutine that waits
 * out the delay, and `Destroy` ends the subscription. Both the subscription and the waiting
 * coroutine hold the row weakly, so neither keeps it alive.
 */
#include "actors/triggers/ActorTriggerBase.h"

#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/triggers/ActorTriggers.h"
#include "core/scheduler/Scheduler.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

ActorTriggers* ActorTriggerBase::Owner() const { return actorTriggers.Get(); }

void ActorTriggerBase::SetOwner(ActorTriggers* value) { actorTriggers = value; }

Transform* ActorTriggerBase::Source() const { return transform.Get(); }

GameObject* ActorTriggerBase::Actor() const {
  Transform* source = Source();
  return source ? &source->GetGameObject() : nullptr;
}

void ActorTriggerBase::Init(ActorTriggers& owner, AnimatorEventDispatcher& dispatcher, const IActorTarget& provider) {
  actorTriggers = &owner;
  transform = &dispatcher.GetTransform();
  // A plain pointer cannot tell when the provider has gone, so the provider must live as long as
  // the owner, whose reference is tested before this one is used.
  target = &provider;
  // The row must already be held by a `shared_ptr`. Otherwise this pointer is empty and every
  // event is dropped without a word.
  const std::weak_ptr<ActorTriggerBase> weak = weak_from_this();
  signalHandle = dispatcher.ListenEvent(eventName, [weak](const std::string& param, const AnimatorStateInfo& state) {
    if (const std::shared_ptr<ActorTriggerBase> row = weak.lock()) row->OnAnimatorEvent(param, state);
  });
}

void ActorTriggerBase::Destroy() {
  // The field is emptied before the handle is disposed of, so a second call finds nothing to do.
  if (const std::shared_ptr<SignalHandle> handle = std::exchange(signalHandle, nullptr)) handle->Dispose();
}

void ActorTriggerBase::Update() {
  if (enabled) UpdateTrigger();
}

void ActorTriggerBase::OnAnimatorEvent(const std::string& /*param*/, const AnimatorStateInfo& state) {
  if (!enabled) return;
  // The provider is the owner, which lives on the source's object: gone with it, there is no target.
  Transform* aimed = actorTriggers && target ? target->Target() : nullptr;
  // The target was read above, at the time of the event, so a delayed firing keeps aiming at it
  // even if the actor has since turned to another.
  if (delay <= 0) {
    OnEventTriggered(Source(), aimed, state);
    return;
  }
  Scheduler::RunCoroutine(FireLater(weak_from_this(), delay, transform, aimed, state));
}

// The parameters are taken by value because the caller has returned, and its locals are gone, by
// the time the coroutine resumes. `state` is therefore the animator's state at the event, not at
// the firing.
Task ActorTriggerBase::FireLater(std::weak_ptr<ActorTriggerBase> row, float seconds, Ref<Transform> source,
                                 Ref<Transform> target, AnimatorStateInfo state) {
  co_await Wait::Seconds(seconds);
  // Locked only after the wait, so a pending delay does not prolong the row's life; the lock then
  // holds the row through the call below.
  const std::shared_ptr<ActorTriggerBase> alive = row.lock();
  Transform* from = source.Get();
  if (!alive || !from || !from->GetGameObject().ActiveInHierarchy()) co_return;
  // Only the source is required. The target may have gone during the wait, so each kind must be
  // ready for a null one.
  alive->OnEventTriggered(from, target.Get(), state);
}

void IActorTarget::Describe(TypeBuilder<IActorTarget>& type) { type.Property("Target", &IActorTarget::Target); }

void ActorTriggerBase::Describe(TypeBuilder<ActorTriggerBase>& type) {
  using Self = ActorTriggerBase;
  type.Field("eventName", &Self::eventName)
      .Field("btnName", &Self::btnName)
      .Field("delay", &Self::delay)
      .Field("enabled", &Self::enabled)
      .Property("EventName", &Self::EventName)
      .Property("BtnName", &Self::BtnName)
      .Property("Delay", &Self::Delay)
      .Property("Enalbed", &Self::Enabled, &Self::SetEnabled)
      .Property("ActorTriggers", &Self::Owner, &Self::SetOwner)
      .Property("Actor", &Self::Actor)
      .Method("Destroy", &Self::Destroy)
      .Method("Update", &Self::Update)
      .Method("UpdateTrigger", &Self::UpdateTrigger)
      .Method("OnAnimatorEvent", &Self::OnAnimatorEvent);
}

}  // namespace Halcyra
