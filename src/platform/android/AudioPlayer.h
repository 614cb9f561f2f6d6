#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Plays a sound file through the Java side's player, one at a time. Only the latest `Play`'s callback is kept: it
/// runs on the main thread each time the Java side reports that playing ended. Main thread only.
class AudioPlayer {
 public:
  static void Describe(Vell::TypeBuilder<AudioPlayer>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.AudioPlayer";
  static constexpr const char* ListenerInterface = "com.halcyra.android.AudioPlayerListener";

  /// Starts playing the file at `uri`, a path or an address that the Java player opens, in place of what was playing;
  /// `complete` runs when it ends.
  static void Play(const std::string& uri, Vell::Action complete);
  /// Stops what is playing.
  static void Stop();
};

}  // namespace Halcyra
