/*
 * Keeps the enabled listeners in a list shared through `AudioOutput`, in the order of enabling,
 * along with the master volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioOutput.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

AudioListener* AudioListener::Current() {
  const auto& listeners = AudioOutput::Instance().listeners;
  // The one enabled last counts. When it is disabled, the one enabled before it takes over again.
  return listeners.empty() ? nullptr : listeners.back().Get();
}

float AudioListener::Volume() { return AudioOutput::Instance().masterVolume; }
void AudioListener::SetVolume(float value) { AudioOutput::Instance().masterVolume = Math::Clamp01(value); }

void AudioListener::OnEnable() { AudioOutput::Instance().listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(AudioOutput::Instance().listeners, this); }

void AudioListener::Describe(TypeBuilder<AudioListener>& type) { type.StaticProperty("Volume", &Volume, &SetVolume); }

}  // namespace Vell
