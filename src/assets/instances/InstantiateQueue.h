#pragma once

#include <memory>

#include "core/collections/PriorityQueue.h"
#include "engine/base/Event.h"
#include "engine/object/GameObject.h"

namespace Halcyra {

/// Spreads instantiations over frames, the highest priority first.
class InstantiateQueue : public std::enable_shared_from_this<InstantiateQueue> {
 public:
  static void Describe(Vell::TypeBuilder<InstantiateQueue>& type);

  using Instantiated = Vell::Callback<void(Vell::Ref<Vell::GameObject>)>;

  /// An empty queue that serves one instantiation a frame until `InstantiateCountPerFrame` says otherwise.
  InstantiateQueue();
  InstantiateQueue(const InstantiateQueue&) = delete;
  InstantiateQueue& operator=(const InstantiateQueue&) = delete;

  /// A queue for the scripts to share; none until they set one.
  static std::shared_ptr<InstantiateQueue> Global();
  static void SetGlobal(std::shared_ptr<InstantiateQueue> queue);

  /// The budget of a frame. With 0 or less nothing is ever served.
  int InstantiateCountPerFrame() const { return instantiateCountPerFrame; }
  void SetInstantiateCountPerFrame(int value) { instantiateCountPerFrame = value; }

  /// Calls back within this call while the budget lasts. The instance is null when the template has gone.
  void Instantiate(Vell::Ref<Vell::GameObject> prefab, int priority, Instantiated callback);

 private:
  struct Task {
    Vell::Ref<Vell::GameObject> prefab;
    Instantiated callback;
    int priority;
  };

  struct TaskComparer {
    auto operator()(const Task& first, const Task& second) const { return first.priority <=> second.priority; }
  };

  bool HasBudget() const { return instantiatedCount < instantiateCountPerFrame; }
  void Serve(const Task& task);
  void Update();

  PriorityQueue<Task, TaskComparer> pendingTasks;
  int instantiatedCount = 0;
  int instantiateCountPerFrame = 1;
  Vell::Subscription updateHandle;
};

}  // namespace Halcyra
