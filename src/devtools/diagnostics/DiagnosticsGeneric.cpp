/*
 * Gathers facts about the device, the screen and the application and shows them twice: DrawTab
 * reads them each time it draws, while GetDockText builds the corner text when it is asked for.
 * MemoryLine and ScreenLine serve both, so the two views word these facts alike. The docker
 * settings pick the lines of the corner text and set dockDitry when one of them changes, which
 * asks for a new text. The tip switches are only kept here, for others to read through their
 * getters.
 */
#include "devtools/diagnostics/DiagnosticsGeneric.h"

#include <array>
#include <utility>

#include "core/text/StringBuilderExtensions.h"
#include "devtools/diagnostics/DiagnosticsGUI.h"
#include "engine/application/Application.h"
#include "engine/application/SystemInfo.h"
#include "engine/base/Format.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;
using StringBuilderExtensions::Concat;

namespace {

std::string MemoryLine() {
  return Format("RAM: {0}MB, VRAM: {1} MB", SystemInfo::SystemMemoryMegabytes(), GraphicsDevice::MemoryMegabytes());
}

std::string ScreenLine() {
  // The display's mode is read once, so its size and rate belong together; the window's size is
  // separate and may be smaller.
  const Resolution display = Screen::CurrentResolution();
  return Format("Screen: {0}x{1}@{2}Hz, Window: {3}x{4}, DPI: {5}", display.width, display.height, display.refreshRate,
                Screen::Width(), Screen::Height(), Screen::Dpi());
}

}  // namespace

// Levels hold the version without its point, so 41 gives "4.1". Only exact matches count: 45 gives
// "unknown", not the nearest lower model. The returned view points at a literal and stays valid
// after the call.
std::string_view DiagnosticsGeneric::GetShaderModeText(int level) {
  static constexpr std::array<std::pair<int, std::string_view>, 5> models{
      {{20, "2.0"}, {30, "3.0"}, {40, "4.0"}, {41, "4.1"}, {50, "5.0"}}};
  for (const auto& [known, text] : models) {
    if (known == level) return text;
  }
  return "unknown";
}

// Rebuilds the member string and returns a reference to it, so the next call overwrites what an
// earlier caller still refers to. Every chosen line ends in a line break. With all four switched
// off the size tags remain, so the result is not an empty string.
const std::string& DiagnosticsGeneric::GetDockText() {
  dockText.clear();
  dockText += "<size=";
  Concat(dockText, dockFontSize) += ">";
  if (dockDeviceCPU) {
    dockText += "CPU: " + SystemInfo::ProcessorType() + " [";
    Concat(dockText, SystemInfo::ProcessorCount()) += "] cores\n";
  }
  if (dockDeviceGPU) {
    dockText += "GPU: " + GraphicsDevice::Name() + ", API: " + GraphicsDevice::Version() + "\nGPU SM: ";
    // Added on its own because the shader text is a string_view, which the chain of + on strings
    // above does not take.
    dockText += GetShaderModeText(GraphicsDevice::ShaderLevel());
    dockText += "\n";
  }
  if (dockDeviceMemory) dockText += MemoryLine() + "\n";
  if (dockDeviceScreen) dockText += ScreenLine() + "\n";
  dockText += "</size>";
  return dockText;
}

void DiagnosticsGeneric::DrawTab() {
  DiagnosticsGUI::Section("System: ", [] {
    GuiLayout::Label(Format("CPU: {0} [{1}] cores", SystemInfo::ProcessorType(), SystemInfo::ProcessorCount()));
    GuiLayout::Label(Format("GPU: {0}, API: {1}", GraphicsDevice::Name(), GraphicsDevice::Version()));
    GuiLayout::Label(MemoryLine());
    GuiLayout::Label(ScreenLine());
  });
  DiagnosticsGUI::Section("Application: ", [] {
    GuiLayout::Label(Format("Application version: {0}", Application::Version()));
    GuiLayout::Label(Format("Vell version: {0}", Application::EngineVersion()));
    GuiLayout::Label(Format("Company: {0}", Application::CompanyName()));
    GuiLayout::Label(Format("Product: {0}", Application::ProductName()));
    GuiLayout::Label(Format("Language: {0}", Application::SystemLanguage()));
  });
  DiagnosticsGUI::Section("Workbench: ", [&] {
    // Assigned directly rather than through Change, as the tips are no part of the corner text and
    // need no rebuild.
    hotspotTips = DiagnosticsGUI::Toggle(hotspotTips, "HotSpot Tips");
    errorTips = DiagnosticsGUI::Toggle(errorTips, "Error Tips");
  });
  DiagnosticsGUI::Section("Docker: ", [&] { DrawDockerSettings(); });
}

// Each row is drawn from the present value and compared with what it returns, so a pass without
// input leaves the flag as it was. The flag is only ever raised here; SetDockDirty is what lowers
// it.
void DiagnosticsGeneric::DrawDockerSettings() {
  bool& dirty = dockDitry;
  DiagnosticsGUI::DockerAnchorAndFont(dockAnchor, dockFontSize, "Dock Anchor", dirty);
  DiagnosticsGUI::Change(dockDeviceCPU, DiagnosticsGUI::Toggle(dockDeviceCPU, "Dock Device CPU"), dirty);
  DiagnosticsGUI::Change(dockDeviceGPU, DiagnosticsGUI::Toggle(dockDeviceGPU, "Dock Device GPU"), dirty);
  DiagnosticsGUI::Change(dockDeviceMemory, DiagnosticsGUI::Toggle(dockDeviceMemory, "Dock Device Memory"), dirty);
  DiagnosticsGUI::Change(dockDeviceScreen, DiagnosticsGUI::Toggle(dockDeviceScreen, "Dock Device Screen"), dirty);
}

// The two tip switches are registered twice: as fields under their member names, and as properties
// that go through the getters.
void DiagnosticsGeneric::Describe(TypeBuilder<DiagnosticsGeneric>& type) {
  type.Field("hotspotTips", &DiagnosticsGeneric::hotspotTips)
      .Field("errorTips", &DiagnosticsGeneric::errorTips)
      .Field("dockAnchor", &DiagnosticsGeneric::dockAnchor)
      .Field("dockFontSize", &DiagnosticsGeneric::dockFontSize)
      .Field("dockDeviceCPU", &DiagnosticsGeneric::dockDeviceCPU)
      .Field("dockDeviceGPU", &DiagnosticsGeneric::dockDeviceGPU)
      .Field("dockDeviceMemory", &DiagnosticsGeneric::dockDeviceMemory)
      .Field("dockDeviceScreen", &DiagnosticsGeneric::dockDeviceScreen)
      .Property("HotspotTips", &DiagnosticsGeneric::HotspotTips)
      .Property("ErrorTips", &DiagnosticsGeneric::ErrorTips);
}

}  // namespace Halcyra
