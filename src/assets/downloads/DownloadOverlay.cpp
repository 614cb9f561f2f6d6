/*
 * Gathers download statistics about once a second and draws them as text panels. Until a period is
 * over, Update only refreshes the panels it has; after that it rebuilds the totals and the panels
 * from the buffers. Taking a buffer's traffic also clears it, so a second reader would take counts
 * away from this one. Draw shows what Update left in `totals` and `debugLogs` and does not touch
 * the buffers.
 */
#include "assets/downloads/DownloadOverlay.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/gui/Gui.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The least time between two rebuilds; a late call makes a longer period.
constexpr float period = 1;  // Seconds.
constexpr int linesPerColumn = 8;

/// No room at all counts as full.
float UsedPercent(size_t used, size_t capacity) {
  // The test keeps a zero capacity out of the division. 256 used of 1024 gives 25.
  return capacity == 0 ? 100 : static_cast<float>(used) / static_cast<float>(capacity) * 100;
}

// Takes the style by value, so the skin's own style stays as it is.
GuiStyle BoldStyle(GuiStyle style, int fontSize, TextAnchor alignment) {
  style.fontSize = fontSize;
  style.alignment = alignment;
  style.padding = {};
  style.fontStyle = FontStyle::Bold;
  return style;
}

Color ColorOfFill(float percent) {
  // Green below 50, yellow from 50, red from 80: 79.9 is still yellow.
  if (percent < 50) return {0, 1, 0};
  return percent < 80 ? Color(1, 235.0F / 255, 4.0F / 255) : Color(1, 0, 0);
}

}  // namespace

void DownloadOverlay::DebugLog::Refresh() {
  // The panel holds its buffer weakly. If the buffer is destroyed during a period, the panel turns
  // free and keeps its last figures until the next period drops it.
  const std::shared_ptr<DownloadBuffer> source = buffer.lock();
  isFree = !source || source->FileSize() <= 0;
  if (!source) return;
  usedpercent = UsedPercent(source->UsedCache(), source->BufferLength());
  fileSize = isFree ? "" : Format("{0:0.00}", ByteToMByte(source->FileSize()));
  receivedSize = isFree ? "" : Format("{0:0.00}", ByteToMByte(source->ReceivedSize()));
}

void DownloadOverlay::Update(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float now) {
  if (now - lastFlushTimeStamp < period) {
    for (DebugLog& line : debugLogs) line.Refresh();
  } else {
    // `elapsed` is at least one period here, so dividing by it is sound. With a start at 1 and a
    // call at 2.5 it is 1.5, and the next period starts at 2.5.
    BeginPeriod(buffers, now - std::exchange(lastFlushTimeStamp, now));
  }
}

void DownloadOverlay::BeginPeriod(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float elapsed) {
  // Everything restarts from zero but the running total of bytes written, which no buffer could
  // give back.
  totals = {.totalWritedSize = totals.totalWritedSize};
  debugLogs.clear();
  const auto speed = [&](int64_t bytes) { return Format("{0:0.0}", ByteToMByte(bytes) / elapsed); };
  for (const auto& buffer : buffers) {
    const DownloadBuffer::Traffic traffic = buffer->GetDebugLogs();
    // Must follow the read above: the next period then counts from zero, and no byte is counted
    // twice.
    buffer->ClearDebugLogs();
    totals.totalIOSpeed += traffic.totalIOCount;
    totals.totalWritedMemSpeed += traffic.totalWrited2MemSize;
    totals.totalWritedDiskSpeed += traffic.totalWrited2DiskSize;
    totals.totalDownloadSpeed += traffic.downloadSpeed;
    totals.totalBufferSize += buffer->BufferLength();
    totals.totalBufferUsedSize += buffer->UsedCache();
    // The finished and failed counts are summed afresh from the buffers, not added to the last
    // period's.
    totals.totalFinishedCount += buffer->TotalFinishedCount();
    totals.totalFalidCount += buffer->TotalFaildCount();
    DebugLog& line =
        debugLogs.emplace_back(DebugLog{.buffer = buffer,
                                        .capacity = buffer->BufferLength(),
                                        .totalBufferSize = Format("{0:0.0}", ByteToMByte(buffer->BufferLength())),
                                        .usedBufferSize = Format("{0:0.0}", ByteToMByte(buffer->UsedCache())),
                                        .ioCount = traffic.totalIOCount,
                                        .writedDiskSpeed = speed(traffic.totalWrited2DiskSize),
                                        .writedMemSpeed = speed(traffic.totalWrited2MemSize),
                                        .downloadSpeed = speed(traffic.downloadSpeed)});
    line.Refresh();
  }
  // The sum is still plain bytes of the period, not divided by `elapsed`, so it can be added to
  // the running total as it is.
  totals.totalWritedSize += totals.totalWritedDiskSpeed;
  // Of the totals only this one is divided: 7 writes in 2 seconds show as 3.
  totals.totalIOSpeed = Math::ToInt<int64_t>(static_cast<double>(totals.totalIOSpeed) / elapsed);
  // Buffers of equal capacity keep the order in which they were passed, so their panels do not
  // swap places between periods.
  std::ranges::stable_sort(debugLogs, &CompareDebugLog);
}

