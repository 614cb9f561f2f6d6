#pragma once

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The frame pump. Each frame it runs the frame listeners, then the posted, the next-frame and the due delayed tasks,
/// and logs what any of them throws. Work waits until the pumping object exists, and survives a restart.
/// All but `PostTask` is for the main thread only.
class Scheduler final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Scheduler>& type);

  /// The pumping component, made on a persistent object when first asked for. Null once the engine is ending.
  static Scheduler* Instance();

  /// Starts a task for a class that has no component of its own.
  static Vell::TaskHandle RunCoroutine(Vell::Task routine);
  /// Stops a task that `RunCoroutine` started; a nil or finished one is ignored.
  static void StopShcCoroutine(const Vell::TaskHandle& handle);

  /// Runs the action in every pump. Keep the handle in a `Subscription` when the action captures `this`.
  static Vell::Listener AddFrameListener(const Vell::Action& action);
  /// Throws when the listener is no longer listed.
  static void RemoveFrameListener(Vell::Listener handle);

  /// Runs the action on the main thread. Any thread may call it.
  static void PostTask(Vell::Action action);
  /// Runs the action in the next pump.
  static void Delay(Vell::Action action);
  /// Runs the action after that many seconds of real time.
  static void Delay(Vell::Action action, float seconds);

  /// Drops every listener and every queued action. Resumable tasks run on.
  static void Clear();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace Halcyra
