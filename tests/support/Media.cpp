/*
 * Makes sound and video with known content, and measures the sound that the engine mixed.
 * ToneSamples supplies the sine both to ToneFile, which puts a WAV header before it, and to
 * WriteVideo, which stores it in a second stream beside the pictures. Luma sets the grey that is
 * encoded and also the one that VideoGrey reports, so the two cannot drift apart.
 */
#include "support/Media.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/media/MediaReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Testing {
namespace {

using Vell::CheckMedia;

constexpr int toneRate = 24000;
constexpr int width = 64;
constexpr int height = 48;
// Video luma of limited range has black at 16 and white 219 steps higher, at 235.
constexpr int blackLuma = 16;
constexpr int lumaRange = 219;

// Climbs by 5 a frame, from 40 at frame 0 to 225 at frame 37, and starts again at 40 with frame
// 38. A grey therefore tells pictures apart only within a run of 38.
int Luma(int frame) { return 40 + frame * 5 % 190; }

std::string ToneSamples(float seconds, float hertz, float amplitude) {
  std::vector<int16_t> samples(std::lround(seconds * toneRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / toneRate;
    // The amplitude has to stay within -1 to 1 for the product to fit 16 bits; 0.5 peaks at 16383.
    samples[i] = static_cast<int16_t>(std::sin(phase) * amplitude * INT16_MAX);
  }
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)};
}

// The lowest byte comes first: 24000 in 4 bytes is C0 5D 00 00.
std::string LittleEndian(size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

// FFmpeg's release functions take the address of a pointer and null it, so the deleter hands them
// the address of its own copy.
template <class T>
auto Own(T* resource, void (*release)(T**)) {
  const auto deleter = [release](T* owned) { release(&owned); };
  return std::unique_ptr<T, decltype(deleter)>(resource, deleter);
}

void WritePictures(AVFormatContext& file, AVCodecContext& encoder, int frames) {
  const auto packet = Own(av_packet_alloc(), av_packet_free);
  // One turn more than there are pictures: the last sends null in place of a frame, which makes
  // the encoder give out the packets it still holds.
  for (int index = 0; index <= frames; ++index) {
    const auto frame = Own(av_frame_alloc(), av_frame_free);
    frame->format = encoder.pix_fmt;
    frame->width = width;
    frame->height = height;
    frame->pts = index;
    CheckMedia(av_frame_get_buffer(frame.get(), 0));
    for (ptrdiff_t row = 0; row < height; ++row) {
      std::memset(frame->data[0] + row * frame->linesize[0], row < height / 2 ? Luma(index) : blackLuma, width);
      // The colour planes have half the width and height, so two picture rows write the same plane
      // row. The value 128 means no colour, which leaves a pure grey.
      for (const int plane : {1, 2}) std::memset(frame->data[plane] + row / 2 * frame->linesize[plane], 128, width / 2);
    }
    CheckMedia(avcodec_send_frame(&encoder, index < frames ? frame.get() : nullptr));
    while (avcodec_receive_packet(&encoder, packet.get()) == 0) {
      packet->duration = 1;
      // The muxer may choose another time base when it writes the header, so times counted in
      // frames are converted. The duration is set first so that it is converted too.
      av_packet_rescale_ts(packet.get(), encoder.time_base, file.streams[0]->time_base);
      CheckMedia(av_interleaved_write_frame(&file, packet.get()));
    }
  }
}

// Writes the whole tone as one packet. The packet merely points into `samples`, which must outlive
// the write. At two bytes a sample, 24000 bytes last 12000 samples.
void WriteSound(AVFormatContext& file, std::string samples) {
  const auto packet = Own(av_packet_alloc(), av_packet_free);
  packet->data = reinterpret_cast<uint8_t*>(samples.data());
  packet->size = static_cast<int>(samples.size());
  packet->stream_index = 1;
  packet->pts = packet->dts = 0;
  packet->duration = packet->size / 2;
  CheckMedia(av_interleaved_write_frame(&file, packet.get()));
}

}  // namespace

std::string ToneFile(float seconds, float hertz, float amplitude) {
  const std::string samples = ToneSamples(seconds, hertz, amplitude);
  const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(toneRate, 4) +
                             LittleEndian(size_t{toneRate} * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
  // The size after "RIFF" leaves out the first 8 bytes: half a second has 24000 bytes of samples,
  // a body of 24036 and a file of 24044.
  const std::string body =
      "WAVEfmt " + LittleEndian(format.size(), 4) + format + "data" + LittleEndian(samples.size(), 4) + samples;
  return "RIFF" + LittleEndian(body.size(), 4) + body;
}

float MixedLevel(int channel) {
  const std::span<const float> mix = Vell::AudioOutput::Instance().LastMix();
  float sum = 0;
  float count = 0;
  // The mix interleaves left and right, so one channel takes every second value from its own
  // index, and -1 takes them all. An empty mix gives 0.
  for (size_t i = std::max(channel, 0); i < mix.size(); i += channel < 0 ? 1 : 2, ++count) sum += mix[i] * mix[i];
  return count > 0 ? std::sqrt(sum / count) : 0;
}

float VideoGrey(int frame) { return static_cast<float>(Luma(frame) - blackLuma) / lumaRange; }

void WriteVideo(const std::string& path, int frames, int framesPerSecond) {
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* opened = nullptr;
  CheckMedia(avformat_alloc_output_context2(&opened, nullptr, "mov", path.c_str()));
  const std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> file(opened, avformat_free_context);

  const auto encoder = Own(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4)), avcodec_free_context);
  encoder->width = width;
  encoder->height = height;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, framesPerSecond};
  encoder->gop_size = 10;
  // Has to be set before the encoder opens: the codec's header then goes into the stream
  // parameters, from which the ".mov" header is written.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  CheckMedia(avcodec_open2(encoder.get(), nullptr, nullptr));
  AVStream* pictures = avformat_new_stream(opened, nullptr);
  pictures->time_base = encoder->time_base;
  CheckMedia(avcodec_parameters_from_context(pictures->codecpar, encoder.get()));

  // The order of creation matters: the pictures are stream 0 and the sound is stream 1, the
  // indices that WritePictures and WriteSound use.
  AVCodecParameters& sound = *avformat_new_stream(opened, nullptr)->codecpar;
  sound.codec_type = AVMEDIA_TYPE_AUDIO;
  sound.codec_id = AV_CODEC_ID_PCM_S16LE;
  sound.sample_rate = toneRate;
  av_channel_layout_default(&sound.ch_layout, 1);

  CheckMedia(avio_open(&opened->pb, path.c_str(), AVIO_FLAG_WRITE));
  CheckMedia(avformat_write_header(opened, nullptr));
  WriteSound(*file, ToneSamples(static_cast<float>(frames) / static_cast<float>(framesPerSecond), 440, 0.5F));
  WritePictures(*file, *encoder, frames);
  // Writes out the packets still queued for interleaving, so it must come before the file is
  // closed.
  CheckMedia(av_write_trailer(opened));
  avio_closep(&opened->pb);
}

}  // namespace Testing
