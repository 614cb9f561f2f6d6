#include "engine/media/SoundSamples.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/media/MediaReader.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace Vell {
namespace {

/// 512 MiB: most of an hour in stereo, and a bound on what a small hostile file can make us allocate.
constexpr std::size_t MaxValues = 256 * 1024 * 1024;

/// Appends decoded frames to a sound whose format the first frame decides.
class SampleConverter {
 public:
  SampleConverter(const AVFrame& first, SoundSamples& sound)
      : sound(sound), format(first.format), sourceChannels(first.ch_layout.nb_channels) {
    sound.channels = std::clamp(sourceChannels, 1, 2);
    sound.frequency = first.sample_rate;
    AVChannelLayout from = first.ch_layout;
    if (from.order == AV_CHANNEL_ORDER_UNSPEC) av_channel_layout_default(&from, sourceChannels);
    AVChannelLayout to;
    av_channel_layout_default(&to, sound.channels);
    SwrContext* made = nullptr;
    CheckMedia(swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, sound.frequency, &from,
                                   static_cast<AVSampleFormat>(format), sound.frequency, 0, nullptr));
    context.reset(made);
    CheckMedia(swr_init(made));
  }

  void Append(const AVFrame& frame) {
    if (frame.format != format || frame.ch_layout.nb_channels != sourceChannels ||
        frame.sample_rate != sound.frequency) {
      throw Error("The sound changes its format half way");
    }
    const std::size_t start = sound.values.size();
    if (start > MaxValues) throw Error("The sound is too long");
    sound.values.resize(start + static_cast<std::size_t>(frame.nb_samples) * sound.channels);
    auto* output = reinterpret_cast<std::uint8_t*>(sound.values.data() + start);
    const int written =
        CheckMedia(swr_convert(context.get(), &output, frame.nb_samples,
                               const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples));
    sound.values.resize(start + static_cast<std::size_t>(written) * sound.channels);
  }

 private:
  struct Release {
    void operator()(SwrContext* context) const { swr_free(&context); }
  };

  SoundSamples& sound;
  int format;
  int sourceChannels;
  std::unique_ptr<SwrContext, Release> context;
};

/// The frames that a RIFF wave file's header declares for its samples, when they are plain ones: the size of its data
/// chunk over the size of one frame. 0 for any other file, and for a size left open, as a recorder streaming it does.
std::int64_t DeclaredWaveFrames(std::string_view file) {
  const auto word = [&](std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8U | static_cast<std::uint8_t>(file[at + i]);
    return value;
  };
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") return 0;
  std::uint32_t frameBytes = 0;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string_view name = file.substr(at, 4);
    const std::uint32_t size = word(at + 4, 4);
    if (name == "fmt " && at + 8 + 16 <= file.size()) {
      constexpr std::uint32_t Plain = 1, Floats = 3, Extensible = 0xFFFE;
      const std::uint32_t kind = word(at + 8, 2);
      frameBytes = kind == Plain || kind == Floats || kind == Extensible ? word(at + 8 + 12, 2) : 0;
    }
    if (name == "data") return frameBytes == 0 || size == 0 || size == UINT32_MAX ? 0 : size / frameBytes;
    at += 8 + static_cast<std::size_t>(size) + (size & 1U);
  }
  return 0;
}

}  // namespace

SoundSamples SoundSamples::Decode(MediaSource source, const std::atomic<bool>* cancelled) {
  SoundSamples sound;
  const std::shared_ptr<const std::string> bytes = source.bytes;
  MediaReader reader(std::move(source), MediaReader::Track::Sound, cancelled);
  const AVFrame* frame = reader.HasTrack() ? reader.Read() : nullptr;
  if (!frame) return sound;
  SampleConverter converter(*frame, sound);
  for (; frame && !(cancelled && *cancelled); frame = reader.Read()) converter.Append(*frame);
  // A file cut short, as by an interrupted copy, decodes as far as it goes; only its header tells what is missing.
  const std::int64_t declared = bytes ? DeclaredWaveFrames(*bytes) : 0;
  if (!(cancelled && *cancelled) && sound.FrameCount() < declared) {
    throw Error("The sound is cut short: it ends after {} of the {} samples that its header declares",
                sound.FrameCount(), declared);
  }
  sound.values.shrink_to_fit();
  return sound;
}

}  // namespace Vell
