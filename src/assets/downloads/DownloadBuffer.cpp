/*
 * Collects the bytes of one download in a fixed ring and moves them to a file in larger writes.
 * StarReceiveData opens the file, ReceiveData fills the ring and writes out what does not fit, and
 * Update flushes at a pace set by the priority. After StopReceiveData, CompleteWhenDrained closes
 * the file, calls back and returns the buffer to DownloadBufferMgr. A failure discards the file at
 * once, but its callback waits until the download is ended or the buffer destroyed.
 */
#include "assets/downloads/DownloadBuffer.h"

#include <algorithm>

#include "assets/downloads/DownloadBufferMgr.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/ScopeExit.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A ring this full is flushed however few bytes that is.
constexpr float urgentFill = 0.8F;

}  // namespace

void DownloadBuffer::StarReceiveData(std::string path, int size, Completion cb, int cbData) {
  // This puts the priority back to 1, so SetPriority has to come after this call.
  download = {.path = std::move(path), .totalSize = size, .cb = std::move(cb), .cbData = cbData};
  try {
    if (Files::Exists(download.path)) {
      Log::Error("[DownloadBuffer] BigBug, exists {0}", download.path);
      Files::Remove(download.path);
    }
    if (size <= 0) throw Error("The expected size must be positive.");
    streamWriter.emplace(download.path);
  } catch (const std::exception& exception) {
    Log::Error("[DownloadBuffer] CreateFile Faild {0} {1}", download.path, exception.what());
    // Not reported yet: later chunks are dropped, and StopReceiveData then calls back with false.
    download.isFaild = true;
  }
}

void DownloadBuffer::ReceiveData(std::string_view bytes) {
  if (isDestoryed) return;
  download.receivedSize += std::ssize(bytes);
  if (DownloadBufferMgr::IsDebug()) traffic.downloadSpeed += std::ssize(bytes);
  // The expected size bounds the file: a server that sends more, or never stops, fails the download at once.
  if (download.receivedSize > download.totalSize && !download.isFaild) {
    Log::Error("[DownloadBuffer] {0} is longer than the {1} bytes expected", download.path, download.totalSize);
    OnFaild();
  }
  if (download.isFaild) return;

  // The tail of the chunk that stays in memory. With a ring of 100 holding 60, a chunk of 70 is
  // kept whole after 30 old bytes are written; of a chunk of 250, the ring's 60 and the first 150
  // are written and the last 100 kept. Older bytes go out first, to keep the file in order.
  const size_t kept = download.priority == 0 ? 0 : std::min(bytes.size(), buffer.size());
  if (kept < bytes.size()) {
    WriteOut(used);
    WriteToDisk(bytes.substr(0, bytes.size() - kept));
  } else if (kept > RestCache()) {
    WriteOut(kept - RestCache());
  }
  Store(bytes.substr(bytes.size() - kept));
}

void DownloadBuffer::StopReceiveData() {
  if (isDestoryed) return;
  download.isFinished = true;
  // Too many bytes have failed already in ReceiveData, so this catches a download that came up
  // short.
  if (download.receivedSize != download.totalSize) OnFaild();
  CompleteWhenDrained();
}

void DownloadBuffer::Update(float nowTime) {
  // An empty ring needs no completion here, because StopReceiveData has already finished such a
  // download.
  if (IsStoped() || used == 0) return;
  if (download.priority == 0) {
    WriteOut(used);
  } else if (nowTime >= timeStamp) {
    // With a WriteCD of 1 and a priority of 4, the next flush is due 0.25 later.
    timeStamp = nowTime + DownloadBufferMgr::WriteCD() / static_cast<float>(download.priority);
    WriteOut(FlushAmount());
  }
  CompleteWhenDrained();
}

void DownloadBuffer::OnDestory(bool isGameStop) {
  // Set before the callback, so that chunks or a stop coming from it are ignored and the buffer is
  // not released to the pool.
  isDestoryed = true;
  DeleteFile();
  const Download ended = Reset();
  // Frees the ring, so BufferLength is 0 from here on.
  buffer = std::vector<char>();
  if (!isGameStop) ended.cb(false, ended.cbData);
}

void DownloadBuffer::SetPriority(int value) { download.priority = std::max(value, 0); }

// With 2048 of 4096 bytes used, priority 1 and a minimum of 1024, the extra is 0.5 * 2048 / 10,
// rounded to 102, and 1126 bytes go out. The ring must not be empty, or the clamp would have its
// bounds reversed.
size_t DownloadBuffer::FlushAmount() const {
  const int64_t minWriteSize = DownloadBufferMgr::MinWriteSize();
  const auto waiting = static_cast<int64_t>(used);
  const float fill = static_cast<float>(used) / static_cast<float>(buffer.size());
  if (waiting < minWriteSize && fill < urgentFill && !download.isFinished) return 0;

  const int extra = Math::RoundToInt(fill * static_cast<float>(used) * static_cast<float>(download.priority) / 10);
  // At least one byte, so that the ring drains under any setting.
  return static_cast<size_t>(std::clamp<int64_t>(minWriteSize + extra, 1, waiting));
}

