/*
 * Turns the bytes of a sound file into a clip that first owns its decoded samples and later hands
 * them to a shared mixer buffer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Voice.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

Ref<AudioClip> AudioClip::FromBytes(std::string bytes) {
  SoundSamples decoded = SoundSamples::Decode({std::make_shared<const std::string>(std::move(bytes))});
  if (decoded.values.empty()) throw Error("The file holds no sound");
  return Create<AudioClip>(std::move(decoded));
}

// The count is kept apart because `Buffer` empties the samples, while `Length` and `MemorySize`
// still need it.
AudioClip::AudioClip(SoundSamples decoded) : samples(std::move(decoded)), sampleCount(samples.FrameCount()) {}

const std::shared_ptr<SoundBuffer>& AudioClip::Buffer() {
  if (!buffer) {
    buffer = std::make_shared<SoundBuffer>(samples);
    // Assigning a new vector releases the memory, which `clear` would keep.
    samples.values = std::vector<int16_t>();
  }
  return buffer;
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Property("Length", &AudioClip::Length)
      .Property("SampleCount", &AudioClip::SampleCount)
      .Property("Channels", &AudioClip::Channels)
      .Property("Frequency", &AudioClip::Frequency);
}

}  // namespace Vell
