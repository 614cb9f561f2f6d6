#include "core/scheduler/Scheduler.h"

#include <mutex>

#include "core/logging/LogSystem.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("Scheduler");

void MoveAll(std::vector<Action>& from, std::vector<Action>& to) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  from.clear();
}

/// The one queue that other threads reach, and so the one that is no singleton.
class PostedTasks {
 public:
  void Add(Action action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
  }

  void MoveTo(std::vector<Action>& list) {
    const std::lock_guard lock(mutex);
    MoveAll(actions, list);
  }

 private:
  std::mutex mutex;
  std::vector<Action> actions;
} postTasks;

struct DelayTime {
  double time;  ///< Real time.
  Action task;
};

struct Queues : Singleton<Queues> {
  ~Queues() { Clear(); }

  void Clear() {
    // The actions end only after the lists are empty, because what they hold may queue more as it goes.
    std::vector<Action> dropped = std::exchange(executing, {});
    const std::vector<DelayTime> droppedDelays = std::exchange(delayTasks, {});
    postTasks.MoveTo(dropped);
    MoveAll(nextFrameTasks, dropped);
    frameTasks.Clear();
  }

  void CollectDueTasks() {
    if (delayTasks.empty()) return;
    const double now = Time::PreciseRealTime();
    for (DelayTime& delayed : delayTasks) {
      if (delayed.time <= now) executing.push_back(delayed.task.Take());
    }
    std::erase_if(delayTasks, [now](const DelayTime& delayed) { return delayed.time <= now; });
  }

  void Pump() {
    frameTasks.ForEach([](Action::Target& listener) { logger.Guard([&] { listener.Call(); }); }, LateListeners::Join);

    postTasks.MoveTo(executing);
    MoveAll(nextFrameTasks, executing);
    CollectDueTasks();
    // By index, because a task may clear the list.
    for (size_t index = 0; index < executing.size(); ++index) logger.Guard(executing[index].Take());
    executing.clear();
  }

  Ref<Scheduler> instance;
  Event<> frameTasks;
  std::vector<Action> nextFrameTasks;
  std::vector<DelayTime> delayTasks;
  std::vector<Action> executing;  ///< Kept between pumps for its capacity.
};

Task AwaitOne(std::shared_ptr<Waitable> routine) { co_await Wait::For(routine); }

}  // namespace

Scheduler* Scheduler::Instance() {
  Ref<Scheduler>& instance = Queues::Instance().instance;
  if (!instance && Application::IsPlaying()) instance = Create<GameObject>("Scheduler")->AddComponent<Scheduler>();
  return instance.Get();
}

TaskHandle Scheduler::RunCoroutine(Task routine) {
  Scheduler* host = Instance();
  return host ? host->StartTask(std::move(routine)) : nullptr;
}

void Scheduler::StopShcCoroutine(const TaskHandle& handle) {
  if (Instance()) StopTask(handle);
}

Listener Scheduler::AddFrameListener(const Action& action) { return Queues::Instance().frameTasks.Add(action); }

void Scheduler::RemoveFrameListener(Listener handle) {
  if (!handle.Remove()) throw Error("The frame listener is not in the scheduler's list.");
}

void Scheduler::PostTask(Action action) { postTasks.Add(std::move(action)); }

void Scheduler::Delay(Action action) { Queues::Instance().nextFrameTasks.push_back(std::move(action)); }

void Scheduler::Delay(Action action, float seconds) {
  Queues::Instance().delayTasks.push_back({Time::PreciseRealTime() + seconds, std::move(action)});
}

void Scheduler::Clear() { Queues::Instance().Clear(); }

void Scheduler::OnCreate() {
  GetGameObject().DontDestroyOnLoad();
  if (Ref<Scheduler>& instance = Queues::Instance().instance; !instance) instance = this;
}

void Scheduler::OnUpdate() {
  if (Queues& queues = Queues::Instance(); queues.instance == this) queues.Pump();
}

void Scheduler::OnDestroy() {
  if (Queues& queues = Queues::Instance(); queues.instance == this) queues.Clear();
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
