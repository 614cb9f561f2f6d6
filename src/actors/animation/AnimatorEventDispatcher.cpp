/*
 * Maps event names to signals, so that animator states can raise events that other code listens to
 * by name. Listening or waiting creates a name's signal through `SignalOf`; raising only looks it
 * up. `DispatchEvent` packs the parameter and a copy of the state into generic values, and
 * `CallWith` unpacks them for a handler.
 */
#include "actors/animation/AnimatorEventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Unpacks what `DispatchEvent` packs: the parameter, then the boxed state.
void CallWith(const AnimatorEventHandler& handler, const Values& args) {
  // Stands in when the arguments hold no state; a missing parameter likewise becomes an empty
  // string, so a handler gets both arguments in any case.
  static const AnimatorStateInfo noState;
  const std::string* param = args.empty() ? nullptr : args[0].Get<std::string>();
  const Boxed* boxed = args.size() < 2 ? nullptr : args[1].Get<Boxed>();
  const std::shared_ptr<AnimatorStateInfo> state = boxed ? boxed->As<AnimatorStateInfo>() : nullptr;
  handler(param ? *param : std::string(), state ? *state : noState);
}

}  // namespace

void AnimatorEventDispatcher::DispatchEvent(const std::string& eventName, const std::string& param,
                                            const AnimatorStateInfo& stateInfo) {
  const auto found = eventTable.find(std::string_view(eventName));
  if (found == eventTable.end()) return;
  // A listener may add a name and make the table rehash, which invalidates `found`; from here on
  // only this copy of the pointer is used.
  const std::shared_ptr<Signal> signal = found->second;
  Values args;
  args.emplace_back(param);
  args.push_back(Value::Copy(stateInfo));
  signal->Invoke(args);
}

// The one place that adds names, and therefore the one that raises `Count`.
Signal& AnimatorEventDispatcher::SignalOf(const std::string& eventName) {
  if (eventTable.empty()) eventTable.reserve(32);
  std::shared_ptr<Signal>& signal = eventTable[eventName];
  if (!signal) signal = std::make_shared<Signal>();
  return *signal;
}

std::shared_ptr<SignalHandle> AnimatorEventDispatcher::ListenEvent(const std::string& eventName,
                                                                   const AnimatorEventHandler& handler) {
  // Checked before `SignalOf`, so a failed call leaves no empty entry in the table.
  if (!handler) throw Error("The listener of the animator event \"{}\" is missing.", eventName);
  return SignalOf(eventName).Add([handler](const Values& args) { CallWith(handler, args); });
}

std::shared_ptr<WaitAnimatorEvent> AnimatorEventDispatcher::WaitEvent(const std::string& eventName) {
  auto wait = std::make_shared<WaitAnimatorEvent>();
  // The listener holds the waiting object weakly, so the signal does not keep it alive; if its
  // owner has let it go, the event finds nothing to finish.
  const std::weak_ptr<WaitAnimatorEvent> weak = wait;
  wait->handle = SignalOf(eventName).Add([weak](const Values&) {
    const std::shared_ptr<WaitAnimatorEvent> waiting = weak.lock();
    if (!waiting || waiting->finished) return;
    // Set before the handle is disposed, so a repeated call returns at the check above.
    waiting->finished = true;
    if (const std::shared_ptr<SignalHandle> handle = std::exchange(waiting->handle, nullptr)) handle->Dispose();
  });
  return wait;
}

void AnimatorEventDispatcher::WaitEvent(const std::string& eventName, const AnimatorEventHandler& complete) {
  if (!Log::Assert(static_cast<bool>(complete), "The completion of AnimatorEventDispatcher.WaitEvent is missing.")) {
    return;
  }
  // The listener holds its own handle, so that it can take itself off at the first event.
  auto handle = std::make_shared<std::shared_ptr<SignalHandle>>();
  *handle = SignalOf(eventName).Add([complete, handle](const Values& args) {
    // Emptying the shared holder marks the wait as used. Since that and the disposal come before
    // `complete`, a completion that raises the same event again is not called a second time.
    const std::shared_ptr<SignalHandle> own = std::exchange(*handle, nullptr);
    if (!own) return;
    own->Dispose();
    CallWith(complete, args);
  });
}

void WaitAnimatorEvent::Describe(TypeBuilder<WaitAnimatorEvent>& type) {
  type.Property("IsFinished", &WaitAnimatorEvent::IsFinished);
}

void AnimatorEventDispatcher::Describe(TypeBuilder<AnimatorEventDispatcher>& type) {
  using Self = AnimatorEventDispatcher;
  // `WaitEvent` has two overloads under one script name, and the casts choose which one each entry
  // binds.
  type.Method("DispatchEvent", &Self::DispatchEvent)
      .Method("ListenEvent", &Self::ListenEvent)
      .Method("WaitEvent",
              static_cast<std::shared_ptr<WaitAnimatorEvent> (Self::*)(const std::string&)>(&Self::WaitEvent))
      .Method("WaitEvent",
              static_cast<void (Self::*)(const std::string&, const AnimatorEventHandler&)>(&Self::WaitEvent))
      .Property("Count", &Self::Count);
}

}  // namespace Halcyra
