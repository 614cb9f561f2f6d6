#include "engine/media/SoundSamples.h"

#include <algorithm>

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

}  // namespace

SoundSamples SoundSamples::Decode(MediaSource source, const std::atomic<bool>* cancelled) {
  SoundSamples sound;
  MediaReader reader(std::move(source), MediaReader::Track::Sound, cancelled);
  const AVFrame* frame = reader.HasTrack() ? reader.Read() : nullptr;
  if (!frame) return sound;
  SampleConverter converter(*frame, sound);
  for (; frame && !(cancelled && *cancelled); frame = reader.Read()) converter.Append(*frame);
  sound.values.shrink_to_fit();
  return sound;
}

}  // namespace Vell
