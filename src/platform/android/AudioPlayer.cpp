/*
 * Starts and stops sounds through the Java player and brings its end report back. The listener
 * proxy receives "onComplete" from Java and posts a task to `SdkScheduler`, and that task runs the
 * callback which the latest `Play` stored.
 */
#include "platform/android/AudioPlayer.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct AudioPlayerState : Singleton<AudioPlayerState> {
  Action complete;
};

JavaValue OnPlayerEvent(std::string_view method, const JavaArgs& /*args*/) {
  if (method != "onComplete") {
    throw JavaError("java.lang.AbstractMethodError: {}.{}", AudioPlayer::ListenerInterface, method);
  }
  // The callback is looked up when the task runs, not when Java reports, so one stored in between
  // is the one that runs.
  SdkScheduler::PostTask([] { AudioPlayerState::Instance().complete(); });
  return {};
}

/// The one listener, registered with the Java class as it is found.
JavaClass& PlayerClass() {
  return BridgeClass<AudioPlayer>([](JavaClass& found) {
    found.CallStatic("setListener", std::make_shared<JavaProxy>(AudioPlayer::ListenerInterface, &OnPlayerEvent));
  });
}

}  // namespace

void AudioPlayer::Play(const std::string& uri, Action complete) {
  // The class is obtained first: if that throws, the previous callback stays in place.
  JavaClass& player = PlayerClass();
  AudioPlayerState::Instance().complete = std::move(complete);
  player.CallStatic("play", uri);
}

void AudioPlayer::Stop() { PlayerClass().CallStatic("stop"); }

void AudioPlayer::Describe(TypeBuilder<AudioPlayer>& type) { type.Static("Play", &Play).Static("Stop", &Stop); }

}  // namespace Halcyra
