#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// What each operation of the voice-chat SDK reports back: success, and two texts whose meaning is the operation's.
using VoiceComplete = Vell::Callback<void(bool ok, const std::string& a, const std::string& b)>;

/// The callbacks that the voice SDK's one listener calls on the main thread; each operation replaces its own and
/// `ErrorDelegate`, which is shared by all, so an error goes to the latest operation whichever failed.
class AudioVoCaraListener {
 public:
  static void Describe(Vell::TypeBuilder<AudioVoCaraListener>& type);

  /// The one listener, which lives until the engine ends.
  static AudioVoCaraListener& Instance();

  /// Hears whether `InitFeesVoice` worked, with the SDK's text. Nil until set; a report without a callback is
  /// dropped.
  Vell::Callback<void(bool isSuccess, const std::string& msg)> InitDelegate;
  /// Hears a failure of any operation: the SDK's error code as text, and its message.
  Vell::Callback<void(const std::string& ret, const std::string& msg)> ErrorDelegate;
  /// Hears the text that a voice message of that file id was turned into.
  Vell::Callback<void(const std::string& fileID, const std::string& text)> SpeechToTextDelegate;
  /// Hears the file id of a finished recording, and the SDK's text.
  Vell::Callback<void(const std::string& fileID, const std::string& str)> RecorderDelegate;
  /// Runs when a voice message has finished playing.
  Vell::Callback<void()> PlayEndDelegate;
};

/// The voice-chat SDK: recording voice messages, playing them and turning them into text. The application's id and
/// key come from the scripts and are not kept here. Main thread only.
class AudioVoCara {
 public:
  static void Describe(Vell::TypeBuilder<AudioVoCara>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.AudioVocara";
  static constexpr const char* ListenerInterface = "com.halcyra.android.AudioVocaraListener";

  /// `complete` hears (success, openID, the SDK's text).
  static void InitFeesVoice(const std::string& appID, const std::string& appKey, const std::string& openID,
                            const std::string& ServerInfo, int32_t Language, VoiceComplete complete);
  /// `complete` hears (true, fileID, the text).
  static void SpeechToText(const std::string& fileID, VoiceComplete complete);
  /// Starts recording a voice message; `StopRecorder` ends it and says where it went.
  static void StartRecorder();
  /// The same through the SDK's second way of recording; false when it could not start.
  static bool StartRecorder2();
  /// `complete` hears (true, the recording's file id, the SDK's text).
  static void StopRecorder(VoiceComplete complete);
  /// `complete` hears (true, "0", "0") when playing ends.
  static void StartPlay(const std::string& fileID, VoiceComplete complete);
  /// Stops the voice message that is playing.
  static void StopPlay();
};

}  // namespace Halcyra
