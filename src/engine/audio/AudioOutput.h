#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {

class AudioListener;
class AudioSource;

/// Where all sound goes: the sound card, or in a headless run and without one, a buffer that is mixed by frame time.
class AudioOutput : public Singleton<AudioOutput> {
 public:
  /// Hertz.
  static constexpr int frequency = 48000;

  /// Throws when not even the mixer without a device can be opened.
  AudioOutput();
  ~AudioOutput();

  /// What was mixed in the last frame, left and right in turn. Empty when a sound card does the mixing.
  std::span<const float> LastMix() const { return mix; }

 private:
  friend class AudioListener;
  friend class AudioSource;

  class Device;

  void Update();
  void Mix(float seconds);

  std::unique_ptr<Device> device;
  bool hasSoundCard = false;
  std::vector<float> mix;
  double framesOwed = 0;  ///< The part of a sample that the last mix left over.
  float masterVolume = 1;
  std::vector<Ref<AudioListener>> listeners;
  std::vector<Ref<AudioSource>> sources;  ///< Those that hold a voice.
  Subscription frame;
};

}  // namespace Vell
