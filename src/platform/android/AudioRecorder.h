#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Records sound from the microphone to a file through the Java side. Only the latest start's callback is kept; it
/// hears how a recording ended (whether it worked, an error code and a text) on the main thread. Main thread only.
class AudioRecorder {
 public:
  static void Describe(Vell::TypeBuilder<AudioRecorder>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.AudioRecorder";
  static constexpr const char* ListenerInterface = "com.halcyra.android.AudioRecorderListener";

  using Complete = Vell::Callback<void(bool status, int32_t error, const std::string& msg)>;

  /// Whether recording started.
  static bool Start(Complete complete);
  /// The path of the file recorded.
  static std::string Stop();
  /// The same with the Java side's second recorder.
  static bool StartRecorder(Complete complete);
  /// Stops the second recorder; its callback then hears how the recording ended.
  static void StopRecorder();
};

}  // namespace Halcyra
