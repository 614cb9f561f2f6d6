/*
 * Drives two Java recorders through one class and one listener. Both starts put their callback
 * into the same slot before they call Java, and "onComplete" becomes a task for `SdkScheduler`
 * that hands status, error code and text to the callback the slot holds by then. Stopping leaves
 * the slot as it is.
 */
#include "platform/android/AudioRecorder.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct AudioRecorderState : Singleton<AudioRecorderState> {
  AudioRecorder::Complete complete;
};

JavaValue OnRecorderEvent(std::string_view method, const JavaArgs& args) {
  if (method != "onComplete") {
    throw JavaError("java.lang.AbstractMethodError: {}.{}", AudioRecorder::ListenerInterface, method);
  }
  // The three arguments are read during the Java call and captured by value, because `args` is
  // only a reference and the task runs later.
  SdkScheduler::PostTask([status = args.Get<bool>(0), error = args.Get<int32_t>(1), msg = args.Text(2)] {
    AudioRecorderState::Instance().complete(status, error, msg);
  });
  return {};
}

/// The one listener, registered with the Java class as it is found.
JavaClass& RecorderClass() {
  return BridgeClass<AudioRecorder>([](JavaClass& found) {
    found.CallStatic("setListener", std::make_shared<JavaProxy>(AudioRecorder::ListenerInterface, &OnRecorderEvent));
  });
}

// Shared by both starts, which differ only in the Java method's name. The earlier callback is
// replaced even when Java answers false.
bool StartWith(const char* method, AudioRecorder::Complete complete) {
  JavaClass& recorder = RecorderClass();
  AudioRecorderState::Instance().complete = std::move(complete);
  return recorder.CallStatic<bool>(method);
}

}  // namespace

bool AudioRecorder::Start(Complete complete) { return StartWith("start", std::move(complete)); }
std::string AudioRecorder::Stop() { return RecorderClass().CallStatic<std::string>("stop"); }
bool AudioRecorder::StartRecorder(Complete complete) { return StartWith("startRecorder", std::move(complete)); }
void AudioRecorder::StopRecorder() { RecorderClass().CallStatic("stopRecorder"); }

void AudioRecorder::Describe(TypeBuilder<AudioRecorder>& type) {
  type.Static("Start", &Start)
      .Static("Stop", &Stop)
      .Static("StartRecorder", &StartRecorder)
      .Static("StopRecorder", &StopRecorder);
}

}  // namespace Halcyra