void DownloadBuffer::Store(std::string_view bytes) {
  // ReceiveData has made room for the bytes. A ring without capacity only gets empty ones, so this
  // return also avoids the modulo by zero below.
  if (bytes.empty() || IsStoped()) return;
  const size_t endPtr = (beginPtr + used) % buffer.size();
  // With a capacity of 10, the start at 7 and 2 used, 4 bytes go to index 9 and then to 0 to 2.
  const size_t beforeWrap = bytes.copy(&buffer[endPtr], buffer.size() - endPtr);
  bytes.copy(buffer.data(), bytes.size(), beforeWrap);
  used += bytes.size();
  if (DownloadBufferMgr::IsDebug()) traffic.totalWrited2MemSize += std::ssize(bytes);
}

// The count must not exceed the used bytes. The views stay valid after the counters move, since
// nothing is stored before the write returns.
void DownloadBuffer::WriteOut(size_t count) {
  if (count == 0) return;
  const size_t beforeWrap = std::min(count, buffer.size() - beginPtr);
  const std::string_view first(&buffer[beginPtr], beforeWrap);
  used -= count;
  beginPtr = used == 0 ? 0 : (beginPtr + count) % buffer.size();
  WriteToDisk(first, {buffer.data(), count - beforeWrap});
}

void DownloadBuffer::WriteToDisk(std::string_view first, std::string_view second) {
  // The writer is gone after a failure, and the bytes are dropped.
  if (!streamWriter) return;
  try {
    streamWriter->Write(first);
    if (!second.empty()) streamWriter->Write(second);
  } catch (const std::exception& exception) {
    Log::Error("[DownloadBuffer] WriteData2Disk Faild {0} {1}", download.path, exception.what());
    return OnFaild();
  }
  if (!DownloadBufferMgr::IsDebug()) return;
  ++traffic.totalIOCount;
  traffic.totalWrited2DiskSize += std::ssize(first) + std::ssize(second);
}

void DownloadBuffer::CompleteWhenDrained() {
  // A failed download does not wait for the ring, whose bytes no longer have a file.
  if (!download.isFinished || (!download.isFaild && used > 0)) return;
  // Comes before Reset, because a failed commit still has to turn the result into a failure.
  CloseFile();
  const Download ended = Reset();
  if (DownloadBufferMgr::IsDebug()) {
    ++totalFinishedCount;
    if (ended.isFaild) ++totalFaildCount;
  }

  // The buffer goes back only after the callback, so the callback cannot be handed this same
  // buffer for a new download. If the callback destroys it, it stays out of the pool.
  const ScopeExit release = [self = shared_from_this()] {
    if (!self->isDestoryed) DownloadBufferMgr::ReleaseBuffer(self);
  };
  ended.cb(!ended.isFaild, ended.cbData);
}

void DownloadBuffer::CloseFile() {
  if (!streamWriter) return;
  try {
    streamWriter->Commit();
    streamWriter.reset();
  } catch (const std::exception& exception) {
    Log::Error("[DownloadBuffer] CloseWriter Error {0} {1}", download.path, exception.what());
    download.isFaild = true;
    // The writer is still there, because Commit threw before the reset.
    DeleteFile();
  }
}

void DownloadBuffer::OnFaild() {
  // Only the first failure logs and deletes.
  if (std::exchange(download.isFaild, true)) return;
  if (DownloadBufferMgr::IsDebug()) {
    Log::Error("[DownloadBuffer]下载失败:path:{0} totalSize:{1} receivedSize:{2}", download.path, download.totalSize,
               download.receivedSize);
  }
  DeleteFile();
}

void DownloadBuffer::DeleteFile() {
  if (!streamWriter) return;
  Log::Info("[DownloadBuffer] Try Delete {0} {1} {2}", download.path, download.totalSize, download.receivedSize);
  try {
    streamWriter->Discard();
  } catch (const std::exception& exception) {
    Log::Error("[DownloadBuffer] Delete Faild {0} {1}", download.path, exception.what());
  }
  streamWriter.reset();
}

DownloadBuffer::Download DownloadBuffer::Reset() {
  // Bytes left by a failed download are forgotten; the ring keeps its memory.
  beginPtr = used = 0;
  return std::exchange(download, {});
}

}  // namespace Halcyra
