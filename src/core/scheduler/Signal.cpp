/*
 * Keeps the callbacks in one shared event, made at the first `Add`. Each handle refers to it
 * weakly, so a handle that outlives its signal does not keep the event alive.
 */
#include "core/scheduler/Signal.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void SignalHandle::Dispose() {
  if (signal.expired()) return;
  if (!listener.Remove()) throw Error("The callback is not in the signal's list.");
  // Reached only after a successful removal; from then on the pointer counts as expired, and a
  // further call returns early.
  signal.reset();
}

std::shared_ptr<SignalHandle> Signal::Add(const SignalDelegate& callback) {
  if (!callback) throw Error("The signal's callback is missing.");
  if (!signalDelegates) signalDelegates = std::make_shared<Delegates>();
  return std::make_shared<SignalHandle>(signalDelegates, signalDelegates->Add(callback));
}

void Signal::Invoke(const Values& args) const {
  if (!signalDelegates) return;
  signalDelegates->ForEach([&](SignalDelegate::Target& callback) { callback.Call(args); }, LateListeners::Join);
}

void Signal::Clear() {
  if (signalDelegates) signalDelegates->Clear();
}

void SignalHandle::Describe(TypeBuilder<SignalHandle>& type) { type.Method("Dispose", &SignalHandle::Dispose); }

}  // namespace Halcyra
