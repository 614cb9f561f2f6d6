#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/diagnostics/IDiagnosticsDocker.h"
#include "devtools/diagnostics/IDiagnosticsTab.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The engine's memory counters as a tab and a corner text, with buttons that free memory. The engine's profiler runs
/// only in development builds; elsewhere both say that it is disabled.
class DiagnosticsMemoryProfiler final : public IDiagnosticsDocker, public IDiagnosticsTab {
 public:
  static void Describe(Vell::TypeBuilder<DiagnosticsMemoryProfiler>& type);

  static bool IsProfilerSupported();
  /// The share `used` is of `total`; 0 for a total of 0.
  static float Share(int64_t used, int64_t total);
  /// Fine below the warning share, warning below the critical share, critical otherwise.
  std::string_view GetMemoryColor(float share) const;

  DiagnosticsDockAnchor DockAnchor() const override { return dockAnchor; }
  bool DockDirty() const override { return dockDitry; }
  void SetDockDirty(bool dirty) override { dockDitry = dirty; }
  const std::string& GetDockText() override;

  std::string_view TabName() const override { return "Memory"; }
  void DrawTab() override;

 private:
  void DrawStatistics();
  void DrawIndicator(std::string_view label, int64_t used, int64_t total) const;
  void DrawDockerSettings();

  /// Share of a counter's size in use, 0 to 1, from which the tab's bar turns amber.
  float warningMemoryPercent = 0.6F;
  float criticalMemoryPercent = 0.85F;  ///< Share from which it turns red.
  /// Screen corner of the memory text; `None` hides it.
  DiagnosticsDockAnchor dockAnchor = DiagnosticsDockAnchor::None;
  int dockFontSize = 12;        ///< Text size of the corner text, in GUI pixels.
  bool dockTotalMemory = true;  ///< Shows allocated over reserved memory, in megabytes.
  bool dockHeapMemory = true;   ///< Shows the managed heap's use over its size, in megabytes.
  bool dockDitry = true;
  std::string dockText;
};

}  // namespace Halcyra
