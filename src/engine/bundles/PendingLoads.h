#pragma once

#include <deque>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

namespace Vell {

/// Finishes asynchronous loads at the start of each frame, oldest first. Once a frame has spent its share of time on
/// them the rest wait, except in a headless run, whose frames do not depend on the clock.
class PendingLoads : public Singleton<PendingLoads> {
 public:
  /// Tries to finish a load and tells whether it did. With `mustFinish` it waits for other threads.
  using Step = Callback<bool(bool mustFinish)>;

  PendingLoads();

  void Add(Step step) { steps.push_back(std::move(step)); }

 private:
  void Run();

  std::deque<Step> steps;
  Subscription frames;
};

}  // namespace Vell
