/*
 * Joins the static calls to the queues that do the work and to the component whose `OnUpdate`
 * pumps them. The queues belong to a singleton and not to the component, so work can be queued
 * before a component exists. Starting a coroutine does need the component, and `Instance` makes it
 * on demand.
 */
#include "core/scheduler/Scheduler.h"

#include "core/logging/LogSystem.h"
#include "core/scheduler/TaskQueues.h"
#include "engine/application/Application.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("Scheduler");

PostedTasks postTasks;

struct Queues : Singleton<Queues> {
  Ref<Scheduler> instance;
  TaskQueues tasks{postTasks, &logger};
};

// Turns a script's waitable into a task that `RunCoroutine` accepts. The pointer is taken by value
// so that the coroutine's frame owns it while suspended.
Task AwaitOne(std::shared_ptr<Waitable> routine) { co_await Wait::For(routine); }

}  // namespace

Scheduler* Scheduler::Instance() {
  Ref<Scheduler>& instance = Queues::Instance().instance;
  if (!instance && Application::IsPlaying()) instance = Create<GameObject>("Scheduler")->AddComponent<Scheduler>();
  return instance.Get();
}

TaskHandle Scheduler::RunCoroutine(Task routine) {
  Scheduler* host = Instance();
  // Without a host the routine is not started, and the caller gets a null handle.
  return host ? host->StartTask(std::move(routine)) : nullptr;
}

void Scheduler::StopShcCoroutine(const TaskHandle& handle) {
  if (Instance()) StopTask(handle);
}

Listener Scheduler::AddFrameListener(const Action& action) { return Queues::Instance().tasks.AddFrameListener(action); }

void Scheduler::RemoveFrameListener(Listener handle) {
  if (!handle.Remove()) throw Error("The frame listener is not in the scheduler's list.");
}

// Touches only the locked list and not the `Queues` singleton, which is what lets other threads
// call it.
void Scheduler::PostTask(Action action) { postTasks.Add(std::move(action)); }

void Scheduler::Delay(Action action) { Queues::Instance().tasks.Delay(std::move(action)); }

void Scheduler::Delay(Action action, float seconds) { Queues::Instance().tasks.Delay(std::move(action), seconds); }

void Scheduler::Clear() { Queues::Instance().tasks.Clear(); }

void Scheduler::OnCreate() {
  GetGameObject().DontDestroyOnLoad();
  // Only the first component takes the place; a further one leaves it alone and so does not pump.
  if (Ref<Scheduler>& instance = Queues::Instance().instance; !instance) instance = this;
}

void Scheduler::OnUpdate() {
  if (Queues& queues = Queues::Instance(); queues.instance == this) queues.tasks.Pump();
}

void Scheduler::OnDestroy() {
  // The same test keeps a surplus component from emptying the queues of the registered one as it
  // goes.
  if (Queues& queues = Queues::Instance(); queues.instance == this) queues.tasks.Clear();
}

void Scheduler::Describe(TypeBuilder<Scheduler>& type) {
  type.Static("AddFrameListener", &AddFrameListener)
      .Static("RemoveFrameListener", &RemoveFrameListener)
      .Static("RunCoroutine", [](std::shared_ptr<Waitable> routine) { return RunCoroutine(AwaitOne(routine)); })
      .Static("StopShcCoroutine", &StopShcCoroutine)
      .Static("PostTask", &PostTask)
      .Static("Delay", static_cast<void (*)(Action)>(&Delay))
      .Static("Delay", static_cast<void (*)(Action, float)>(&Delay))
      .Static("Clear", &Clear);
}

}  // namespace Halcyra
