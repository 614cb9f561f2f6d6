#include "devtools/Register.h"

#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/diagnostics/DiagnosticsSystem.h"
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
  Vell::RegisterEnum<DiagnosticsDockAnchor>({{"None", DiagnosticsDockAnchor::None},
                                             {"TopLeft", DiagnosticsDockAnchor::TopLeft},
                                             {"TopRight", DiagnosticsDockAnchor::TopRight},
                                             {"BottomLeft", DiagnosticsDockAnchor::BottomLeft},
                                             {"BottomRight", DiagnosticsDockAnchor::BottomRight}});
  Vell::RegisterType<DiagnosticsHotspot>();
  Vell::RegisterType<DiagnosticsGeneric>();
  Vell::RegisterType<DiagnosticsFPSProfiler>();
  Vell::RegisterType<DiagnosticsMemoryProfiler>();
  Vell::RegisterType<DiagnosticsLog>();
  Vell::RegisterType<DiagnosticsSystem>();
}

}  // namespace Halcyra
