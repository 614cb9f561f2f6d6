/*
 * Decodes a video on a worker thread and hands pictures over through a short queue guarded by one
 * mutex. `Run` opens the file, publishes the header and stays in `DecodePictures`, which sleeps on
 * `wanted` until there is room, a seek or a cancellation. `Take`, `Seek` and the destructor change
 * that state under the lock and wake the thread. An exception ends the thread and leaves its text
 * for `Failure`.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/Error.h"
#include "engine/media/MediaReader.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace Vell {
namespace {

constexpr std::size_t PicturesAhead = 4;
constexpr int BytesPerPixel = 4;

// Rounding makes 0.033 s at 30 frames a second (0.99) picture 1 rather than 0. The cap keeps huge
// products within 64 bits.
std::int64_t FramesIn(double seconds, double frameRate) { return std::llround(std::min(seconds * frameRate, 1e12)); }

/// Turns decoded frames into texture rows of one size.
class PixelConverter {
 public:
  PixelConverter(int width, int height) : width(width), height(height) {}

  void Convert(const AVFrame& frame, std::vector<std::uint8_t>& pixels) {
    // The call either returns the old context or frees it and makes another, so ownership has to
    // be released to it first.
    context.reset(sws_getCachedContext(context.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!context) throw Error("The video's pixel format is not supported");
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    // Contrast and saturation are 16.16 fixed-point numbers, so this stands for 1.0.
    constexpr int Unchanged = 1 << 16;
    sws_setColorspaceDetails(context.get(), coefficients, frame.color_range == AVCOL_RANGE_JPEG, coefficients, 1, 0,
                             Unchanged, Unchanged);

    // The scaler writes whole vectors, so its rows are padded; they are packed and flipped afterwards.
    const std::ptrdiff_t rowSize = std::ptrdiff_t{width} * BytesPerPixel;
    // A width of 100 has rows of 400 bytes and a stride of 512: a multiple of 64, with more than
    // 64 bytes to spare.
    const std::array<int, 4> strides{static_cast<int>(rowSize / 64 * 64 + 128)};
    padded.resize(static_cast<std::size_t>(strides[0]) * (height + 1));
    const std::array<std::uint8_t*, 4> planes{padded.data()};
    CheckMedia(sws_scale(context.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
    pixels.resize(rowSize * height);
    for (std::ptrdiff_t row = 0; row < height; ++row) {
      // The scaler's first row is the top one and goes last, as `Picture` starts with the bottom
      // row.
      std::copy_n(padded.data() + row * strides[0], rowSize, pixels.data() + (height - 1 - row) * rowSize);
    }
  }

 private:
  int width;
  int height;
  std::vector<std::uint8_t> padded;
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> context{nullptr, sws_freeContext};
};

}  // namespace

// `thread` is the last member declared, so everything `Run` uses exists before it starts.
VideoDecoder::VideoDecoder(MediaSource source) : thread(&VideoDecoder::Run, this, std::move(source)) {}

VideoDecoder::~VideoDecoder() {
  {
    const std::lock_guard lock(mutex);
    // Although atomic, it is set under the lock; otherwise the change could fall between the
    // worker's check and its sleep, and the wake-up would be lost.
    cancelled = true;
  }
  wanted.notify_one();
  thread.join();
}

std::optional<VideoDecoder::Header> VideoDecoder::TakeHeader() {
  const std::lock_guard lock(mutex);
  return std::exchange(header, std::nullopt);
}

std::string VideoDecoder::Failure() const {
  const std::lock_guard lock(mutex);
  return failure;
}

VideoDecoder::Supply VideoDecoder::Take(std::int64_t upTo, Picture& picture) {
  const std::lock_guard lock(mutex);
  // Passes over pictures that are already late: with 3, 4, 5 and 6 waiting and `upTo` 5, the
  // caller ends up with 5, and 6 remains. Each swap leaves the caller's previous buffer in the
  // queue, from where it moves to `spare`.
  for (; !ready.empty() && ready.front().index <= upTo; ready.pop_front()) {
    std::swap(picture, ready.front());
    spare.push_back(std::move(ready.front().pixels));
    wanted.notify_one();
  }
  if (!ready.empty()) return Supply::Ahead;
  return ended ? Supply::Ended : Supply::Starved;
}

void VideoDecoder::Seek(std::int64_t index) {
  const std::lock_guard lock(mutex);
  seekTarget = index;
  // Until the target is decoded, `Take` must report `Starved` and not the end reached earlier.
  ended = false;
  ready.clear();
  wanted.notify_one();
}

void VideoDecoder::Run(const MediaSource& source) {
  try {
    MediaReader reader(source, MediaReader::Track::Picture, &cancelled);
    const AVFrame* first = reader.HasTrack() ? reader.Read() : nullptr;
    const double frameRate = first ? reader.FrameRate() : 0;
    if (frameRate <= 0) throw Error("The file holds no video");
    Header opened{first->width, first->height, frameRate, FramesIn(reader.Duration(), frameRate)};
    // The whole sound is decoded before the header is published, so the header comes later for
    // long sound tracks.
    opened.sound = SoundSamples::Decode(source, &cancelled);
    {
      const std::lock_guard lock(mutex);
      header = std::move(opened);
    }
    DecodePictures(reader, *first, frameRate);
  } catch (const std::exception& error) {
    const std::lock_guard lock(mutex);
    failure = error.what();
  }
}

void VideoDecoder::DecodePictures(MediaReader& reader, const AVFrame& first, double frameRate) {
  // The first frame fixes the size; later frames of another size are scaled to it.
  PixelConverter converter(first.width, first.height);
  const AVFrame* unused = &first;
  std::int64_t firstWanted = 0;
  std::int64_t index = -1;
  for (;;) {
    std::unique_lock lock(mutex);
    wanted.wait(lock, [this] { return cancelled || seekTarget || (!ended && ready.size() < PicturesAhead); });
    if (cancelled) return;
    const std::optional<std::int64_t> target = std::exchange(seekTarget, std::nullopt);
    Picture picture;
    if (!spare.empty()) {
      picture.pixels = std::move(spare.back());
      spare.pop_back();
    }
    // Reading and converting are slow, so they run unlocked and callers of `Take` or `Seek` are
    // not held up.
    lock.unlock();

    if (target) {
      reader.Seek(static_cast<double>(*target) / frameRate);
      firstWanted = *target;
      // A frame without a time takes the index after the previous one, so the first such frame
      // after a seek counts as the target.
      index = *target - 1;
      unused = nullptr;
    }
    // `Run` has already read the first frame to learn the size; it is used here instead of being
    // lost.
    const AVFrame* frame = unused ? std::exchange(unused, nullptr) : reader.Read();
    if (frame) {
      const double time = reader.TimeOf(*frame);
      picture.index = index = time < 0 ? index + 1 : FramesIn(time, frameRate);
      // For target 100 and a key frame at 90, pictures 90 to 99 are decoded but not converted.
      if (index < firstWanted) continue;  // On the way from a key frame to the target.
      converter.Convert(*frame, picture.pixels);
    }

    lock.lock();
    // A seek that came in meanwhile has emptied the queue, and this frame belongs to the old
    // position.
    if (seekTarget) continue;
    // Once set, the thread sleeps until a seek or the destructor wakes it.
    ended = frame == nullptr;
    if (frame) ready.push_back(std::move(picture));
  }
}

}  // namespace Vell
