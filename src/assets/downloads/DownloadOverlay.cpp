#include "assets/downloads/DownloadOverlay.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/gui/Gui.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float period = 1;  // Seconds.
constexpr int linesPerColumn = 8;

/// No room at all counts as full.
float UsedPercent(size_t used, size_t capacity) {
  return capacity == 0 ? 100 : static_cast<float>(used) / static_cast<float>(capacity) * 100;
}

GuiStyle BoldStyle(GuiStyle style, int fontSize, TextAnchor alignment) {
  style.fontSize = fontSize;
  style.alignment = alignment;
  style.padding = {};
  style.fontStyle = FontStyle::Bold;
  return style;
}

Color ColorOfFill(float percent) {
  if (percent < 50) return {0, 1, 0};
  return percent < 80 ? Color(1, 235.0F / 255, 4.0F / 255) : Color(1, 0, 0);
}

}  // namespace

void DownloadOverlay::DebugLog::Refresh() {
  const std::shared_ptr<DownloadBuffer> source = buffer.lock();
  isFree = !source || source->FileSize() <= 0;
  if (!source) return;
  usedPercent = UsedPercent(source->UsedCache(), source->BufferLength());
  fileSize = ByteToMByte(source->FileSize());
  receivedSize = ByteToMByte(source->ReceivedSize());
}

void DownloadOverlay::Update(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float now) {
  if (now - periodStart >= period) BeginPeriod(buffers, now - std::exchange(periodStart, now));
  for (DebugLog& line : debugLogs) line.Refresh();
}

void DownloadOverlay::BeginPeriod(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float elapsed) {
  totals = {};
  debugLogs.clear();
  for (const auto& buffer : buffers) {
    const DownloadBuffer::Traffic traffic = buffer->GetDebugLogs();
    buffer->ClearDebugLogs();
    totals.traffic.ioCount += traffic.ioCount;
    totals.traffic.memoryBytes += traffic.memoryBytes;
    totals.traffic.diskBytes += traffic.diskBytes;
    totals.traffic.downloadBytes += traffic.downloadBytes;
    totals.capacity += buffer->BufferLength();
    totals.used += buffer->UsedCache();
    totals.finishedCount += buffer->TotalFinishedCount();
    totals.failedCount += buffer->TotalFaildCount();
    debugLogs.push_back({.buffer = buffer,
                         .capacity = ByteToMByte(buffer->BufferLength()),
                         .downloadSpeed = ByteToMByte(traffic.downloadBytes) / elapsed,
                         .diskSpeed = ByteToMByte(traffic.diskBytes) / elapsed});
  }
  totalWrittenSize += totals.traffic.diskBytes;
  totals.ioSpeed = Math::ToInt(static_cast<float>(totals.traffic.ioCount) / elapsed);
  std::ranges::stable_sort(debugLogs, &CompareDebugLog);
}

void DownloadOverlay::ResetTotals() {
  totalWrittenSize = 0;
  totals.finishedCount = totals.failedCount = 0;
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
  if (Gui::Button({510, 0, 100, 40}, "展开", TextStyles().buttonText)) showDetails = !showDetails;
  for (int index = 0; showDetails && index < std::ssize(debugLogs); ++index) DrawLine(index);
}

void DownloadOverlay::DrawTotals() {
  const GuiStyle& style = TextStyles().content;
  Gui::Box({10, 0, 400, 180});
  Gui::Label({10, 0, 400, 30}, Format("IO: {0}次/s", totals.ioSpeed), style);
  Gui::Label({10, 30, 400, 30}, Format("下载速度: {0:0.00}MB/s", ByteToMByte(totals.traffic.downloadBytes)), style);
  Gui::Label({10, 60, 400, 30}, Format("内存写入速度: {0:0.00}MB/s", ByteToMByte(totals.traffic.memoryBytes)), style);
  Gui::Label({10, 90, 400, 30}, Format("硬盘写入速度: {0:0.00}MB/s", ByteToMByte(totals.traffic.diskBytes)), style);
  Gui::Label({10, 120, 400, 30},
             Format("缓存使用率: {0:0.00}MB/{1:0.0}MB {2:0.0}%", ByteToMByte(totals.used), ByteToMByte(totals.capacity),
                    UsedPercent(totals.used, totals.capacity)),
             style);
  Gui::Label({10, 150, 500, 30},
             Format("完成次数:{0} 失败次数:{1} 写入:{2:0.0}MB", totals.finishedCount, totals.failedCount,
                    ByteToMByte(totalWrittenSize)),
             style);
}

void DownloadOverlay::DrawLine(int index) {
  const DebugLog& line = debugLogs[index];
  const int column = index / linesPerColumn;
  const auto x = static_cast<float>(column * 400 + 10);
  const auto y = static_cast<float>(index % linesPerColumn * 70 + 180);
  GuiStyle style = TextStyles().content;
  style.normal.textColor = line.isFree ? Color::White : ColorOfFill(line.usedPercent);

  Gui::Box({x, y, 400, 65});
  Gui::Label({x, y, 400, 20}, Format("缓冲器{0} 容量:{1:0.0}MB 已使用:{2:0}%", index, line.capacity, line.usedPercent),
             style);
  if (line.isFree) return Gui::Label({x, y + 20, 400, 20}, "空闲", style);
  Gui::Label({x, y + 20, 400, 20}, Format("文件大小:{0:0.00}MB/{1:0.00}MB", line.receivedSize, line.fileSize), style);
  Gui::Label({x, y + 40, 400, 20},
             Format("下载速度:{0:0.0}MB/s 硬盘写入速度{1:0.0}MB/s", line.downloadSpeed, line.diskSpeed), style);
}

}  // namespace Halcyra
