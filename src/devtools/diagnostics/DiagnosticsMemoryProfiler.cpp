/*
 * Shows memory figures as corner text and as a tab with two usage bars, two thresholds and two
 * clean-up buttons. Both views read the same byte counters afresh at each call and turn them into
 * whole megabytes for display. In the tab, Share feeds GetMemoryColor and the bar's length, while
 * the corner text keeps one fixed colour. The docker settings change what GetDockText writes and
 * raise a dirty flag, which the owner of the corner texts reads and resets through the docker
 * interface.
 */
#include "devtools/diagnostics/DiagnosticsMemoryProfiler.h"

#include "core/startup/GameRoot.h"
#include "core/text/StringBuilderExtensions.h"
#include "devtools/diagnostics/DiagnosticsFPSProfiler.h"
#include "devtools/diagnostics/DiagnosticsGUI.h"
#include "devtools/diagnostics/DiagnosticsSkin.h"
#include "engine/application/Application.h"
#include "engine/base/Format.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;
using StringBuilderExtensions::Concat;

namespace {

constexpr int64_t bytesPerMegabyte = 1024 * 1024;
constexpr float indicatorWidth = 200;
constexpr float indicatorHeight = 15;
constexpr std::string_view disabled =
    "<color=FF4747FF><b>The vell profiler is disabled, can not show memory information.</b></color>";

// Integer division drops the fraction, so 1.5 MB reads as 1. The bars are worked out from bytes
// and don't suffer from it.
int64_t Megabytes(int64_t bytes) { return bytes / bytesPerMegabyte; }

// The allocator's figures: all that it has handed out of all that the process holds, and of what it keeps itself.
int64_t TotalAllocated() { return Application::AllocatedMemory(); }
int64_t TotalReserved() { return Application::ResidentMemory(); }
int64_t HeapUsed() { return Application::AllocatedMemory(); }
int64_t HeapSize() { return Application::ReservedMemory(); }

/// The scripts' collector, and the release of the native objects that it lets go.
void CollectGarbage() {
  const GameRoot* root = GameRoot::Instance();
  // Does nothing while there is no game root or the root has no script state yet.
  if (Qelua::LuaState* state = root ? root->GetLuaState() : nullptr) state->CollectGarbage();
}

}  // namespace

// Decides between figures and the disabled notice in both the corner text and the tab.
bool DiagnosticsMemoryProfiler::IsProfilerSupported() { return Application::IsDevelopmentBuild(); }

float DiagnosticsMemoryProfiler::Share(int64_t used, int64_t total) {
  // Divides as doubles, since a float can't hold large byte counts exactly, and narrows only the
  // quotient. The zero test keeps an empty counter from dividing by zero.
  return total == 0 ? 0 : static_cast<float>(static_cast<double>(used) / static_cast<double>(total));
}

// A share equal to a threshold falls in the higher band: with 0.6 and 0.85, a share of 0.6 is a
// warning and 0.85 is critical. The two sliders are independent; if critical is set below warning,
// the warning band vanishes and colours go straight from fine to critical.
std::string_view DiagnosticsMemoryProfiler::GetMemoryColor(float share) const {
  if (share < warningMemoryPercent) return DiagnosticsFPSProfiler::FPSFineColor;
  return share < criticalMemoryPercent ? DiagnosticsFPSProfiler::FPSWarningColor
                                       : DiagnosticsFPSProfiler::FPSCriticalColor;
}

// Refills one member string, so the returned reference shows new text after the next call; copy it
// to keep it. The size tag opened here is closed on both branches, and with both switches off the
// pair encloses nothing.
const std::string& DiagnosticsMemoryProfiler::GetDockText() {
  dockText.clear();
  dockText += "<size=";
  Concat(dockText, dockFontSize) += ">";
  if (!IsProfilerSupported()) {
    dockText += disabled;
  } else {
    if (dockTotalMemory) {
      dockText += "<color=47FF6EFF><b>Total Allocated: ";
      // The cast follows the division because a count of bytes above 2 GB wouldn't fit 32 bits,
      // while its megabytes do: 3 GB becomes 3072.
      Concat(dockText, static_cast<int32_t>(Megabytes(TotalAllocated()))) += " / ";
      Concat(dockText, static_cast<int32_t>(Megabytes(TotalReserved()))) += "MB</b></color>\n";
    }
    if (dockHeapMemory) {
      dockText += "<color=47FF6EFF><b>Heap: ";
      Concat(dockText, static_cast<int32_t>(Megabytes(HeapUsed()))) += " / ";
      Concat(dockText, static_cast<int32_t>(Megabytes(HeapSize()))) += "MB</b></color>\n";
    }
  }
  dockText += "</size>";
  return dockText;
}

