#pragma once

#include <memory>
#include <string>

#include "engine/media/SoundSamples.h"
#include "engine/object/Object.h"

namespace Vell {

class SoundBuffer;

/// A decoded sound. A source that is playing it plays on when it is destroyed.
class AudioClip final : public Object {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  /// Decodes the bytes of a sound file; throws when they hold no sound.
  static Ref<AudioClip> FromBytes(std::string bytes);

  explicit AudioClip(SoundSamples samples);

  /// Seconds.
  float Length() const { return static_cast<float>(sampleCount) / static_cast<float>(Frequency()); }
  /// For each channel.
  int SampleCount() const { return sampleCount; }
  /// 1 for mono, 2 for stereo; the samples of the channels are interleaved.
  int Channels() const { return samples.channels; }
  /// Hertz.
  int Frequency() const { return samples.frequency; }

  int64_t MemorySize() const override { return int64_t{sampleCount} * Channels() * 2; }

  /// The mixer's copy, which takes the place of the clip's own when first asked for.
  const std::shared_ptr<SoundBuffer>& Buffer();

 private:
  SoundSamples samples;
  int sampleCount;
  std::shared_ptr<SoundBuffer> buffer;
};

}  // namespace Vell
