/*
 * Draws the rows that the tabs share, each in one call that lays out the row and returns the value
 * after this pass's input. The rows keep no state: the caller passes the current value in and
 * stores the returned one, usually through Change, which raises the dirty flag only on a real
 * difference. The lambdas write to the functions' own parameters and locals by reference, so each
 * row relies on the layout call running its contents before it returns. The pictures are the one
 * thing shared between calls.
 */
#include "devtools/diagnostics/DiagnosticsGUI.h"

#include <array>

#include "core/graphics/TextureMaker.h"
#include "devtools/diagnostics/DiagnosticsSkin.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Texture2D.h"
#include "engine/gui/GuiLayout.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float toggleWidth = 200;
constexpr float valueWidth = 60;
constexpr float valueGap = 10;
constexpr int closeSize = 22;
constexpr int closeThickness = 4;
constexpr int anchorSize = 16;

/// The widgets' pictures, made when first drawn.
struct Pictures {
  // The anchors' order is that of anchorNames, and Anchor casts the index to
  // DiagnosticsDockAnchor, so all three must stay in step. The first, for no corner, is blank.
  Pictures()
      : close(TextureMaker::Cross(closeSize, closeThickness, Color::White, Color::Clear)),
        anchors{TextureMaker::Monochromatic(anchorSize, Color::Clear),
                TextureMaker::CornerTopLeft(anchorSize, Color::White, Color::Clear),
                TextureMaker::CornerTopRight(anchorSize, Color::White, Color::Clear),
                TextureMaker::CornerBottomLeft(anchorSize, Color::White, Color::Clear),
                TextureMaker::CornerBottomRight(anchorSize, Color::White, Color::Clear)} {}

  Ref<Texture2D> close;
  std::array<Ref<Texture2D>, 5> anchors;
};

Pictures& Made() { return Singleton<Pictures>::Instance(); }

/// The names by which tests press the anchor pictures, which show no text.
constexpr std::array<std::string_view, 5> anchorNames{"None", "TopLeft", "TopRight", "BottomLeft", "BottomRight"};

void RowLabel(std::string_view label) { GuiLayout::Label(label, {.width = DiagnosticsGUI::labelWidth}); }

}  // namespace

// The space and the bar add up to maxLength, which sets the bar on the column's floor: 30 of 100
// leaves 70 above it. Keep length between 0 and maxLength, or the space turns negative.
void DiagnosticsGUI::ChartPillar(float length, float maxLength) {
  GuiLayout::Vertical(
      [&] {
        GuiLayout::Space(maxLength - length);
        GuiLayout::Label(GuiContent(), {.height = length}, DiagnosticsSkin::ChartPillar());
      },
      {.height = maxLength});
}

float DiagnosticsGUI::SliderLabel(float value, std::string_view label, float min, float max) {
  GuiLayout::Horizontal([&] {
    RowLabel(label);
    // The slider comes before the number, so the number shows the value chosen in this same pass.
    value = GuiLayout::Slider(value, min, max, {}, DiagnosticsSkin::BenchSlider(), DiagnosticsSkin::BenchSliderThumb());
    GuiLayout::Space(valueGap);
    GuiLayout::Label(Format("{0:F2}", value), {.width = valueWidth});
  });
  return value;
}

void DiagnosticsGUI::DockerAnchorAndFont(DiagnosticsDockAnchor& anchor, int& fontSize, std::string_view anchorLabel,
                                         bool& dirty) {
  Change(anchor, Anchor(anchor, anchorLabel), dirty);
  // The slider works in fractions, but only whole sizes are compared: a drag from 12 to 12.2 still
  // gives 12 and leaves dirty alone.
  Change(fontSize, Math::ToInt(SliderLabel(static_cast<float>(fontSize), "Dock Font Size", 5, 25)), dirty);
}

DiagnosticsDockAnchor DiagnosticsGUI::Anchor(DiagnosticsDockAnchor anchor, std::string_view label) {
  int chosen = static_cast<int>(anchor);
  GuiLayout::Horizontal([&] {
    RowLabel(label);
    std::array<GuiContent, 5> items;
    // The name travels with its picture as the item's text.
    for (size_t index = 0; index < items.size(); ++index) items[index] = {Made().anchors[index], anchorNames[index]};
    chosen = GuiLayout::Toolbar(chosen, items, {}, DiagnosticsSkin::AnchorToolbar());
    GuiLayout::FlexibleSpace();
  });
  return static_cast<DiagnosticsDockAnchor>(chosen);
}

bool DiagnosticsGUI::Toggle(bool toggle, std::string_view label) {
  const std::array<GuiContent, 2> choices{GuiContent("ON"), GuiContent("OFF")};
  // The index follows the order of choices: 0 is "ON" and 1 is "OFF", and the return value is read
  // back the same way.
  int chosen = toggle ? 0 : 1;
  GuiLayout::Horizontal([&] {
    RowLabel(label);
    chosen = GuiLayout::Toolbar(chosen, choices, {.width = toggleWidth}, DiagnosticsSkin::BenchToggle());
    GuiLayout::FlexibleSpace();
  });
  return chosen == 0;
}

int DiagnosticsGUI::Selection(int index, std::string_view label, std::span<const std::string> options) {
  GuiLayout::Horizontal([&] {
    RowLabel(label);
    index = GuiLayout::Toolbar(index, options, {}, DiagnosticsSkin::BenchTabbar());
  });
  return index;
}

bool DiagnosticsGUI::CloseButton() {
  return GuiLayout::Button(GuiContent(Made().close, "Close"), {}, DiagnosticsSkin::CloseButton());
}

void DiagnosticsGUI::Section(std::string_view caption, FunctionRef<void()> contents) {
  GuiLayout::Label(caption);
  GuiLayout::Vertical(contents, {}, GuiSkin::Current().textArea);
}

void DiagnosticsGUI::Progress(float length, float maxLength, float height) {
  GuiLayout::Horizontal(
      [&] {
        GuiLayout::Label(GuiContent(), {.width = length, .height = height}, DiagnosticsSkin::Progress());
        // Takes up the rest of the track and so holds the bar at its start: a length of 50 in 200
        // leaves 150.
        GuiLayout::FlexibleSpace();
      },
      {.width = maxLength, .height = height}, DiagnosticsSkin::ProgressBackground());
}

}  // namespace Halcyra
