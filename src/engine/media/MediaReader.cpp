/*
 * Decodes one sound or picture stream through FFmpeg, from bytes in memory or from an address.
 * Construction opens the container and then the decoder, which is chosen from the container's
 * streams. `Read` asks the decoder for a frame and calls `FeedDecoder` when it wants more input,
 * so packets move only on demand. `Seek` moves the container and then empties the decoder, because
 * both hold state about the current position. `CheckMedia` turns error codes that do not steer
 * this flow into exceptions.
 */
#include "engine/media/MediaReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <span>

#include "engine/base/Error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Vell {
namespace {

constexpr int ReadBufferSize = 32 * 1024;
constexpr std::int64_t MaxPixels = 8192 * 8192;
constexpr const char* NetworkTimeoutMicroseconds = "15000000";

/// A file may name further files (a play list does). Those stay on the side that the file itself came from.
const char* AllowedProtocols(const MediaSource& source) {
  if (source.bytes) return "none";
  const bool remote = source.address.starts_with("http://") || source.address.starts_with("https://");
  return remote ? "http,https,tcp,tls" : "file";
}

// FFmpeg polls this while it blocks, and a result other than 0 aborts the wait. The flag is kept
// by pointer, so it must outlive the reader.
int IsCancelled(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load(); }

}  // namespace

int CheckMedia(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(result, text.data(), text.size());
  throw Error("{}", text.data());
}

// Freeing the context leaves its buffer alone. The buffer is taken from the context because FFmpeg
// may have replaced the one that `OpenContainer` allocated.
void MediaReader::Release::operator()(AVIOContext* memory) const {
  av_freep(&memory->buffer);
  avio_context_free(&memory);
}
void MediaReader::Release::operator()(AVFormatContext* format) const { avformat_close_input(&format); }
void MediaReader::Release::operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
void MediaReader::Release::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void MediaReader::Release::operator()(AVFrame* frame) const { av_frame_free(&frame); }

MediaReader::MediaReader(MediaSource source, Track track, const std::atomic<bool>* cancelled)
    : source(std::move(source)), packet(av_packet_alloc()), frame(av_frame_alloc()) {
  // Failures reach the caller as exceptions, so the libraries' own console output is only noise.
  static std::once_flag silenced;
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
  OpenContainer(cancelled);
  OpenDecoder(track);
}

int MediaReader::ReadMemory(void* self, std::uint8_t* buffer, int size) {
  auto& reader = *static_cast<MediaReader*>(self);
  // With 40000 bytes and a buffer of 32768, the first call copies 32768, the second 7232, and the
  // third finds 0 left and reports the end.
  const std::int64_t count = std::min<std::int64_t>(size, std::ssize(*reader.source.bytes) - reader.position);
  if (count <= 0) return AVERROR_EOF;
  std::memcpy(buffer, reader.source.bytes->data() + reader.position, count);
  reader.position += count;
  return static_cast<int>(count);
}

std::int64_t MediaReader::SeekMemory(void* self, std::int64_t offset, int origin) {
  auto& reader = *static_cast<MediaReader*>(self);
  const std::int64_t size = std::ssize(*reader.source.bytes);
  // This flag asks for the size and moves nothing.
  if (origin & AVSEEK_SIZE) return size;
  origin &= ~AVSEEK_FORCE;
  const std::int64_t base = origin == SEEK_CUR ? reader.position : origin == SEEK_END ? size : 0;
  // Compares before adding, so that a huge offset cannot overflow. With 100 bytes and position 40,
  // a relative offset may run from -40 to 60; landing on 100 is allowed, and the next read reports
  // the end.
  if (offset < -base || offset > size - base) return AVERROR(EINVAL);
  return reader.position = base + offset;
}

