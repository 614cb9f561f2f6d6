/*
 * Ends an operation once: the flag is set before the listeners run, so a second `Finish`, even
 * from a listener, returns at once.
 */
#include "engine/tasks/AsyncOperation.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void AsyncOperation::Finish(std::string failure) {
  if (std::exchange(done, true)) return;
  error = std::move(failure);
  // Keeps the operation alive if a listener drops the last other pointer.
  const std::shared_ptr<AsyncOperation> self = shared_from_this();
  completed.InvokeGuarded(self);
  completed.Clear();
}

void AsyncOperation::Describe(TypeBuilder<AsyncOperation>& type) {
  type.Property("IsDone", &AsyncOperation::IsDone)
      .Property("Progress", &AsyncOperation::Progress)
      .Property("Error", &AsyncOperation::Error)
      .Property("Completed", &AsyncOperation::Completed);
}

}  // namespace Vell
