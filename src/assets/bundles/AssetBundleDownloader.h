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

  int workerCount = 4;
  int maxWriteCountInTime = 5;  ///< Files a frame.
  // Raised with the address, for each attempt.
  Vell::Event<const std::string&> DownloadStartEvent;
  Vell::Event<const std::string&> DownloadFinishEvent;

 private:
  void StartTask(const TaskRef& task);

  std::deque<TaskRef> pendingQueue;
  int working = 0;
  int writeCountInTime = 0;
};

}  // namespace Halcyra
