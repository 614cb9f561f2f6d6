#include "net/Register.h"

#include "core/Register.h"
#include "engine/reflect/TypeBuilder.h"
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

}  // namespace Halcyra
