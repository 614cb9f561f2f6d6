#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/tasks/Waitable.h"

namespace Vell {

/// Work that the engine finishes in a later frame. Always held by a shared pointer.
class AsyncOperation : public Waitable, public std::enable_shared_from_this<AsyncOperation> {
 public:
  static void Describe(TypeBuilder<AsyncOperation>& type);

  bool KeepWaiting() override { return !done; }
  /// Whether the work has finished, well or with an `Error`.
  bool IsDone() const { return done; }
  /// From 0 to 1.
  virtual float Progress() const { return done ? 1 : progress; }
  /// Why it failed; empty when it did not.
  const std::string& Error() const { return error; }
  /// Raised once with the operation when it finishes, well or not; its listeners are then let go.
  Event<std::shared_ptr<AsyncOperation>>& Completed() { return completed; }

  void SetProgress(float value) { progress = value; }
  /// Ends the operation and raises `Completed`, the first time only.
  void Finish(std::string failure = {});

 private:
  Event<std::shared_ptr<AsyncOperation>> completed;
  std::string error;
  float progress = 0;
  bool done = false;
};

}  // namespace Vell