void DownloadOverlay::ResetTotals() {
  totals.totalWritedSize = 0;
  totals.totalFinishedCount = totals.totalFalidCount = 0;
}

DownloadOverlay::Styles& DownloadOverlay::TextStyles() {
  if (!styles) {
    const GuiSkin& skin = GuiSkin::Current();
    styles = {.content = BoldStyle(skin.label, 20, TextAnchor::UpperLeft),
              .logContent = BoldStyle(skin.label, 20, TextAnchor::MiddleLeft),
              .buttonText = BoldStyle(skin.button, 30, TextAnchor::MiddleCenter)};
  }
  return *styles;
}

void DownloadOverlay::Draw() {
  DrawTotals();
  // The click takes effect in the same call, since the loop below reads the flag afterwards.
  if (Gui::Button({510, 0, 100, 40}, "展开", TextStyles().buttonText)) showDetails = !showDetails;
  for (int index = 0; showDetails && index < std::ssize(debugLogs); ++index) DrawLine(index);
}

void DownloadOverlay::DrawTotals() {
  const GuiStyle& style = TextStyles().content;
  Gui::Box({10, 0, 400, 180});
  Gui::Label({10, 0, 400, 30}, Format("IO: {0}次/s", totals.totalIOSpeed), style);
  Gui::Label({10, 30, 400, 30}, Format("下载速度: {0:0.00}MB/s", ByteToMByte(totals.totalDownloadSpeed)), style);
  Gui::Label({10, 60, 400, 30}, Format("内存写入速度: {0:0.00}MB/s", ByteToMByte(totals.totalWritedMemSpeed)), style);
  Gui::Label({10, 90, 400, 30}, Format("硬盘写入速度: {0:0.00}MB/s", ByteToMByte(totals.totalWritedDiskSpeed)), style);
  Gui::Label(
      {10, 120, 400, 30},
      Format("缓存使用率: {0:0.00}MB/{1:0.0}MB {2:0.0}%", ByteToMByte(totals.totalBufferUsedSize),
             ByteToMByte(totals.totalBufferSize), UsedPercent(totals.totalBufferUsedSize, totals.totalBufferSize)),
      style);
  Gui::Label({10, 150, 500, 30},
             Format("完成次数:{0} 失败次数:{1} 写入:{2:0.0}MB", totals.totalFinishedCount, totals.totalFalidCount,
                    ByteToMByte(totals.totalWritedSize)),
             style);
}

void DownloadOverlay::DrawLine(int index) {
  const DebugLog& line = debugLogs[index];
  // Panels fill a column downwards before the next begins. Index 9 lies in column 1, row 1, at x
  // 410 and y 250.
  const int column = index / linesPerColumn;
  const auto x = static_cast<float>(column * 400 + 10);
  const auto y = static_cast<float>(index % linesPerColumn * 70 + 180);
  // A copy, so that one panel's colour does not pass to the other texts.
  GuiStyle style = TextStyles().content;
  style.normal.textColor = line.isFree ? Color::White : ColorOfFill(line.usedpercent);

  Gui::Box({x, y, 400, 65});
  Gui::Label({x, y, 400, 20},
             Format("缓冲器{0} 容量:{1}MB 已使用:{2:0}%", index, line.totalBufferSize, line.usedpercent), style);
  if (line.isFree) return Gui::Label({x, y + 20, 400, 20}, "空闲", style);
  Gui::Label({x, y + 20, 400, 20}, Format("文件大小:{0}MB/{1}MB", line.receivedSize, line.fileSize), style);
  Gui::Label({x, y + 40, 400, 20},
             Format("下载速度:{0}MB/s 硬盘写入速度{1}MB/s", line.downloadSpeed, line.writedDiskSpeed), style);
}

}  // namespace Halcyra
