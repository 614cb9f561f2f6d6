#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {
class AudioSource;
}

namespace Halcyra {

/// Starts one source after its delay and fades it in and out on real time. The fade-in counts from `Play`, not from
/// the end of the delay; the level faded to and from is the source's volume at `Play`.
class AudioItemPlayer {
 public:
  static void Describe(Vell::TypeBuilder<AudioItemPlayer>& type);

  /// A player of that source, starting `delay` seconds after `Play`, with fades of those seconds; 0 for none.
  AudioItemPlayer(Vell::Ref<Vell::AudioSource> source, float delay, float fadeinTime, float fadeoutTime);

  /// Starts the delay and the fade-in; nothing without a source.
  void Play();
  /// Begins the fade-out, or without one stops the source and lets it go. Nothing while a fade-out runs.
  void Stop();
  /// Moves the fades on; call it every frame.
  void Update();
  /// Takes a source and timings for the next `Play`.
  void Prepare(Vell::Ref<Vell::AudioSource> value, float seconds, float fadein, float fadeout);
  /// Lets the source go without touching it.
  void Release() { source = nullptr; }

  /// A source is held and it plays, or waits out its delay.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 without a source.
  float PlayTime() const;
  /// The clip's length; 0 without a source or a clip.
  float TotalTime() const;
  bool IsFadeout() const { return stopTime > 0; }
  const Vell::Ref<Vell::AudioSource>& Source() const { return source; }

  float Delay() const { return delay; }
  void SetDelay(float seconds) { delay = seconds; }
  float FadeinTime() const { return fadeinTime; }
  void SetFadeinTime(float seconds) { fadeinTime = seconds; }
  float FadeoutTime() const { return fadeoutTime; }
  void SetFadeoutTime(float seconds) { fadeoutTime = seconds; }

 private:
  void Drop();

  Vell::Ref<Vell::AudioSource> source;
  float delay = 0;        ///< Seconds from `Play` before the source starts.
  float fadeinTime = 0;   ///< Seconds of fading in, counted from `Play`; 0 for none.
  float fadeoutTime = 0;  ///< Seconds of fading out after `Stop`; 0 stops at once.
  float startTime = -1;   ///< Of the last `Play`; −1 once the fade-in is done.
  float stopTime = -1;    ///< When the fade-out began; −1 when none runs.
  float volume = 1;       ///< The source's volume at `Play`.
};

}  // namespace Halcyra
