/*
 * Switches a component on and off and keeps hold of the tasks it has started, so that they can be
 * stopped together.
 */
#include "engine/object/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void Behaviour::SetEnabled(bool value) {
  // Setting the same value again does nothing, and before the component has an object only the
  // flag is stored.
  if (std::exchange(switchedOn, value) != value && gameObject) UpdateLifeCycle();
}

TaskHandle Behaviour::StartTask(Task task) {
  if (ended || !GetGameObject().ActiveInHierarchy()) {
    Log::Error("A task cannot start on \"{}\", which is inactive", Name());
    return nullptr;
  }
  // Finished tasks are cleared out only when the list is about to grow.
  if (tasks.size() == tasks.capacity()) std::erase_if(tasks, [](const TaskHandle& each) { return !each->IsRunning(); });
  TaskHandle handle = tasks.emplace_back(std::make_shared<RunningTask>(std::move(task)));
  RunningTask::Start(handle);
  return handle;
}

void Behaviour::StopTask(const TaskHandle& task) {
  // Stopping may drop the very handle that was passed.
  if (const TaskHandle kept = task) kept->Stop();
}

void Behaviour::StopAllTasks() {
  // The list is emptied first, so a task that changes it while being stopped does not disturb the
  // loop.
  for (const TaskHandle& task : std::exchange(tasks, {})) task->Stop();
}

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
  type.Field("enabled", &Behaviour::switchedOn)
      .Property("Enabled", &Behaviour::Enabled, &Behaviour::SetEnabled)
      .Method("StopAllTasks", &Behaviour::StopAllTasks);
}

}  // namespace Vell
