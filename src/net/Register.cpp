#include "net/Register.h"

#include "core/Register.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaState.h"
#include "net/NetClient.h"
#include "net/NetClientExtensions.h"
#include "net/NetworkInfo.h"

namespace Halcyra {

using namespace Vell;

void RegisterNet() {
  RegisterCore();
  RegisterType<NetClient>();
  RegisterType<NetClientExtensions>();
  RegisterType<NetworkInfo>();
}

void AddNetCallbackConstructors(Qelua::LuaState& state) {
  for (const char* name : {"ConnectDelegate", "DisconnectDelegate", "ReceiveDelegate", "SendDelegate"}) {
    state.AddCallbackConstructor(std::string("Halcyra.NetClient.") + name);
  }
  state.AddCallbackConstructor("NetClientExtensions.ReceiveMessageDelegate");
}

}  // namespace Halcyra
