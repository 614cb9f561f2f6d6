#pragma once

#include <span>

#include "assets/downloads/DownloadBuffer.h"

namespace Halcyra {

/// The download buffers' statistics, gathered once a second and drawn in the immediate-mode GUI.
class DownloadOverlay {
 public:
  void Update(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float now);
  void Draw();
  /// Zeroes what is counted over the whole game.
  void ResetTotals();

 private:
  /// One buffer's panel. Sizes are in megabytes, and speeds in megabytes a second.
  struct Line {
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

  struct Totals {
    DownloadBuffer::Traffic traffic;
    int ioSpeed = 0;
    size_t capacity = 0;
    size_t used = 0;
    int finishedCount = 0;
    int failedCount = 0;
  };

  void BeginPeriod(std::span<const std::shared_ptr<DownloadBuffer>> buffers, float elapsed);
  void DrawTotals() const;
  void DrawLine(int index) const;

  std::vector<Line> lines;  ///< The largest buffer first.
  Totals totals;            ///< Of the last period.
  int64_t totalWrittenSize = 0;
  float periodStart = 0;
  bool showDetails = false;
};

}  // namespace Halcyra
