#pragma once

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Carries the answers of the Java side to the main thread. Listener proxies post one task per callback from their own
/// threads, and the one component runs the posted tasks in its update, after the frame listeners and before the
/// next-frame and due delayed tasks. Making or destroying the component empties every list, so what is posted while
/// none exists is lost; what a task or a listener throws is dropped without a log. Nothing on the bridges' path makes
/// the component: the program reads `Instance` at start-up. All but `PostTask` is for the main thread only.
class SdkScheduler final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SdkScheduler>& type);

  /// The component, made on a persistent object named "Scheduler" when none was made through this yet and the
  /// application runs. Null otherwise.
  static SdkScheduler* Instance();

  /// Runs the action on the main thread in the next update. Any thread may call it.
  static void PostTask(Vell::Action task);
  /// Runs the action in every update; a listener that throws leaves the list.
  static Vell::Listener AddFrameListener(const Vell::Action& action);
  /// Throws when the listener is no longer listed.
  static void RemoveFrameListener(Vell::Listener handle);
  /// Runs the task in the next update.
  static void Delay(Vell::Action task);
  /// Runs the task in the first update at or after that many seconds of real time from now.
  static void Delay(Vell::Action task, float time);
  /// Starts a resumable task on the component; nothing when there is none.
  static Vell::TaskHandle RunCoroutine(Vell::Task routine);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace Halcyra