void MediaReader::OpenContainer(const std::atomic<bool>* cancelled) {
  AVFormatContext* opened = avformat_alloc_context();
  if (source.bytes) {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(ReadBufferSize));
    // The callbacks receive `this`, so the reader must stay at its address. `memory` is declared
    // before `format` and therefore outlives it during destruction.
    memory.reset(avio_alloc_context(buffer, ReadBufferSize, 0, this, ReadMemory, nullptr, SeekMemory));
    opened->pb = memory.get();
  }
  if (cancelled) opened->interrupt_callback = {IsCancelled, const_cast<std::atomic<bool>*>(cancelled)};

  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", AllowedProtocols(source), 0);
  av_dict_set(&options, "rw_timeout", NetworkTimeoutMicroseconds, 0);
  const int result = avformat_open_input(&opened, source.address.c_str(), nullptr, &options);
  // Freed before the check, as a throw there would leak the entries that the open did not use.
  av_dict_free(&options);
  CheckMedia(result);  // A failed open has freed the context.
  format.reset(opened);
  CheckMedia(avformat_find_stream_info(opened, nullptr));
}

void MediaReader::OpenDecoder(Track track) {
  const AVCodec* decoder = nullptr;
  const AVMediaType type = track == Track::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  const int index = av_find_best_stream(format.get(), type, -1, -1, &decoder, 0);
  // Leaves `stream` null, which is what `HasTrack` reports; no decoder exists then.
  if (index == AVERROR_STREAM_NOT_FOUND) return;
  stream = format->streams[CheckMedia(index)];
  for (AVStream* other : std::span(format->streams, format->nb_streams)) {
    if (other != stream) other->discard = AVDISCARD_ALL;
  }
  codec.reset(avcodec_alloc_context3(decoder));
  CheckMedia(avcodec_parameters_to_context(codec.get(), stream->codecpar));
  codec->pkt_timebase = stream->time_base;
  codec->max_pixels = MaxPixels;
  CheckMedia(avcodec_open2(codec.get(), decoder, nullptr));
}

double MediaReader::FrameRate() const {
  const AVRational rate = av_guess_frame_rate(format.get(), stream, nullptr);
  return rate.den > 0 ? av_q2d(rate) : 0;
}

// The stream counts in its own time base: 900000 units of 1/90000 are 10 seconds. The container's
// duration, in microseconds, is the fallback; an unknown one is negative and gives 0.
double MediaReader::Duration() const {
  if (stream->duration > 0) return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  return format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
}

const AVFrame* MediaReader::Read() {
  for (;;) {
    const int result = avcodec_receive_frame(codec.get(), frame.get());
    if (result == AVERROR_EOF) return nullptr;
    if (result != AVERROR(EAGAIN)) {
      CheckMedia(result);
      return frame.get();
    }
    FeedDecoder();
  }
}

// Runs only after the decoder has asked for input, so it has room for the packet. Packets of other
// streams are dropped here, since `discard` is a hint that a container format need not follow.
void MediaReader::FeedDecoder() {
  int result = 0;
  do {
    av_packet_unref(packet.get());
    result = av_read_frame(format.get(), packet.get());
  } while (result >= 0 && packet->stream_index != stream->index);
  if (result != AVERROR_EOF) CheckMedia(result);
  // No packet tells the decoder to hand out the frames that it still holds.
  CheckMedia(avcodec_send_packet(codec.get(), result == AVERROR_EOF ? nullptr : packet.get()));
}

std::int64_t MediaReader::StartStamp() const { return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time; }

double MediaReader::TimeOf(const AVFrame& decoded) const {
  if (decoded.best_effort_timestamp == AV_NOPTS_VALUE) return -1;
  const double stamps = static_cast<double>(decoded.best_effort_timestamp) - static_cast<double>(StartStamp());
  return stamps * av_q2d(stream->time_base);
}

void MediaReader::Seek(double seconds) {
  // The clamp keeps the product at 1e15 or less, well within 64 bits. In a time base of 1/90000,
  // 2.5 seconds become 2500000 microseconds and then 225000 units, counted from the stream's
  // start.
  const auto microseconds = static_cast<std::int64_t>(std::clamp(seconds, 0.0, 1e9) * AV_TIME_BASE);
  const std::int64_t stamp =
      av_sat_add64(StartStamp(), av_rescale_q(microseconds, {1, AV_TIME_BASE}, stream->time_base));
  CheckMedia(av_seek_frame(format.get(), stream->index, stamp, AVSEEK_FLAG_BACKWARD));
  // Drops frames from the old position, and lets a decoder that was drained at the end accept
  // packets again.
  avcodec_flush_buffers(codec.get());
}

}  // namespace Vell
