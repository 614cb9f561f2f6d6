#pragma once

#include "assets/downloads/DownloadBuffer.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

/// Streams a web request's body to a file through a pooled buffer. Call `OnDestroy` once the request is done.
class DownloadHandlerBundle final : public Vell::DownloadHandler {
 public:
  static void Describe(Vell::TypeBuilder<DownloadHandlerBundle>& type);

  /// `size` is the file's expected length; any other fails the download.
  DownloadHandlerBundle(std::string path, int size, DownloadBuffer::Completion cb, int cbData);
  DownloadHandlerBundle(const DownloadHandlerBundle&) = delete;
  DownloadHandlerBundle& operator=(const DownloadHandlerBundle&) = delete;
  /// Ends a download that was never ended, in the next frame.
  ~DownloadHandlerBundle() override;

  void ReceiveContentLength(uint64_t length) override;
  bool ReceiveData(std::string_view bytes) override;

  /// Ends the download, the first time only.
  void OnDestroy();
  /// A higher one flushes more, and more often. 0 writes everything at once.
  void SetPriority(int priority);

 private:
  std::shared_ptr<DownloadBuffer> downloadBuffer;
  std::string path;
  int size;
};

}  // namespace Halcyra
