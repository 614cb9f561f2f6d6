/*
 * Counts frames and unscaled time in Update until an interval has run out; TakeSample then turns
 * them into a whole rate, adds it to a bounded window and works out the window's mean, lowest and
 * highest. The chart, the line below it and the corner text read these stored results and take no
 * samples of their own. Each sample also sets dockDitry, so that the corner text is fetched again
 * through GetDockText. Initialize comes before the first Update, or the first sample covers a
 * single frame.
 */
#include "devtools/diagnostics/DiagnosticsFPSProfiler.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/text/StringBuilderExtensions.h"
#include "devtools/diagnostics/DiagnosticsGUI.h"
#include "engine/base/Format.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using StringBuilderExtensions::Concat;

namespace {

constexpr float chartHeight = 100;
constexpr Color fineBar{0, 1, 0};
constexpr Color warningBar{1, 0.92156863F, 0.015686275F};
constexpr Color criticalBar{1, 0, 0};

}  // namespace

void DiagnosticsFPSProfiler::Initialize() {
  sampleTimeLeft = sampleInterval;
  sampleAccumTime = 0;
  sampleFrameCount = 0;
  sampleFPS = 0;
  averageFPS = 0;
  // The extremes are placeholders that MinFPS and MaxFPS hide behind 0 until the window holds a
  // sample.
  minFPS = std::numeric_limits<int>::max();
  maxFPS = std::numeric_limits<int>::min();
  sampleWindow.clear();
}

void DiagnosticsFPSProfiler::Update(float unscaledDeltaTime) {
  sampleTimeLeft -= unscaledDeltaTime;
  sampleAccumTime += unscaledDeltaTime;
  ++sampleFrameCount;
  if (sampleTimeLeft <= 0) TakeSample();
}

void DiagnosticsFPSProfiler::TakeSample() {
  // No time may have passed when the interval is 0, so the division is guarded.
  sampleFPS = sampleAccumTime > 0 ? Math::ToInt(static_cast<float>(sampleFrameCount) / sampleAccumTime) : 0;
  sampleTimeLeft = sampleInterval;
  sampleAccumTime = 0;
  sampleFrameCount = 0;
  sampleWindow.push_back(sampleFPS);
  // One more old sample goes while the window is too long, so that a shorter window is reached one sample at a time.
  const auto length = static_cast<size_t>(std::max(sampleWindowLength, 0));
  for (int removal = 0; removal < 2 && sampleWindow.size() > length; ++removal) sampleWindow.pop_front();

  // A length of 0 can leave the window empty, and then there is no element to dereference and no
  // count to divide by.
  if (!sampleWindow.empty()) {
    const auto [least, most] = std::ranges::minmax_element(sampleWindow);
    minFPS = *least;
    maxFPS = *most;
    // Summed in 64 bits, so that large samples can't overflow an int.
    const int64_t sum = std::accumulate(sampleWindow.begin(), sampleWindow.end(), int64_t{0});
    averageFPS = static_cast<int>(sum / std::ssize(sampleWindow));
  }
  dockDitry = true;
}

// Both comparisons are strict: with 50 and 20, a rate of 51 is fine, 50 and 21 are warnings, and
// 20 is critical. DrawChart repeats these tests for its bars, so change both together.
std::string_view DiagnosticsFPSProfiler::GetFPSColor(int fps) const {
  if (fps > warningFPSValue) return FPSFineColor;
  return fps > criticalFPSValue ? FPSWarningColor : FPSCriticalColor;
}

float DiagnosticsFPSProfiler::Milliseconds(int fps) { return fps == 0 ? 0 : 1000.0F / static_cast<float>(fps); }

const std::string& DiagnosticsFPSProfiler::GetDockText() {
  // Every reading in the corner text takes the colour of the latest sample, whereas the line under
  // the chart colours each by its own value.
  const std::string_view color = GetFPSColor(sampleFPS);
  // Each call opens two tags, which the text added after it must close with "</b></color>".
  const auto open = [&] {
    dockText += "<color=#";
    dockText += color;
    dockText += "><b>";
  };
  dockText.clear();
  dockText += "<size=";
  Concat(dockText, dockFontSize) += "><color=#";
  dockText += color;
  dockText += "><b>FPS: ";
  Concat(dockText, sampleFPS);
  if (dockFPSMillisecond) {
    dockText += " [";
    Concat(dockText, Milliseconds(sampleFPS)) += "ms] ";
  }
  dockText += "</b></color>";
  if (dockFPSAverage) {
    open();
    dockText += "AVG: ";
    Concat(dockText, averageFPS) += "</b></color>\n";
  }
  if (dockFPSMinMax) {
    open();
    dockText += "MIN: ";
    Concat(dockText, MinFPS()) += "</b></color> ";
    open();
    dockText += "MAX: ";
    Concat(dockText, MaxFPS()) += "</b></color>\n";
  }
  dockText += "</size>";
  return dockText;
}

