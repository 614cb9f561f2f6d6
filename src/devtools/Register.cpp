#include "devtools/Register.h"

#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/login/RuntimeGUIResMgr.h"
#include "devtools/login/RuntimeLoginView.h"
#include "devtools/shell/RuntimeGUIBlock.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "devtools/shell/RuntimeViews.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void RegisterDevtools() {
  Vell::RegisterType<RuntimeGUIMgr>();
  Vell::RegisterType<RuntimeViewMgr>();
  Vell::RegisterType<RuntimeGUIBlock>();
  Vell::RegisterType<DebugRuntimeGUI>();
  Vell::RegisterType<RuntimeLoginView>();
  Vell::RegisterType<RuntimeGUIResMgr>();
}

}  // namespace Halcyra
