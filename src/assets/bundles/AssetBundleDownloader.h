#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace Halcyra {

class AssetBundleLoadTask;

/// Lets a few downloads run at a time, oldest first, and spreads their writing over frames.
class AssetBundleDownloader {
 public:
  using TaskRef = std::shared_ptr<AssetBundleLoadTask>;

  void Start(const TaskRef& task);
  /// Ends an attempt. A task that tries again keeps its worker.
  void Complete(const TaskRef& task, bool isTryReDownload);

  /// Counts one write against this frame's budget; false when that is spent.
  bool TakeWrite();
  void ClearWriteCountLimit() { writeCountInTime = 0; }
  /// Files written a frame; 5 by default.
  void SetMaxWriteCountLimit(int count) { maxWriteCountInTime = count; }

  /// Downloads at a time; 4 by default. Raising it starts queued ones at the next finish.
  int WorkerCount() const { return workerCount; }
  void SetWorkerCount(int count) { workerCount = count; }
  // Raised with the address, for each attempt.
  Vell::Event<const std::string&> DownloadStartEvent;
  Vell::Event<const std::string&> DownloadFinishEvent;

 private:
  void StartTask(const TaskRef& task);

  int workerCount = 4;
  int maxWriteCountInTime = 5;
  std::deque<TaskRef> pendingQueue;
  int working = 0;
  int writeCountInTime = 0;
};

}  // namespace Halcyra
