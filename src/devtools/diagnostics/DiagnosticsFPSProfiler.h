#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "devtools/diagnostics/IDiagnosticsDocker.h"
#include "devtools/diagnostics/IDiagnosticsTab.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Samples the frame rate on unscaled time, keeps a window of samples, and shows them as a bar chart and a corner text
/// coloured by the warning and critical values.
class DiagnosticsFPSProfiler final : public IDiagnosticsDocker, public IDiagnosticsTab {
 public:
  static void Describe(Vell::TypeBuilder<DiagnosticsFPSProfiler>& type);

  // Rich-text colours, RGBA.
  static constexpr std::string_view FPSFineColor = "47FF6EFF";
  static constexpr std::string_view FPSWarningColor = "FFAD1CFF";
  static constexpr std::string_view FPSCriticalColor = "FF4747FF";

  /// Empties the window and starts the first sample.
  void Initialize();
  /// Counts one frame of that many unscaled seconds, and takes a sample when one is due.
  void Update(float unscaledDeltaTime);

  /// Fine above the warning value, warning above the critical value, critical otherwise.
  std::string_view GetFPSColor(int fps) const;

  /// Samples kept; a shorter window is reached one sample at a time.
  int SampleWindowLength() const { return sampleWindowLength; }
  void SetSampleWindowLength(int length) { sampleWindowLength = length; }

  /// Frames per second of the latest sample, counted over `sampleInterval` unscaled seconds; 0 before the first.
  int SampleFPS() const { return sampleFPS; }
  /// Mean of the samples in the window, rounded down.
  int AverageFPS() const { return averageFPS; }
  /// Lowest sample in the window; 0 while the window is empty.
  int MinFPS() const { return sampleWindow.empty() ? 0 : minFPS; }
  /// Highest sample in the window; 0 while the window is empty.
  int MaxFPS() const { return sampleWindow.empty() ? 0 : maxFPS; }
  const std::deque<int>& SampleWindow() const { return sampleWindow; }

  DiagnosticsDockAnchor DockAnchor() const override { return dockAnchor; }
  bool DockDirty() const override { return dockDitry; }
  void SetDockDirty(bool dirty) override { dockDitry = dirty; }
  const std::string& GetDockText() override;

  std::string_view TabName() const override { return "FPS"; }
  void DrawTab() override;

 private:
  void TakeSample();
  /// Milliseconds a frame at that rate; 0 for none.
  static float Milliseconds(int fps);
  void DrawChart();
  void DrawStatistics();
  void DrawDockerSettings();

  float sampleInterval = 1;  ///< Seconds.
  int sampleWindowLength = 60;
  int warningFPSValue = 50;   ///< At or below this rate the readings turn amber.
  int criticalFPSValue = 20;  ///< At or below this rate they turn red.
  /// Screen corner of the always-on rate text; `None` hides it.
  DiagnosticsDockAnchor dockAnchor = DiagnosticsDockAnchor::None;
  int dockFontSize = 12;           ///< Text size of the corner text, in GUI pixels.
  bool dockFPSMillisecond = true;  ///< Adds each frame's length in milliseconds after the rate.
  bool dockFPSAverage = true;      ///< Adds a line with the window's mean.
  bool dockFPSMinMax = true;       ///< Adds a line with the window's lowest and highest sample.

  int sampleFPS = 0;
  int averageFPS = 0;
  int minFPS = 0;
  int maxFPS = 0;
  float sampleTimeLeft = 0;
  float sampleAccumTime = 0;
  int sampleFrameCount = 0;
  std::deque<int> sampleWindow;  ///< Oldest first.
  bool dockDitry = true;
  std::string dockText;
};

}  // namespace Halcyra
