/*
 * Limits how many instances are created per frame. A request is served within the call while
 * budget is left and is queued by priority otherwise; the frame listener serves queued ones and
 * then renews the budget. With a budget of 1, the second request of a frame waits for a later
 * Update.
 */
#include "assets/instances/InstantiateQueue.h"

#include "assets/pools/Pools.h"
#include "core/scheduler/Scheduler.h"
#include "engine/base/ScopeExit.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct GlobalQueue : Singleton<GlobalQueue> {
  std::shared_ptr<InstantiateQueue> queue;
};

}  // namespace

InstantiateQueue::InstantiateQueue() : updateHandle(Scheduler::AddFrameListener([this] { Update(); })) {}

std::shared_ptr<InstantiateQueue> InstantiateQueue::Global() { return GlobalQueue::Instance().queue; }

void InstantiateQueue::SetGlobal(std::shared_ptr<InstantiateQueue> queue) {
  GlobalQueue::Instance().queue = std::move(queue);
}

void InstantiateQueue::Instantiate(Ref<GameObject> prefab, int priority, Instantiated callback) {
  Task task{std::move(prefab), std::move(callback), priority};
  if (HasBudget()) {
    Serve(task);
  } else {
    pendingTasks.Push(std::move(task));
  }
}

void InstantiateQueue::Serve(const Task& task) {
  // Counted before the callback, so that a request made from inside it already sees this one as
  // spent.
  ++instantiatedCount;
  task.callback(PrefabPool::Instance().Instantiate(task.prefab));
}

void InstantiateQueue::Update() {
  // A callback may let go of the queue.
  const std::shared_ptr<InstantiateQueue> keepAlive = weak_from_this().lock();
  // Declared after keepAlive and so run before it is released, which keeps the counter's owner
  // alive for the reset.
  const ScopeExit renewBudget = [this] { instantiatedCount = 0; };
  while (pendingTasks.Count() > 0 && HasBudget()) Serve(pendingTasks.Pop());
}

void InstantiateQueue::Describe(TypeBuilder<InstantiateQueue>& type) {
  type.Constructor<>()
      .StaticProperty("Global", &Global, &SetGlobal)
      .Property("InstantiateCountPerFrame", &InstantiateQueue::instantiateCountPerFrame);
}

}  // namespace Halcyra
