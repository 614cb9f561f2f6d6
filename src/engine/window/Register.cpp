/*
 * Enters the window module's two script-visible types into reflection.
 */
#include "engine/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Vell {

void RegisterWindow() {
  RegisterType<Resolution>();
  RegisterType<Screen>();
}

}  // namespace Vell
