/*
 * Runs the work of enabled components at their place in the frame. `JoinFrame` puts a worker on
 * the list of its kind, and the Animation and Effects phases go through those lists. A worker
 * whose component is disabled or gone is skipped, then dropped.
 */
#include "engine/application/FrameWorker.h"

#include <array>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/object/Component.h"

namespace Vell {

/// The workers of each kind. A disabled one leaves its list after the list's next run.
class FrameWorkers : public Singleton<FrameWorkers> {
 public:
  void Add(Component& component, FrameWorker& worker, FrameWork kind) {
    if (!std::exchange(worker.listed, true)) lists[static_cast<size_t>(kind)].push_back({component, &worker});
  }

 private:
  struct Entry {
    Ref<Component> component;
    FrameWorker* worker;  ///< The same object, valid while the handle is.

    bool IsRunning() const { return component && component->IsActiveAndEnabled(); }
  };

  void Run(FrameWork kind) {
    std::vector<Entry>& list = lists[static_cast<size_t>(kind)];
    // Goes by index because `Work` may enable a component that joins this very list, and growth
    // would invalidate iterators. The newcomer still runs in this pass.
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].IsRunning()) Guarded([&] { list[i].worker->Work(); });
    }
    std::erase_if(list, [](const Entry& entry) {
      // The worker may be touched only while its handle holds. Clearing the flag lets a later
      // `JoinFrame` list it again.
      if (entry.component) entry.worker->listed = entry.IsRunning();
      return !entry.IsRunning();
    });
  }

  std::array<std::vector<Entry>, static_cast<size_t>(FrameWork::Count)> lists;
  Subscription animation = Engine::Phase(FramePhase::Animation).Add([this] {
    Run(FrameWork::Animation);
    Run(FrameWork::Sequences);
  });
  Subscription effects = Engine::Phase(FramePhase::Effects).Add([this] { Run(FrameWork::Effects); });
};

void FrameWorker::JoinFrame(Component& self, FrameWork kind) { FrameWorkers::Instance().Add(self, *this, kind); }

}  // namespace Vell
