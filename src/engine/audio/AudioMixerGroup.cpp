/*
 * Multiplies the volumes along a chain of mixer groups into one gain, and names the group's fields
 * for reflection.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

float AudioMixerGroup::Gain() const {
  constexpr int deepest = 32;  // Ends a circle of parents.
  float gain = 1;
  const AudioMixerGroup* group = this;
  for (int depth = 0; group && depth < deepest; ++depth, group = group->parent.Get()) {
    // A volume of 0.5 here and 0.5 in the parent give 0.25; one muted group brings the whole
    // product to 0.
    gain *= group->mute ? 0 : Math::Clamp01(group->volume);
  }
  return gain;
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
  type.Constructor<>()
      .Field("volume", &AudioMixerGroup::volume)
      .Field("mute", &AudioMixerGroup::mute)
      .Field("parent", &AudioMixerGroup::parent)
      .Property("Volume", &AudioMixerGroup::volume)
      .Property("Mute", &AudioMixerGroup::mute)
      .Property("Parent", &AudioMixerGroup::parent);
}

}  // namespace Vell
