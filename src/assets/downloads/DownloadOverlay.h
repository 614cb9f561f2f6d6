#pragma once

#include <concepts>
#include <optional>
#include <span>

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

  /// One buffer's panel. Sizes are in megabytes, and speeds in megabytes a second.
  struct DebugLog {
    void Refresh();

    std::weak_ptr<DownloadBuffer> buffer;
    float capacity = 0;
    float downloadSpeed = 0;
    float diskSpeed = 0;
    float usedPercent = 0;
    float fileSize = 0;
    float receivedSize = 0;
    bool isFree = true;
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

 private:
  struct Totals {
    DownloadBuffer::Traffic traffic;
    int ioSpeed = 0;
    size_t capacity = 0;
    size_t used = 0;
    int finishedCount = 0;
    int failedCount = 0;
  };

  void BeginPeriod(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float elapsed);
  void DrawTotals();
  void DrawLine(int index);

  std::vector<DebugLog> debugLogs;  ///< The largest buffer first.
  Totals totals;                    ///< Of the last period.
  int64_t totalWrittenSize = 0;
  float periodStart = 0;
  bool showDetails = false;
  std::optional<Styles> styles;
};

}  // namespace Halcyra
