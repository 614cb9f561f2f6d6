/*
 * Turns the voice SDK's reports into script callbacks. An operation with a callback first obtains
 * the Java class, which registers the listener on first use, then fills its own delegate and the
 * shared error delegate in the one `AudioVoCaraListener`, and calls Java last. Reports come in
 * through `OnVoiceEvent`, which posts a task that calls the matching delegate.
 */
#include "platform/android/AudioVoCara.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The delegates are not cleared after a report: one stays set until the next operation of its
// kind, or a script, replaces it.
struct ListenerState : Singleton<ListenerState> {
  AudioVoCaraListener listener;
};

/// Calls the stored delegate of that name on the main thread, if one is set by then.
template <auto delegate, class... Args>
void PostDelegate(Args... args) {
  // The member pointer is a template argument, so the task captures only the arguments. The
  // delegate itself is read when the task runs, and one replaced in the meantime gets the report.
  SdkScheduler::PostTask([... args = std::move(args)] { (AudioVoCaraListener::Instance().*delegate)(args...); });
}

JavaValue OnVoiceEvent(std::string_view method, const JavaArgs& args) {
  using Self = AudioVoCaraListener;
  if (method == "onInitCallback") {
    PostDelegate<&Self::InitDelegate>(args.Get<bool>(0), args.Text(1));
  } else if (method == "onErrorCallback") {
    PostDelegate<&Self::ErrorDelegate>(args.Text(0), args.Text(1));
  } else if (method == "onSpeechToTextCallback") {
    PostDelegate<&Self::SpeechToTextDelegate>(args.Text(0), args.Text(1));
  } else if (method == "onRecorderCallback") {
    PostDelegate<&Self::RecorderDelegate>(args.Text(0), args.Text(1));
  } else if (method == "onPlayerCallback") {
    PostDelegate<&Self::PlayEndDelegate>();
  } else {
    // An unknown name throws instead of being dropped, so a method added to the Java interface
    // needs a branch here.
    throw JavaError("java.lang.AbstractMethodError: {}.{}", AudioVoCara::ListenerInterface, method);
  }
  return {};
}

/// The one listener, registered with the Java class as it is found.
JavaClass& VoiceClass() {
  return BridgeClass<AudioVoCara>([](JavaClass& found) {
    found.CallStatic("setListener", std::make_shared<JavaProxy>(AudioVoCara::ListenerInterface, &OnVoiceEvent));
  });
}

/// Every operation that reports routes the shared error delegate to its own callback.
void RouteErrors(const VoiceComplete& complete) {
  // An error reaches the same `complete` that success uses, as (false, code, message); the first
  // argument tells the two apart.
  AudioVoCaraListener::Instance().ErrorDelegate = [complete](const std::string& ret, const std::string& msg) {
    complete(false, ret, msg);
  };
}

}  // namespace

AudioVoCaraListener& AudioVoCaraListener::Instance() { return ListenerState::Instance().listener; }

void AudioVoCara::InitFeesVoice(const std::string& appID, const std::string& appKey, const std::string& openID,
                                const std::string& ServerInfo, int32_t Language, VoiceComplete complete) {
  JavaClass& voice = VoiceClass();
  // `openID` is captured because the SDK's report carries only a flag and a text. A failure can
  // therefore arrive as (false, openID, msg) from here or as (false, ret, msg) through the error
  // delegate.
  AudioVoCaraListener::Instance().InitDelegate = [complete, openID](bool isSuccess, const std::string& msg) {
    complete(isSuccess, openID, msg);
  };
  RouteErrors(complete);
  voice.CallStatic("initVocara", appID, appKey, openID, ServerInfo, Language);
}

void AudioVoCara::SpeechToText(const std::string& fileID, VoiceComplete complete) {
  JavaClass& voice = VoiceClass();
  AudioVoCaraListener::Instance().SpeechToTextDelegate = [complete](const std::string& id, const std::string& text) {
    complete(true, id, text);
  };
  RouteErrors(complete);
  voice.CallStatic("voiceToText", fileID);
}

// Sets no delegate: an error reported while recording goes to the error delegate that an earlier
// operation left, until `StopRecorder` installs its own.
void AudioVoCara::StartRecorder() { VoiceClass().CallStatic("startRecorder"); }

bool AudioVoCara::StartRecorder2() { return VoiceClass().CallStatic<bool>("startRecorder2"); }

void AudioVoCara::StopRecorder(VoiceComplete complete) {
  JavaClass& voice = VoiceClass();
  // Both delegates are set before the Java call, so they are in place whenever the report's task
  // runs.
  AudioVoCaraListener::Instance().RecorderDelegate = [complete](const std::string& fileID, const std::string& str) {
    complete(true, fileID, str);
  };
  RouteErrors(complete);
  voice.CallStatic("stopRecorder");
}

void AudioVoCara::StartPlay(const std::string& fileID, VoiceComplete complete) {
  JavaClass& voice = VoiceClass();
  // The SDK's end report has no arguments, so both texts are the fixed "0".
  AudioVoCaraListener::Instance().PlayEndDelegate = [complete] { complete(true, "0", "0"); };
  RouteErrors(complete);
  voice.CallStatic("startPlay", fileID);
}

void AudioVoCara::StopPlay() { VoiceClass().CallStatic("stopPlay"); }

void AudioVoCaraListener::Describe(TypeBuilder<AudioVoCaraListener>& type) {
  // The getter gives a pointer, so the scripts set delegates on the one listener and not on a
  // copy.
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Property("InitDelegate", &AudioVoCaraListener::InitDelegate)
      .Property("ErrorDelegate", &AudioVoCaraListener::ErrorDelegate)
      .Property("SpeechToTextDelegate", &AudioVoCaraListener::SpeechToTextDelegate)
      .Property("RecorderDelegate", &AudioVoCaraListener::RecorderDelegate)
      .Property("PlayEndDelegate", &AudioVoCaraListener::PlayEndDelegate);
}

void AudioVoCara::Describe(TypeBuilder<AudioVoCara>& type) {
  type.Static("InitFeesVoice", &InitFeesVoice)
      .Static("SpeechToText", &SpeechToText)
      .Static("StartRecorder", &StartRecorder)
      .Static("StartRecorder2", &StartRecorder2)
      .Static("StopRecorder", &StopRecorder)
      .Static("StartPlay", &StartPlay)
      .Static("StopPlay", &StopPlay);
}

}  // namespace Halcyra
