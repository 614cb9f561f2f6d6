/*
 * Opens the sound card, or else a loopback device that renders into memory, and drives the playing
 * sources. The constructor hooks `Update` into the Effects phase; `Update` sets the master gain,
 * advances the listed sources and then, without a card, renders the frame's share of samples.
 * Sources advance before the mix, so that what they start or change is heard in the same frame's
 * samples.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <array>

#include "engine/application/Application.h"
#include "engine/application/Engine.h"
#include "engine/application/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Vell {
namespace {

constexpr float longestMix = 10;  // Seconds.

// Without the limiter and the head model, the mix is the plain sum of its sources.
// clang-format off
constexpr std::array bufferAttributes{
    ALC_FREQUENCY, AudioOutput::frequency,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
    ALC_HRTF_SOFT, ALC_FALSE,
    0};
// clang-format on

}  // namespace

/// An open device and its context, which is the current one while this lives.
class AudioOutput::Device {
 public:
  Device(ALCdevice* opened, const int* attributes)
      : handle(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
    if (context) alcMakeContextCurrent(context);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    // OpenAL wants a context to be no longer current before it is destroyed, and a device closed
    // only after its contexts are gone.
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (handle) alcCloseDevice(handle);
  }

  bool IsOpen() const { return context != nullptr; }
  void Render(std::span<float> stereo) const {
    alcRenderSamplesSOFT(handle, stereo.data(), static_cast<int>(stereo.size() / 2));
  }

 private:
  ALCdevice* handle;
  ALCcontext* context;
};

AudioOutput::AudioOutput() {
  if (!Application::Info().headless) {
    device = std::make_unique<Device>(alcOpenDevice(nullptr), nullptr);
    hasSoundCard = device->IsOpen();
    if (!hasSoundCard) Log::Warning("There is no sound device, so the game runs silently");
  }
  // A device that failed to open is destroyed only after the new context is current; having no
  // context itself, it leaves that one in place.
  if (!hasSoundCard) device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), bufferAttributes.data());
  if (!device->IsOpen()) throw Error("The sound mixer cannot be opened");
  alDistanceModel(AL_NONE);  // Sources work out their own fading.
  frame = Engine::Phase(FramePhase::Effects).Add([this] { Update(); });
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
  const float seconds = Time::UnscaledDeltaTime();
  alListenerf(AL_GAIN, masterVolume);
  // When `Advance` returns false it has also cleared the source's `listed` flag, so a later
  // `PlayDelayed` adds the source again.
  std::erase_if(sources, [&](const Ref<AudioSource>& source) { return !source || !source->Advance(seconds); });
  if (!hasSoundCard) Mix(seconds);
}

void AudioOutput::Mix(float seconds) {
  // At 144 frames a second each frame is owed 333.33 samples, so the mixes hold 333, 334 and 333;
  // the remainder, which can be negative, carries over.
  framesOwed += static_cast<double>(Math::Clamp(seconds, 0.0F, longestMix)) * frequency;
  const int frames = Math::RoundToInt(framesOwed);
  framesOwed -= frames;
  mix.resize(static_cast<size_t>(frames) * 2);
  if (frames > 0) device->Render(mix);
}

}  // namespace Vell
