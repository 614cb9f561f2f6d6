#pragma once

#include <memory>

namespace Vell {

struct SoundSamples;

/// Samples that the mixer holds.
class SoundBuffer {
 public:
  explicit SoundBuffer(const SoundSamples& samples);
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer();

 private:
  friend class Voice;

  unsigned name = 0;
};

/// One of the mixer's channels, playing one buffer, which it keeps alive.
class Voice {
 public:
  struct Controls {
    float gain = 1;
    float pitch = 1;
    float pan = 0;        ///< From -1, left, to 1.
    bool placed = false;  ///< Whether the pan applies to stereo samples too.
    bool loop = false;
  };

  /// Null when all channels are taken.
  static std::unique_ptr<Voice> Acquire(std::shared_ptr<SoundBuffer> buffer);

  Voice(unsigned name, std::shared_ptr<SoundBuffer> buffer);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Apply(const Controls& controls) const;
  /// Starts, or goes on after a pause.
  void Play() const;
  void Pause() const;
  bool HasEnded() const;

  /// Seconds into the samples.
  float Position() const;
  void SetPosition(float seconds) const;

 private:
  unsigned name;
  std::shared_ptr<SoundBuffer> buffer;
};

}  // namespace Vell
