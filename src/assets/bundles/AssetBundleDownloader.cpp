#include "assets/bundles/AssetBundleDownloader.h"

#include "assets/bundles/AssetBundleLoadTask.h"

namespace Halcyra {

using namespace Vell;

void AssetBundleDownloader::Start(const TaskRef& task) {
  if (working < workerCount) return StartTask(task);
  pendingQueue.push_back(task);
}

void AssetBundleDownloader::StartTask(const TaskRef& task) {
  task->StartDownload();
  ++working;
  DownloadStartEvent.InvokeGuarded(task->Url());
}

void AssetBundleDownloader::Complete(const TaskRef& task, bool isTryReDownload) {
  // The worker is still held meanwhile, so that a load started by a listener cannot jump the queue.
  DownloadFinishEvent.InvokeGuarded(task->Url());
  --working;
  if (isTryReDownload) return StartTask(task);
  while (working < workerCount && !pendingQueue.empty()) {
    const TaskRef oldest = std::move(pendingQueue.front());
    pendingQueue.pop_front();
    StartTask(oldest);
  }
}

bool AssetBundleDownloader::TakeWrite() {
  if (writeCountInTime >= maxWriteCountInTime) return false;
  ++writeCountInTime;
  return true;
}

}  // namespace Halcyra
