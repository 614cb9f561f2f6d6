#pragma once

#include <memory>

#include "engine/reflect/Type.h"

namespace Vell {
struct GuiStyle;
}

namespace Halcyra {

class DownloadBuffer;
class DownloadOverlay;

/// The pool of download buffers. Scripts choose their number and sizes; each is flushed a little every frame.
class DownloadBufferMgr {
 public:
  static void Describe(Vell::TypeBuilder<DownloadBufferMgr>& type);

  /// The bytes at which a ring is flushed, and the least that a flush writes. 1024 by default.
  static int MinWriteSize();
  static void SetMinWriteSize(int bytes);
  /// Seconds between two flushes of a buffer of priority 1. 0 by default.
  static float WriteCD();
  static void SetWriteCD(float seconds);
  /// Whether statistics are kept and drawn.
  static bool IsDebug();
  static void SetIsDebug(bool value);

  /// The looks of the statistics' texts, made from the skin in use when first asked for. A change lasts until the
  /// engine ends.
  struct MessageStyle {
    /// Of every text but the button's: the skin's label, bold, 20 points, at the upper left, without padding.
    static Vell::GuiStyle& ContentStyle();
    /// The same, centred vertically.
    static Vell::GuiStyle& LogContentStyle();
    /// The skin's button, bold, 30 points, centred, without padding.
    static Vell::GuiStyle& ButtonTextStyle();
  };

  /// Adds a free buffer of that many bytes.
  static void CreateBuffer(int size);
  /// Destroys that many buffers of a size, the free ones first; all of them for a count below 1.
  static void DestoryBuffer(int size, int count);
  /// Destroys every buffer, deleting the files that they were writing; each download still under way is called back
  /// as failed unless `isGameStop` is true.
  static void DestoryAllBuffer(bool isGameStop);

  /// Takes the smallest free buffer that holds `size` bytes, else the largest, else a new one without a ring.
  static std::shared_ptr<DownloadBuffer> GetBuffer(int size);
  static void ReleaseBuffer(const std::shared_ptr<DownloadBuffer>& buffer);

  /// Flushes every buffer that holds bytes, as far as its priority and `WriteCD` allow, and completes the downloads
  /// that are fully written. Called once a frame.
  static void Update();
  /// Draws the statistics while debugging.
  static void OnGUI();
  /// Destroys every buffer without calling back.
  static void OnGameStop();
  /// The statistics that the overlay shows, gathered while debugging.
  static const DownloadOverlay& Statistics();
};

}  // namespace Halcyra
