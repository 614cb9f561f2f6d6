/*
 * Makes the Gui class known to the reflection system.
 */
#include "engine/Register.h"

#include "engine/gui/Gui.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void RegisterGui() { RegisterType<Gui>(); }

}  // namespace Vell
