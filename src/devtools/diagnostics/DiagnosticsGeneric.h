#pragma once

#include <string>

#include "devtools/diagnostics/IDiagnosticsDocker.h"
#include "devtools/diagnostics/IDiagnosticsTab.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The device and application facts of the diagnostics bench, as a tab and a corner text, and the bench's tip switches.
class DiagnosticsGeneric final : public IDiagnosticsDocker, public IDiagnosticsTab {
 public:
  static void Describe(Vell::TypeBuilder<DiagnosticsGeneric>& type);

  /// "2.0" to "5.0" for the shader levels 20, 30, 40, 41 and 50; "unknown" for any other.
  static std::string_view GetShaderModeText(int level);

  /// Whether the hot spots blink faintly while all is well.
  bool HotspotTips() const { return hotspotTips; }
  /// Whether they blink red after an error.
  bool ErrorTips() const { return errorTips; }

  DiagnosticsDockAnchor DockAnchor() const override { return dockAnchor; }
  bool DockDirty() const override { return dockDitry; }
  void SetDockDirty(bool dirty) override { dockDitry = dirty; }
  const std::string& GetDockText() override;

  std::string_view TabName() const override { return "Generic"; }
  void DrawTab() override;

 private:
  void DrawDockerSettings();

  bool hotspotTips = true;
  bool errorTips = true;
  /// Screen corner of the device text; `None` hides it.
  DiagnosticsDockAnchor dockAnchor = DiagnosticsDockAnchor::None;
  int dockFontSize = 12;         ///< Text size of the corner text, in GUI pixels.
  bool dockDeviceCPU = true;     ///< Shows the processor's name and its count of cores.
  bool dockDeviceGPU = true;     ///< Shows the graphics device, its API version and shader level.
  bool dockDeviceMemory = true;  ///< Shows the system's and the graphics memory, in megabytes.
  bool dockDeviceScreen = true;  ///< Shows the display's size and rate, the window's size and the DPI.
  bool dockDitry = true;
  std::string dockText;
};

}  // namespace Halcyra
