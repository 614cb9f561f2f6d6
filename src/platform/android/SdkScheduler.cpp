#include "platform/android/SdkScheduler.h"

#include "core/scheduler/TaskQueues.h"
#include "engine/application/Application.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

PostedTasks postTasks;

struct Queues : Singleton<Queues> {
  Ref<SdkScheduler> instance;
  TaskQueues tasks{postTasks, nullptr};
};

}  // namespace

SdkScheduler* SdkScheduler::Instance() {
  Ref<SdkScheduler>& instance = Queues::Instance().instance;
  if (!instance && Application::IsPlaying()) instance = Create<GameObject>("Scheduler")->AddComponent<SdkScheduler>();
  return instance.Get();
}

void SdkScheduler::PostTask(Action task) { postTasks.Add(std::move(task)); }

Listener SdkScheduler::AddFrameListener(const Action& action) {
  return Queues::Instance().tasks.AddFrameListener(action);
}

void SdkScheduler::RemoveFrameListener(Listener handle) {
  if (!handle.Remove()) throw Error("The frame listener is not in the SDK scheduler's list.");
}

void SdkScheduler::Delay(Action task) { Queues::Instance().tasks.Delay(std::move(task)); }

void SdkScheduler::Delay(Action task, float time) { Queues::Instance().tasks.Delay(std::move(task), time); }

TaskHandle SdkScheduler::RunCoroutine(Task routine) {
  SdkScheduler* host = Instance();
  return host ? host->StartTask(std::move(routine)) : nullptr;
}

void SdkScheduler::OnCreate() {
  GetGameObject().DontDestroyOnLoad();
  Queues& queues = Queues::Instance();
  queues.tasks.Clear();
  if (!queues.instance) queues.instance = this;
}

void SdkScheduler::OnUpdate() {
  if (Queues& queues = Queues::Instance(); queues.instance == this) queues.tasks.Pump();
}

void SdkScheduler::OnDestroy() {
  if (Queues& queues = Queues::Instance(); queues.instance == this) queues.tasks.Clear();
}

// None of its members is for the scripts; templates may carry the component.
void SdkScheduler::Describe(TypeBuilder<SdkScheduler>& /*type*/) {}

}  // namespace Halcyra
