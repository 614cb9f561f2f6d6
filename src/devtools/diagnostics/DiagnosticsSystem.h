#pragma once

#include <span>

#include "devtools/diagnostics/DiagnosticsDockers.h"
#include "devtools/diagnostics/DiagnosticsFPSProfiler.h"
#include "devtools/diagnostics/DiagnosticsGeneric.h"
#include "devtools/diagnostics/DiagnosticsHotspot.h"
#include "devtools/diagnostics/DiagnosticsLog.h"
#include "devtools/diagnostics/DiagnosticsMemoryProfiler.h"
#include "devtools/diagnostics/DiagnosticsWorkbench.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// The diagnostics bench for testers: corner texts with the frame rate, memory and device facts, and a window with a
/// tab for each, opened by a hot key or three quick taps on a hot spot. Only a scene that carries it has one; outside
/// development builds it removes itself unless told otherwise.
class DiagnosticsSystem final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<DiagnosticsSystem>& type);

  /// The live bench; none when no scene carries one.
  static DiagnosticsSystem* Instance();

  bool ShowWorkbench() const { return showWorkbench; }
  void SetShowWorkbench(bool show) { showWorkbench = show; }

  DiagnosticsHotspot& Hotspot() { return hotspot; }
  DiagnosticsGeneric& Generic() { return generic; }
  DiagnosticsFPSProfiler& FPSProfiler() { return fpsProfiler; }
  DiagnosticsMemoryProfiler& MemoryProfiler() { return memoryProfiler; }
  DiagnosticsLog& Log() { return log; }
  DiagnosticsWorkbench& Workbench() { return workbench; }
  DiagnosticsDockers& Dockers() { return dockers; }
  /// Where the window lay on the screen when it was last drawn, in pixels.
  const Vell::Rect& WorkbenchDrawn() const { return workbenchDrawn; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnGUI() override;
  void OnDestroy() override;

  void DrawWorkbench(std::span<const Vell::Rect> taken);

  /// Keeps the bench's object alive across scene loads.
  bool makePersistent = true;
  /// Outside development builds, removes the bench's object as it is made; false keeps it there too.
  bool destroyOnRelease = true;
  DiagnosticsHotspot hotspot;                ///< How testers open the window: hot keys and tapped screen corners.
  DiagnosticsGeneric generic;                ///< The device facts tab and its corner text.
  DiagnosticsFPSProfiler fpsProfiler;        ///< The frame rate tab and its corner text.
  DiagnosticsMemoryProfiler memoryProfiler;  ///< The memory tab and its corner text.
  DiagnosticsLog log;                        ///< The captured log's tab.
  DiagnosticsWorkbench workbench;
  DiagnosticsDockers dockers;
  /// Whether the tabbed window is open; a hot key or hot spot opens it, its close button shuts it.
  bool showWorkbench = false;
  Vell::Rect workbenchDrawn;
};

}  // namespace Halcyra
