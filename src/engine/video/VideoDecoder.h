#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/MediaSource.h"
#include "engine/media/SoundSamples.h"

struct AVFrame;

namespace Vell {

class MediaReader;

/// Decodes a video on a thread of its own, a few pictures ahead of the one shown. No member waits for that thread.
class VideoDecoder {
 public:
  /// What is known once the video is open.
  struct Header {
    int width = 0;
    int height = 0;
    double frameRate = 0;
    std::int64_t frameCount = 0;
    SoundSamples sound;
  };

  struct Picture {
    std::int64_t index = 0;
    std::vector<std::uint8_t> pixels;  ///< Red, green, blue and alpha; the bottom row first.
  };

  /// What `Take` found.
  enum class Supply {
    Ahead,    ///< A later picture is waiting.
    Starved,  ///< The thread has not come that far.
    Ended     ///< The video has no further picture.
  };

  explicit VideoDecoder(MediaSource source);
  ~VideoDecoder();

  /// The header, once, when the video has been opened.
  std::optional<Header> TakeHeader();
  /// Why decoding stopped; empty while all is well.
  std::string Failure() const;
  /// Exchanges `picture` for the latest decoded one whose index is at most `upTo`, if there is one.
  Supply Take(std::int64_t upTo, Picture& picture);
  /// Drops the waiting pictures and goes on from the given one.
  void Seek(std::int64_t index);

 private:
  void Run(const MediaSource& source);
  void DecodePictures(MediaReader& reader, const AVFrame& first, double frameRate);

  mutable std::mutex mutex;
  std::condition_variable wanted;
  std::optional<Header> header;
  std::string failure;
  std::deque<Picture> ready;
  std::vector<std::vector<std::uint8_t>> spare;  ///< Pixel buffers that were shown, for reuse.
  std::optional<std::int64_t> seekTarget;
  bool ended = false;
  std::atomic<bool> cancelled = false;
  std::thread thread;
};

}  // namespace Vell
