#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/application/FrameWorker.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/sequence/Sequence.h"

namespace Vell {

class SequenceCast;

/// What a player does at its sequence's end.
enum class SequenceEnd {
  Stop,  ///< Stops and rewinds, raising `Stopped`; the objects stay as the end left them.
  Hold,  ///< Stays at the end, and still counts as playing.
  Loop,  ///< Starts again from the beginning.
};

/// Plays a sequence on the objects bound to its tracks, over whatever their animators do.
/// When it stops or is disabled, the objects stay as they were last set.
class SequencePlayer final : public Behaviour, private FrameWorker {
 public:
  static void Describe(TypeBuilder<SequencePlayer>& type);

  /// What the player plays; setting it rewinds to the start.
  const Ref<Sequence>& GetSequence() const { return sequence; }
  void SetSequence(const Ref<Sequence>& value);
  SequenceEnd AtEnd() const { return atEnd; }
  void SetAtEnd(SequenceEnd value) { atEnd = value; }

  /// The object of the tracks with that name; none when they have none.
  Ref<GameObject> GetBinding(const std::string& track) const;
  /// Counts from the next frame, playing or not.
  void SetBinding(const std::string& track, const Ref<GameObject>& object);
  /// Makes the clips seek their objects again.
  void Rebuild() { cast.reset(); }

  /// Goes on from the present time. Without a sequence it does nothing.
  void Play();
  /// Stays at the present time, still setting the objects there, until `Play`.
  void Pause() { isPlaying = false; }
  /// Rewinds, and raises `stopped` if it had been started.
  void Stop();
  /// True from `Play` until a pause or a stop; holding at the end counts as playing.
  bool IsPlaying() const { return isPlaying; }

  /// In seconds, from 0 to the duration.
  float Time() const { return time; }
  void SetTime(float seconds);
  /// The sequence's length in seconds; 0 without one.
  float Duration() const { return sequence ? sequence->Duration() : 0; }
  /// Sets the objects to the present time now.
  void Evaluate();

  /// Raised when the player stops, by `Stop` or at the end, after it has been started.
  Event<SequencePlayer&> stopped;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Work() override;

  Ref<Sequence> sequence;                           ///< The sequence that the player plays.
  std::map<std::string, Ref<GameObject>> bindings;  ///< The object of each track, by the track's name.
  SequenceEnd atEnd = SequenceEnd::Stop;            ///< What the player does at the sequence's end.
  bool playOnEnable = false;                        ///< Whether the sequence plays each time the player is enabled.
  bool unscaledTime = false;  ///< Whether it plays by the clock that the time scale does not slow or stop.

  std::shared_ptr<SequenceCast> cast;  ///< Shared, since a callback may drop it while it is in use.
  float time = 0;
  bool isPlaying = false;
  bool isStarted = false;
};

}  // namespace Vell
