#include "platform/android/NetWorkState.h"

#include <mutex>

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"
#include "platform/android/SdkScheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The last report. The Java side writes it on its thread and the main thread reads it: both halves under one lock,
/// which no callback runs under.
struct LastReport {
  std::mutex mutex;
  int32_t state = 0;
  std::string msg;
};

struct NetWorkStateState : Singleton<NetWorkStateState> {
  NetWorkState::StateListener listener;
  const std::shared_ptr<LastReport> last = std::make_shared<LastReport>();
  const std::shared_ptr<JavaProxy> proxy = std::make_shared<JavaProxy>(
      NetWorkState::ListenerInterface, [last = last](std::string_view method, const JavaArgs& args) {
        if (method != "onComplete") {
          throw JavaError("java.lang.AbstractMethodError: {}.{}", NetWorkState::ListenerInterface, method);
        }
        const int32_t state = args.Get<int32_t>(0);
        std::string msg = args.Text(1);
        {
          const std::lock_guard lock(last->mutex);
          last->state = state;
          last->msg = msg;
        }
        SdkScheduler::PostTask([state, msg = std::move(msg)] { NetWorkStateState::Instance().listener(state, msg); });
        return JavaValue();
      });
};

}  // namespace

void NetWorkState::SetNetWorkStateListener(StateListener listener) {
  NetWorkStateState& shared = NetWorkStateState::Instance();
  if (listener) {
    int32_t state = 0;
    std::string msg;
    {
      const std::lock_guard lock(shared.last->mutex);
      state = shared.last->state;
      msg = shared.last->msg;
    }
    listener(state, msg);
  }
  shared.listener = std::move(listener);
  BridgeClass<NetWorkState>().CallStatic("setListener", shared.proxy);
}

void NetWorkState::Describe(TypeBuilder<NetWorkState>& type) {
  type.Static("SetNetWorkStateListener", &SetNetWorkStateListener);
}

}  // namespace Halcyra
