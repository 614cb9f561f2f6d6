#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Files.h"

namespace Halcyra {

/// A ring of bytes in front of the file of one download at a time. The file gets its name only once it is whole.
class DownloadBuffer : public std::enable_shared_from_this<DownloadBuffer> {
 public:
  /// Called once, after the last byte is on disk or the download has failed.
  using Completion = Vell::Callback<void(bool success, int cbData)>;

  /// The work of one period of the statistics.
  struct Traffic {
    int64_t totalIOCount = 0;          ///< Writes to the file.
    int64_t totalWrited2MemSize = 0;   ///< Bytes put into the ring.
    int64_t totalWrited2DiskSize = 0;  ///< Bytes written to the file.
    int64_t downloadSpeed = 0;         ///< Bytes received.
  };

  /// With a capacity of 0 every chunk goes straight to the file.
  explicit DownloadBuffer(size_t capacity) : buffer(capacity) {}

  /// Begins a download that must bring exactly `size` bytes.
  void StarReceiveData(std::string path, int size, Completion cb, int cbData);
  /// Takes a chunk, first writing out as much as it needs room for.
  void ReceiveData(std::string_view bytes);
  /// Ends the download. The callback comes when the ring has drained.
  void StopReceiveData();
  /// One frame's flush, at that real time.
  void Update(float nowTime);
  /// Ends the buffer for good. A download in it fails; at a game stop without its callback.
  void OnDestory(bool isGameStop);

  /// A higher one flushes more, and more often. 0 writes everything at once.
  void SetPriority(int value);

  size_t BufferLength() const { return buffer.size(); }
  size_t UsedCache() const { return used; }
  size_t RestCache() const { return buffer.size() - used; }
  int FileSize() const { return download.totalSize; }
  int64_t ReceivedSize() const { return download.receivedSize; }
  /// Whether it has failed or is destroyed.
  bool IsStoped() const { return download.isFaild || isDestoryed; }

  // These count only while the manager is debugging.
  int TotalFinishedCount() const { return totalFinishedCount; }
  int TotalFaildCount() const { return totalFaildCount; }
  /// The traffic since the last `ClearDebugLogs`.
  const Traffic& GetDebugLogs() const { return traffic; }
  void ClearDebugLogs() { traffic = {}; }

 private:
  struct Download {
    std::string path;
    int totalSize = 0;
    int64_t receivedSize = 0;
    Completion cb;
    int cbData = 0;
    int priority = 1;
    bool isFaild = false;
    bool isFinished = false;
  };

  void Store(std::string_view bytes);
  void WriteOut(size_t count);
  void WriteToDisk(std::string_view first, std::string_view second = {});
  size_t FlushAmount() const;
  void CompleteWhenDrained();
  void CloseFile();
  void OnFaild();
  void DeleteFile();
  /// Readies the buffer for the next download, and gives the last one.
  Download Reset();

  std::vector<char> buffer;
  size_t beginPtr = 0;  ///< Where the oldest unwritten byte is.
  size_t used = 0;      ///< Unwritten bytes; none means the ring is empty.
  Download download;
  std::optional<Vell::Files::AtomicWriter> streamWriter;  ///< Under a temporary name until whole.
  float timeStamp = 0;                                    ///< The earliest real time of the next flush.
  bool isDestoryed = false;
  Traffic traffic;
  int totalFinishedCount = 0;
  int totalFaildCount = 0;
};

}  // namespace Halcyra
