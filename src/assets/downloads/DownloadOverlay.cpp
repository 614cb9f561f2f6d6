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

float Megabytes(std::integral auto bytes) { return static_cast<float>(bytes) / (1024 * 1024); }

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

GuiStyle ContentStyle() { return BoldStyle(GuiSkin::Current().label, 20, TextAnchor::UpperLeft); }

Color ColorOfFill(float percent) {
  if (percent < 50) return {0, 1, 0};
  return percent < 80 ? Color(1, 235.0F / 255, 4.0F / 255) : Color(1, 0, 0);
}

}  // namespace

void DownloadOverlay::Line::Refresh() {
  const std::shared_ptr<DownloadBuffer> source = buffer.lock();
  isFree = !source || source->FileSize() <= 0;
  if (!source) return;
  usedPercent = UsedPercent(source->UsedCache(), source->BufferLength());
  fileSize = Megabytes(source->FileSize());
  receivedSize = Megabytes(source->ReceivedSize());
}

void DownloadOverlay::Update(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float now) {
  if (now - periodStart >= period) BeginPeriod(buffers, now - std::exchange(periodStart, now));
  for (Line& line : lines) line.Refresh();
}

void DownloadOverlay::BeginPeriod(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float elapsed) {
  totals = {};
  lines.clear();
  for (const auto& buffer : buffers) {
    const DownloadBuffer::Traffic traffic = buffer->TakeTraffic();
    totals.traffic.ioCount += traffic.ioCount;
    totals.traffic.memoryBytes += traffic.memoryBytes;
    totals.traffic.diskBytes += traffic.diskBytes;
    totals.traffic.downloadBytes += traffic.downloadBytes;
    totals.capacity += buffer->BufferLength();
    totals.used += buffer->UsedCache();
    totals.finishedCount += buffer->TotalFinishedCount();
    totals.failedCount += buffer->TotalFaildCount();
    lines.push_back({.buffer = buffer,
                     .capacity = Megabytes(buffer->BufferLength()),
                     .downloadSpeed = Megabytes(traffic.downloadBytes) / elapsed,
                     .diskSpeed = Megabytes(traffic.diskBytes) / elapsed});
  }
  totalWrittenSize += totals.traffic.diskBytes;
  totals.ioSpeed = Math::ToInt(static_cast<float>(totals.traffic.ioCount) / elapsed);
  std::ranges::stable_sort(lines, std::greater(), &Line::capacity);
}

void DownloadOverlay::ResetTotals() {
  totalWrittenSize = 0;
  totals.finishedCount = totals.failedCount = 0;
}

void DownloadOverlay::Draw() {
  DrawTotals();
  const GuiStyle buttonStyle = BoldStyle(GuiSkin::Current().button, 30, TextAnchor::MiddleCenter);
  if (Gui::Button({510, 0, 100, 40}, "展开", buttonStyle)) showDetails = !showDetails;
  for (int index = 0; showDetails && index < std::ssize(lines); ++index) DrawLine(index);
}

void DownloadOverlay::DrawTotals() const {
  const GuiStyle style = ContentStyle();
  Gui::Box({10, 0, 400, 180});
  Gui::Label({10, 0, 400, 30}, Format("IO: {0}次/s", totals.ioSpeed), style);
  Gui::Label({10, 30, 400, 30}, Format("下载速度: {0:0.00}MB/s", Megabytes(totals.traffic.downloadBytes)), style);
  Gui::Label({10, 60, 400, 30}, Format("内存写入速度: {0:0.00}MB/s", Megabytes(totals.traffic.memoryBytes)), style);
  Gui::Label({10, 90, 400, 30}, Format("硬盘写入速度: {0:0.00}MB/s", Megabytes(totals.traffic.diskBytes)), style);
  Gui::Label({10, 120, 400, 30},
             Format("缓存使用率: {0:0.00}MB/{1:0.0}MB {2:0.0}%", Megabytes(totals.used), Megabytes(totals.capacity),
                    UsedPercent(totals.used, totals.capacity)),
             style);
  Gui::Label({10, 150, 500, 30},
             Format("完成次数:{0} 失败次数:{1} 写入:{2:0.0}MB", totals.finishedCount, totals.failedCount,
                    Megabytes(totalWrittenSize)),
             style);
}

void DownloadOverlay::DrawLine(int index) const {
  const Line& line = lines[index];
  const int column = index / linesPerColumn;
  const auto x = static_cast<float>(column * 400 + 10);
  const auto y = static_cast<float>(index % linesPerColumn * 70 + 180);
  GuiStyle style = ContentStyle();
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
