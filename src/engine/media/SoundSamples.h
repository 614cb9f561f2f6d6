#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/media/MediaSource.h"

namespace Vell {

/// Decoded sound: 16-bit samples of one or two interleaved channels.
struct SoundSamples {
  /// Decodes a whole sound track, mixing further channels down to two. A file without one gives no samples; a
  /// damaged file throws. Safe on any thread.
  static SoundSamples Decode(MediaSource source, const std::atomic<bool>* cancelled = nullptr);

  /// Samples per channel.
  int FrameCount() const { return static_cast<int>(values.size()) / channels; }

  std::vector<std::int16_t> values;
  int channels = 1;
  int frequency = 44100;  ///< Hertz.
};

}  // namespace Vell
