/*
 * Puts the looper class into the reflection registry, then runs each group's own registration
 * function in turn.
 */
#include "lua/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaLooper.h"

namespace Qelua {

void RegisterQelua() {
  Vell::RegisterType<LuaLooper>();
  RegisterVectors();
  RegisterRotations();
  RegisterShapes();
  RegisterColours();
  RegisterScalars();
  RegisterFileSystem();
  RegisterSystem();
}

}  // namespace Qelua
