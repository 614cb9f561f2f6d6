#include "assets/downloads/DownloadHandlerBundle.h"

#include "assets/downloads/DownloadBufferMgr.h"
#include "core/scheduler/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

DownloadHandlerBundle::DownloadHandlerBundle(std::string path, int size, DownloadBuffer::Completion cb, int cbData)
    : downloadBuffer(DownloadBufferMgr::GetBuffer(size)), path(std::move(path)), size(size) {
  downloadBuffer->StarReceiveData(this->path, size, std::move(cb), cbData);
}

DownloadHandlerBundle::~DownloadHandlerBundle() {
  // The scripts' collector may be running, so this is no time to call them.
  if (downloadBuffer) Scheduler::Delay([buffer = downloadBuffer] { buffer->StopReceiveData(); });
}

void DownloadHandlerBundle::ReceiveContentLength(uint64_t length) {
  if (std::cmp_equal(length, size)) return;
  Log::Info("[DownloadHandlerBundle] ReceiveContentLength Not Same Expect:{0} Got:{1} Path:{2}", size, length, path);
}

bool DownloadHandlerBundle::ReceiveData(std::string_view bytes) {
  const std::shared_ptr<DownloadBuffer> buffer = downloadBuffer;
  if (bytes.empty() || !buffer) return false;
  buffer->ReceiveData(bytes);
  return !buffer->IsStoped();
}

void DownloadHandlerBundle::OnDestroy() {
  if (const auto buffer = std::exchange(downloadBuffer, nullptr)) buffer->StopReceiveData();
}

void DownloadHandlerBundle::SetPriority(int priority) {
  if (downloadBuffer) downloadBuffer->SetPriority(priority);
}

void DownloadHandlerBundle::Describe(TypeBuilder<DownloadHandlerBundle>& type) {
  // Chunks are views into the request's own memory, so a receive array has no use.
  const auto withReceiveArray = [](std::string path, int size, DownloadBuffer::Completion cb, int cbData,
                                   [[maybe_unused]] int preallocatedBufferSize) {
    return std::make_shared<DownloadHandlerBundle>(std::move(path), size, std::move(cb), cbData);
  };
  type.Constructor<std::string, int, DownloadBuffer::Completion, int>()
      // The same handler from five arguments; the last, a buffer size, is ignored.
      .Static("New", withReceiveArray)
      .Method("OnDestroy", &DownloadHandlerBundle::OnDestroy)
      .Method("SetPriority", &DownloadHandlerBundle::SetPriority);
}

}  // namespace Halcyra
