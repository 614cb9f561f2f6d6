/*
 * Makes the developer tools known to the engine's type registry, with one RegisterType call for a
 * class and one RegisterEnum call for an enumeration. A class is passed only as a template
 * argument, so what it offers is not set here, whereas the names of an enumeration's values are
 * spelled out on the spot. The function keeps no state of its own and takes no input.
 */
#include "devtools/Register.h"

#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/diagnostics/DiagnosticsSystem.h"
#include "devtools/login/RuntimeGUIResMgr.h"
#include "devtools/login/RuntimeLoginView.h"
#include "devtools/memory/TextureWindow.h"
#include "devtools/memory/TextureWindowBlock.h"
#include "devtools/memory/pss.h"
#include "devtools/overlays/ActiveMonitor.h"
#include "devtools/overlays/FeatureTest.h"
#include "devtools/overlays/KyrnFile.h"
#include "devtools/overlays/ShowFPS.h"
#include "devtools/overlays/Statistics.h"
#include "devtools/recorder/ConsoleRuntimeGUI.h"
#include "devtools/recorder/ResourceRecorderRuntimeGUI.h"
#include "devtools/shell/RuntimeGUIBlock.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "devtools/shell/RuntimeViews.h"
#include "devtools/windows/RuntimeReconnect.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void RegisterDevtools() {
  Vell::RegisterType<RuntimeGUIMgr>();
  Vell::RegisterType<RuntimeViewMgr>();
  Vell::RegisterType<RuntimeGUIBlock>();
  Vell::RegisterType<DebugRuntimeGUI>();
  Vell::RegisterType<RuntimeLoginView>();
  Vell::RegisterType<RuntimeGUIResMgr>();
  // Each name is paired with its value by hand, so reordering the enumeration shifts nothing, but
  // a new enumerator has no name here until a pair is added.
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
  Vell::RegisterEnum<TextureWindow::Tag>({{"Texture", TextureWindow::Tag::Texture},
                                          {"Mesh", TextureWindow::Tag::Mesh},
                                          {"Shader", TextureWindow::Tag::Shader},
                                          {"Bundle", TextureWindow::Tag::Bundle},
                                          {"Material", TextureWindow::Tag::Material},
                                          {"GameObject", TextureWindow::Tag::GameObject}});
  // The enumeration is nested in TextureWindow, and this adds the dotted name to its description.
  // The name is plain text, so renaming either part in C++ does not change what is registered
  // here.
  Vell::Type::Of(typeid(TextureWindow::Tag)).Description().AddScriptName("TextureWindow.Tag");
  Vell::RegisterType<TextureWindow::MemoryItem>();
  Vell::RegisterType<TextureWindow>();
  Vell::RegisterType<TextureWindowBlock>();
  Vell::RegisterType<pss>();
  Vell::RegisterType<ResourceRecorderRuntimeGUI>();
  Vell::RegisterType<ConsoleRuntimeGUI>();
  Vell::RegisterType<RuntimeReconnect>();
  Vell::RegisterType<ShowFPS>();
  Vell::RegisterType<Statistics>();
  Vell::RegisterType<ActiveMonitor>();
  Vell::RegisterType<FeatureTest>();
  // Create3D and ParticleSystemStopControl, like KyrnPainterPreviewProject and KyrnPlexaObjSC
  // below, have no header of their own name in the list above; their declarations arrive through
  // the other headers.
  Vell::RegisterType<Create3D>();
  Vell::RegisterType<ParticleSystemStopControl>();
  Vell::RegisterType<KyrnFile>();
  Vell::RegisterType<KyrnPainterPreviewProject>();
  Vell::RegisterType<KyrnPlexaObjSC>();
}

}  // namespace Halcyra
