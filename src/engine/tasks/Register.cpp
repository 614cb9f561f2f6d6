/*
 * Registers the base `Waitable` first, then the two classes here that derive from it.
 */
#include "engine/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tasks/AsyncOperation.h"
#include "engine/tasks/Task.h"

namespace Vell {

void RegisterTasks() {
  RegisterType<Waitable>();
  RegisterType<AsyncOperation>();
  RegisterType<RunningTask>();
}

}  // namespace Vell
