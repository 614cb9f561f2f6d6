/*
 * Wraps OpenAL's buffers and sources in objects that free them. Voices share a buffer and keep it
 * alive, because OpenAL does not delete a buffer that a source still uses. The calls need the
 * output's context, so a buffer asks for the output before it is made, and the destructors leave
 * OpenAL alone once the output is gone.
 */
#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <cmath>
#include <span>

#include "engine/audio/AudioOutput.h"
#include "engine/media/SoundSamples.h"

namespace Vell {

SoundBuffer::SoundBuffer(const SoundSamples& samples) {
  AudioOutput::Instance();
  alGenBuffers(1, &name);
  alBufferData(name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(std::span(samples.values).size_bytes()), samples.frequency);
}

SoundBuffer::~SoundBuffer() {
  if (AudioOutput::Existing()) alDeleteBuffers(1, &name);
}

std::unique_ptr<Voice> Voice::Acquire(std::shared_ptr<SoundBuffer> buffer) {
  // Clears any older error, so that the check below speaks for `alGenSources` alone.
  alGetError();
  ALuint name = 0;
  alGenSources(1, &name);
  return alGetError() == AL_NO_ERROR ? std::make_unique<Voice>(name, std::move(buffer)) : nullptr;
}

Voice::Voice(unsigned name, std::shared_ptr<SoundBuffer> samples) : name(name), buffer(std::move(samples)) {
  alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer->name));
  alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
  // This runs before the `buffer` member is released, so the source is gone before its buffer can
  // be deleted.
  if (AudioOutput::Existing()) alDeleteSources(1, &name);
}

void Voice::Apply(const Controls& controls) const {
  alSourcef(name, AL_GAIN, controls.gain);
  alSourcef(name, AL_PITCH, controls.pitch);
  alSourcei(name, AL_LOOPING, controls.loop);
  alSourcei(name, AL_SOURCE_SPATIALIZE_SOFT, controls.placed ? AL_TRUE : AL_AUTO_SOFT);
  // Places the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives
  // (0.6, 0, -0.8).
  alSource3f(name, AL_POSITION, controls.pan, 0, -std::sqrt(1 - controls.pan * controls.pan));
}

void Voice::Play() const { alSourcePlay(name); }
void Voice::Pause() const { alSourcePause(name); }

bool Voice::HasEnded() const {
  ALint state = AL_STOPPED;
  alGetSourcei(name, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

float Voice::Position() const {
  ALfloat seconds = 0;
  alGetSourcef(name, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void Voice::SetPosition(float seconds) const { alSourcef(name, AL_SEC_OFFSET, seconds); }

}  // namespace Vell
