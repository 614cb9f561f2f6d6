#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/media/MediaSource.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace Vell {

/// Decodes the main sound or picture stream of a media file, frame by frame. Any one thread may use it.
class MediaReader {
 public:
  enum class Track { Sound, Picture };

  /// Opens the source; throws when it cannot be read. Setting `cancelled` ends a wait for the network.
  MediaReader(MediaSource source, Track track, const std::atomic<bool>* cancelled = nullptr);
  MediaReader(const MediaReader&) = delete;
  MediaReader& operator=(const MediaReader&) = delete;

  /// Whether the file has a stream of the wanted kind. The members below need one.
  bool HasTrack() const { return stream != nullptr; }
  /// Frames per second of a picture stream; 0 when the file does not tell.
  double FrameRate() const;
  /// Seconds; 0 when the file does not tell.
  double Duration() const;
  /// The next frame, valid until the next call, or null at the end. Throws on damaged data.
  const AVFrame* Read();
  /// Seconds from the start of the stream to a frame; negative when the frame carries no time.
  double TimeOf(const AVFrame& decoded) const;
  /// Goes to the last key frame at or before the time.
  void Seek(double seconds);

 private:
  struct Release {
    void operator()(AVIOContext* memory) const;
    void operator()(AVFormatContext* format) const;
    void operator()(AVCodecContext* codec) const;
    void operator()(AVPacket* packet) const;
    void operator()(AVFrame* frame) const;
  };

  static int ReadMemory(void* self, std::uint8_t* buffer, int size);
  static std::int64_t SeekMemory(void* self, std::int64_t offset, int origin);
  void OpenContainer(const std::atomic<bool>* cancelled);
  void OpenDecoder(Track track);
  void FeedDecoder();
  std::int64_t StartStamp() const;

  MediaSource source;
  std::int64_t position = 0;  ///< In the source's bytes.
  std::unique_ptr<AVIOContext, Release> memory;
  std::unique_ptr<AVFormatContext, Release> format;
  std::unique_ptr<AVCodecContext, Release> codec;
  std::unique_ptr<AVPacket, Release> packet;
  std::unique_ptr<AVFrame, Release> frame;
  AVStream* stream = nullptr;
};

/// Passes on the result of a call into the media libraries, and throws its text when it is an error.
int CheckMedia(int result);

}  // namespace Vell
