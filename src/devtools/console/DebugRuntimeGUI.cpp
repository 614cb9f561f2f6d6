#include "devtools/console/DebugRuntimeGUI.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void DebugRuntimeGUI::Describe(TypeBuilder<DebugRuntimeGUI>& type) {
  type.Method("Init", &DebugRuntimeGUI::Init).Method("Destroy", &DebugRuntimeGUI::Destroy);
}

}  // namespace Halcyra