void DiagnosticsFPSProfiler::DrawTab() {
  DiagnosticsGUI::Section("Profile Chart: ", [&] { DrawChart(); });
  DiagnosticsGUI::Section("Statistics: ", [&] { DrawStatistics(); });
  DiagnosticsGUI::Section("Docker: ", [&] { DrawDockerSettings(); });
}

void DiagnosticsFPSProfiler::DrawChart() {
  GuiLayout::Horizontal([&] {
    // The tint is shared GUI state: each bar multiplies the caller's tint, which is put back
    // before the empty columns and the label are drawn.
    const Color tint = Gui::Tint();
    const int highest = MaxFPS();
    for (const int sample : sampleWindow) {
      const Color bar = sample > warningFPSValue ? fineBar : sample > criticalFPSValue ? warningBar : criticalBar;
      Gui::SetTint(tint * bar);
      // Bars are scaled to the window's highest sample: 30 beside a highest of 60 is 50 high. When
      // all samples are 0 the bars have no length.
      const float length = highest == 0 ? 0 : static_cast<float>(sample) * chartHeight / static_cast<float>(highest);
      DiagnosticsGUI::ChartPillar(length, chartHeight);
    }
    Gui::SetTint(tint);
    // Empty columns stand in for samples not yet taken, so the chart keeps its width while the
    // window fills.
    for (auto empty = std::ssize(sampleWindow); empty < sampleWindowLength; ++empty) {
      DiagnosticsGUI::ChartPillar(0, chartHeight);
    }
  });
  GuiLayout::Label(
      Format("<color=#{0}><b>FPS: {1} [{2}ms]</b></color> <color=#{3}><b>AVG: {4}</b></color> "
             "<color=#{5}><b>MIN: {6}</b></color> <color=#{7}><b>MAX: {8}</b></color>",
             GetFPSColor(sampleFPS), sampleFPS, Milliseconds(sampleFPS), GetFPSColor(averageFPS), averageFPS,
             GetFPSColor(MinFPS()), MinFPS(), GetFPSColor(MaxFPS()), MaxFPS()));
}

void DiagnosticsFPSProfiler::DrawStatistics() {
  // A new interval takes effect once the running sample ends, as the countdown is reloaded only
  // there.
  sampleInterval = DiagnosticsGUI::SliderLabel(sampleInterval, "Sample Interval: ", 0.1F, 10);
  const auto whole = [](int value, std::string_view label, float min, float max) {
    return Math::ToInt(DiagnosticsGUI::SliderLabel(static_cast<float>(value), label, min, max));
  };
  sampleWindowLength = whole(sampleWindowLength, "Samples Window Length: ", 10, 50);
  warningFPSValue = whole(warningFPSValue, "FPS Warning Value: ", 0, 100);
  criticalFPSValue = whole(criticalFPSValue, "FPS Critical Value: ", 0, 100);
}

void DiagnosticsFPSProfiler::DrawDockerSettings() {
  bool& dirty = dockDitry;
  DiagnosticsGUI::DockerAnchorAndFont(dockAnchor, dockFontSize, "Dock Anchor: ", dirty);
  DiagnosticsGUI::Change(dockFPSAverage, DiagnosticsGUI::Toggle(dockFPSAverage, "Dock FPS Average"), dirty);
  DiagnosticsGUI::Change(dockFPSMinMax, DiagnosticsGUI::Toggle(dockFPSMinMax, "Dock FPS Min Max"), dirty);
}

// The readings are registered through their getters, so an empty window reports 0 for the lowest
// and highest instead of the placeholders.
void DiagnosticsFPSProfiler::Describe(TypeBuilder<DiagnosticsFPSProfiler>& type) {
  type.Field("sampleInterval", &DiagnosticsFPSProfiler::sampleInterval)
      .Field("sampleWindowLength", &DiagnosticsFPSProfiler::sampleWindowLength)
      .Field("warningFPSValue", &DiagnosticsFPSProfiler::warningFPSValue)
      .Field("criticalFPSValue", &DiagnosticsFPSProfiler::criticalFPSValue)
      .Field("dockAnchor", &DiagnosticsFPSProfiler::dockAnchor)
      .Field("dockFontSize", &DiagnosticsFPSProfiler::dockFontSize)
      .Field("dockFPSMillisecond", &DiagnosticsFPSProfiler::dockFPSMillisecond)
      .Field("dockFPSAverage", &DiagnosticsFPSProfiler::dockFPSAverage)
      .Field("dockFPSMinMax", &DiagnosticsFPSProfiler::dockFPSMinMax)
      .Property("sampleFPS", &DiagnosticsFPSProfiler::SampleFPS)
      .Property("averageFPS", &DiagnosticsFPSProfiler::AverageFPS)
      .Property("minFPS", &DiagnosticsFPSProfiler::MinFPS)
      .Property("maxFPS", &DiagnosticsFPSProfiler::MaxFPS);
}

}  // namespace Halcyra
