#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tasks/Task.h"

namespace Vell {

/// A component that can be switched off, and that hosts resumable tasks.
class Behaviour : public Component {
 public:
  static void Describe(TypeBuilder<Behaviour>& type);

  bool Enabled() const { return switchedOn; }
  void SetEnabled(bool value);

  /// Runs the task to its first wait. It dies when the object is deactivated or this component is destroyed;
  /// merely disabling the component leaves it running. On an inactive object it logs an error and returns null.
  TaskHandle StartTask(Task task);
  /// A null or finished task is ignored.
  static void StopTask(const TaskHandle& task);
  /// Stops every task that this component started; they do not resume.
  void StopAllTasks();

 protected:
  Behaviour() = default;

 private:
  void OnDeactivated() final { StopAllTasks(); }

  std::vector<TaskHandle> tasks;
};

}  // namespace Vell