void DiagnosticsMemoryProfiler::DrawTab() {
  DiagnosticsGUI::Section("Statistics: ", [&] { DrawStatistics(); });
  DiagnosticsGUI::Section("Docker: ", [&] { DrawDockerSettings(); });
}

void DiagnosticsMemoryProfiler::DrawStatistics() {
  if (IsProfilerSupported()) {
    GuiLayout::Horizontal([&] {
      DrawIndicator("Heap Memory Usage", HeapUsed(), HeapSize());
      DrawIndicator("Memory Usage", TotalAllocated(), TotalReserved());
      GuiLayout::FlexibleSpace();
    });
  } else {
    GuiLayout::Label(disabled);
  }
  // The sliders come after the bars, so a moved threshold recolours them on the next pass. They
  // leave the dirty flag alone because the corner text uses neither threshold.
  warningMemoryPercent = DiagnosticsGUI::SliderLabel(warningMemoryPercent, "Memory Warning Percent: ", 0, 1);
  criticalMemoryPercent = DiagnosticsGUI::SliderLabel(criticalMemoryPercent, "Critical Warning Percent: ", 0, 1);
  // The buttons stay available where the profiler is disabled, since they don't depend on its
  // figures.
  GuiLayout::Horizontal([] {
    if (GuiLayout::Button("Collect GC", {}, DiagnosticsSkin::BenchButton())) CollectGarbage();
    if (GuiLayout::Button("Unload Unused Assets", {}, DiagnosticsSkin::BenchButton())) UnloadUnusedAssets();
    GuiLayout::FlexibleSpace();
  });
}

void DiagnosticsMemoryProfiler::DrawIndicator(std::string_view label, int64_t used, int64_t total) const {
  const float share = Share(used, total);
  const std::string_view color = GetMemoryColor(share);
  GuiLayout::Vertical(
      [&] {
        GuiLayout::Label(label, {}, DiagnosticsSkin::MemoryTitleLabel());
        GuiLayout::Label(Format("<color=#{0}>Total: <b>{1}</b>MB</color>", color, Megabytes(total)),
                         {.width = indicatorWidth}, DiagnosticsSkin::MemoryTotalLabel());
        DiagnosticsGUI::Progress(share * indicatorWidth, indicatorWidth, indicatorHeight);
        GuiLayout::Horizontal(
            [&] {
              // Pushes the used figure along to the end of the filled bar: a share of 0.75 puts it
              // 150 pixels in, with 50 left of the 200.
              GuiLayout::Space(share * indicatorWidth);
              GuiLayout::Label(Format("<color=#{0}>Used: <b>{1}</b>MB</color>", color, Megabytes(used)), {},
                               DiagnosticsSkin::MemoryUsedLabel());
            },
            {.width = indicatorWidth});
      },
      {.stretchWidth = false});
}

void DiagnosticsMemoryProfiler::DrawDockerSettings() {
  // An alias of the member, handed on by reference so that the helpers can mark the corner text as
  // changed.
  bool& dirty = dockDitry;
  DiagnosticsGUI::DockerAnchorAndFont(dockAnchor, dockFontSize, "Memory Anchor: ", dirty);
  DiagnosticsGUI::Change(dockTotalMemory, DiagnosticsGUI::Toggle(dockTotalMemory, "Dock Total Memory: "), dirty);
  DiagnosticsGUI::Change(dockHeapMemory, DiagnosticsGUI::Toggle(dockHeapMemory, "Dock Heap Memory: "), dirty);
}

void DiagnosticsMemoryProfiler::Describe(TypeBuilder<DiagnosticsMemoryProfiler>& type) {
  type.Field("warningMemoryPercent", &DiagnosticsMemoryProfiler::warningMemoryPercent)
      .Field("criticalMemoryPercent", &DiagnosticsMemoryProfiler::criticalMemoryPercent)
      .Field("dockAnchor", &DiagnosticsMemoryProfiler::dockAnchor)
      .Field("dockFontSize", &DiagnosticsMemoryProfiler::dockFontSize)
      .Field("dockTotalMemory", &DiagnosticsMemoryProfiler::dockTotalMemory)
      .Field("dockHeapMemory", &DiagnosticsMemoryProfiler::dockHeapMemory);
}

}  // namespace Halcyra
