#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/downloads/DownloadBuffer.h"
#include "engine/gui/GuiStyle.h"

namespace Halcyra {

/// The download buffers' statistics, gathered once a second and drawn in the immediate-mode GUI.
class DownloadOverlay {
 public:
  /// The texts' looks, made from the skin in use when first asked for.
  struct Styles {
    Vell::GuiStyle content;     ///< Of every text but the button's.
    Vell::GuiStyle logContent;  ///< The same, but centred vertically.
    Vell::GuiStyle buttonText;
  };

  /// One buffer's panel, as the last period found it. Sizes are megabytes and speeds megabytes a second, as shown.
  struct DebugLog {
    void Refresh();

    std::weak_ptr<DownloadBuffer> buffer;
    size_t capacity = 0;          ///< Bytes, which order the panels.
    std::string totalBufferSize;  ///< "0.0"
    std::string usedBufferSize;   ///< "0.0"
    float usedpercent = 0;        ///< 100 for a buffer without a ring.
    int64_t ioCount = 0;          ///< Writes to the file in the period.
    std::string writedDiskSpeed;  ///< "0.0"
    std::string writedMemSpeed;   ///< "0.0"
    std::string downloadSpeed;    ///< "0.0"
    std::string fileSize;         ///< "0.00"; empty while the buffer expects nothing.
    std::string receivedSize;     ///< "0.00"; empty while the buffer expects nothing.
    bool isFree = true;           ///< It expects no download.
  };

  /// What the top of the overlay shows. The byte counts are those of the last period, shown as a second's worth.
  struct Totals {
    int64_t totalIOSpeed = 0;  ///< File writes a second, truncated.
    int64_t totalWritedMemSpeed = 0;
    int64_t totalWritedDiskSpeed = 0;
    int64_t totalDownloadSpeed = 0;
    size_t totalBufferSize = 0;      ///< Bytes of every ring.
    size_t totalBufferUsedSize = 0;  ///< Unwritten bytes in them.
    int64_t totalWritedSize = 0;     ///< Bytes written since the game began.
    int totalFinishedCount = 0;
    int totalFalidCount = 0;
  };

  /// Bytes × 1/1024 × 1/1024.
  static float ByteToMByte(std::integral auto bytes) { return static_cast<float>(bytes) / 1024 / 1024; }
  /// The larger buffer first.
  static bool CompareDebugLog(const DebugLog& a, const DebugLog& b) { return a.capacity > b.capacity; }

  void Update(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float now);
  void Draw();
  /// Zeroes what is counted over the whole game.
  void ResetTotals();
  Styles& TextStyles();

  const Totals& Statistics() const { return totals; }
  std::span<const DebugLog> DebugLogs() const { return debugLogs; }

 private:
  void BeginPeriod(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float elapsed);
  void DrawTotals();
  void DrawLine(int index);

  std::vector<DebugLog> debugLogs;  ///< The largest buffer first.
  Totals totals;
  float lastFlushTimeStamp = 0;  ///< The real time at which the period began.
  bool showDetails = false;
  std::optional<Styles> styles;
};

}  // namespace Halcyra
