#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Changes of the device's network, as the Java side reports them: a state number and its text. The last report is
/// kept, so that a new listener hears the present state at once. Main thread only.
class NetWorkState {
 public:
  static void Describe(Vell::TypeBuilder<NetWorkState>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.NetWorkState";
  static constexpr const char* ListenerInterface = "com.halcyra.android.NetWorkStateReceiverListener";

  using StateListener = Vell::Callback<void(int32_t state, const std::string& msg)>;

  /// Calls the listener at once with the last state (0 and an empty text before any report), then keeps it for the
  /// reports to come, which reach it on the main thread. Nil stops listening. Either way the Java side is told.
  static void SetNetWorkStateListener(StateListener listener);
};

}  // namespace Halcyra
