/*
 * Pools download buffers by capacity, flushes those in use and destroys them on request. A buffer
 * stays in activeBufferList from its creation until it is destroyed, and while free it is also in
 * the bufferDic queue of its capacity. GetBuffer takes it out of the queue only, and the buffer
 * returns itself through ReleaseBuffer after its completion callback. The settings here are read
 * by the buffers whenever they flush.
 */
#include "assets/downloads/DownloadBufferMgr.h"

#include <algorithm>
#include <deque>
#include <map>

#include "assets/downloads/DownloadBuffer.h"
#include "assets/downloads/DownloadOverlay.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Buffer = std::shared_ptr<DownloadBuffer>;

struct BufferTable : Singleton<BufferTable> {
  std::vector<Buffer> activeBufferList;         ///< In the order made.
  std::map<int, std::deque<Buffer>> bufferDic;  ///< The free ones, by capacity, smallest first.
  int minWriteSize = 1024;
  // At 0 a buffer may flush in every Update.
  float writeCD = 0;
  bool isDebug = false;
  DownloadOverlay overlay;
};

BufferTable& Table() { return BufferTable::Instance(); }

// The queue must not be empty.
Buffer TakeFirst(std::deque<Buffer>& queue) {
  Buffer buffer = std::move(queue.front());
  queue.pop_front();
  return buffer;
}

/// The buffers have left the table by now, because their callbacks may use it.
void DestroyAll(const std::vector<Buffer>& buffers, bool isGameStop) {
  for (const Buffer& buffer : buffers) Guarded([&] { buffer->OnDestory(isGameStop); });
}

}  // namespace

int DownloadBufferMgr::MinWriteSize() { return Table().minWriteSize; }
// Takes any value, since FlushAmount clamps its result to between one byte and what is waiting.
void DownloadBufferMgr::SetMinWriteSize(int bytes) { Table().minWriteSize = bytes; }
float DownloadBufferMgr::WriteCD() { return Table().writeCD; }
void DownloadBufferMgr::SetWriteCD(float seconds) { Table().writeCD = seconds; }
bool DownloadBufferMgr::IsDebug() { return Table().isDebug; }
void DownloadBufferMgr::SetIsDebug(bool value) { Table().isDebug = value; }

GuiStyle& DownloadBufferMgr::MessageStyle::ContentStyle() { return Table().overlay.TextStyles().content; }
GuiStyle& DownloadBufferMgr::MessageStyle::LogContentStyle() { return Table().overlay.TextStyles().logContent; }
GuiStyle& DownloadBufferMgr::MessageStyle::ButtonTextStyle() { return Table().overlay.TextStyles().buttonText; }

void DownloadBufferMgr::CreateBuffer(int size) {
  if (size < 0) throw Error("A download buffer cannot have {} bytes", size);
  // A new buffer starts out free, so it enters both the list and its queue. Size 0 is allowed and
  // makes a buffer that writes straight to the file.
  ReleaseBuffer(Table().activeBufferList.emplace_back(std::make_shared<DownloadBuffer>(size)));
}

// A count below 1 means all of that capacity. Free buffers go first, then busy ones in the order
// made: with a count of 3, two free and two busy, both free ones and the older busy one go.
void DownloadBufferMgr::DestoryBuffer(int size, int count) {
  BufferTable& table = Table();
  const auto queue = table.bufferDic.find(size);
  // Queues stay in the map when they run empty, so a capacity whose buffers are all busy still
  // gets past this.
  if (queue == table.bufferDic.end()) return;

  std::vector<Buffer> chosen;
  const auto wantsMore = [&] { return count < 1 || std::ssize(chosen) < count; };
  while (wantsMore() && !queue->second.empty())
    std::erase(table.activeBufferList, chosen.emplace_back(TakeFirst(queue->second)));
  // If more are wanted here, the free ones have already left the list, so a match on the capacity
  // is a busy buffer.
  std::erase_if(table.activeBufferList, [&](const Buffer& busy) {
    if (!wantsMore() || !std::cmp_equal(busy->BufferLength(), size)) return false;
    chosen.push_back(busy);
    return true;
  });
  DestroyAll(chosen, false);
}

void DownloadBufferMgr::DestoryAllBuffer(bool isGameStop) {
  // Cleared before any callback runs, so that GetBuffer cannot hand out a buffer about to be
  // destroyed. The list is swapped out for the same reason, and buffers that a callback creates
  // survive.
  Table().bufferDic.clear();
  DestroyAll(std::exchange(Table().activeBufferList, {}), isGameStop);
}

// Takes the smallest free buffer that is large enough, else the largest free one. With 1024, 4096
// and 8192 free, a size of 3000 gets 4096 and one of 10000 gets 8192.
Buffer DownloadBufferMgr::GetBuffer(int size) {
  std::deque<Buffer>* best = nullptr;
  for (auto& [capacity, queue] : Table().bufferDic) {
    if (queue.empty()) continue;
    best = &queue;
    if (capacity >= size) break;
  }
  if (best) return TakeFirst(*best);

  Log::Info("自动创建一个大小为0的buffer");
  // With nothing free the download still goes ahead, unbuffered, and the new buffer stays in the
  // pool afterwards.
  CreateBuffer(0);
  return TakeFirst(Table().bufferDic[0]);
}

void DownloadBufferMgr::ReleaseBuffer(const Buffer& buffer) {
  // The capacity is the key, so this must not follow OnDestory, which leaves a length of 0.
  Table().bufferDic[static_cast<int>(buffer->BufferLength())].push_back(buffer);
}

void DownloadBufferMgr::Update() {
  BufferTable& table = Table();
  const float now = Time::RealTime();
  // A callback may make and destroy buffers, but only one with bytes in its ring can call back.
  std::vector<Buffer> loaded;
  std::ranges::copy_if(table.activeBufferList, std::back_inserter(loaded), &DownloadBuffer::UsedCache);
  // The copied pointers keep a buffer alive if an earlier callback destroys it; its own Update
  // then returns at once.
  for (const Buffer& buffer : loaded) Guarded([&] { buffer->Update(now); });
  // Comes after the flushes, so the overlay sees the list as the callbacks left it.
  if (table.isDebug) table.overlay.Update(table.activeBufferList, now);
}

void DownloadBufferMgr::OnGUI() {
  if (IsDebug()) Table().overlay.Draw();
}

void DownloadBufferMgr::OnGameStop() {
  // Downloads still under way are dropped without their callbacks.
  DestoryAllBuffer(true);
  if (IsDebug()) Table().overlay.ResetTotals();
}

const DownloadOverlay& DownloadBufferMgr::Statistics() { return Table().overlay; }

void DownloadBufferMgr::Describe(TypeBuilder<DownloadBufferMgr>& type) {
  // GetBuffer and ReleaseBuffer are not registered here.
  type.StaticProperty("MinWriteSize", &MinWriteSize, &SetMinWriteSize)
      .StaticProperty("WriteCD", &WriteCD, &SetWriteCD)
      .StaticProperty("IsDebug", &IsDebug, &SetIsDebug)
      .Static("CreateBuffer", &CreateBuffer)
      .Static("DestoryBuffer", &DestoryBuffer)
      .Static("DestoryAllBuffer", &DestoryAllBuffer)
      .Static("OnGameStop", &OnGameStop)
      .Static("Update", &Update);
}

}  // namespace Halcyra
