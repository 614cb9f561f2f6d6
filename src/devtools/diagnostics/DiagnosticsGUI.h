#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "devtools/diagnostics/IDiagnosticsDocker.h"
#include "engine/base/Callback.h"

namespace Halcyra {

/// The laid-out rows that the diagnostics tabs share, in the bench's skin. Call them from a tab's `DrawTab`.
class DiagnosticsGUI {
 public:
  /// Width of the label at the start of a row, so that the rows' controls line up.
  static constexpr float labelWidth = 200;

  /// A column `maxLength` high, empty above a bar `length` high drawn in the GUI's tint.
  static void ChartPillar(float length, float maxLength);
  /// The label, a slider and its value with two decimals; returns the slider's value.
  static float SliderLabel(float value, std::string_view label, float min, float max);
  /// The label and five small pictures, one for each anchor; returns the chosen one.
  static DiagnosticsDockAnchor Anchor(DiagnosticsDockAnchor anchor, std::string_view label);
  /// The rows every tab's docker settings begin with: its corner, then its font size from 5 to 25. Sets `dirty` when
  /// either changes.
  static void DockerAnchorAndFont(DiagnosticsDockAnchor& anchor, int& fontSize, std::string_view anchorLabel,
                                  bool& dirty);
  /// Sets `field` to `value`, and the dirty flag when that changes it.
  template <class T>
  static void Change(T& field, T value, bool& dirty) {
    if (field == value) return;
    field = std::move(value);
    dirty = true;
  }
  /// The label and an "ON" / "OFF" pair; returns true when "ON" is chosen.
  static bool Toggle(bool toggle, std::string_view label);
  /// The label and a bar of the options; returns the chosen index.
  static int Selection(int index, std::string_view label, std::span<const std::string> options);
  /// A cross of 22 by 22; true in the pass in which it is pressed. Tests press it as "Close".
  static bool CloseButton();
  /// A caption, then the contents in a column on the skin's text-area background.
  static void Section(std::string_view caption, Vell::FunctionRef<void()> contents);
  /// A bar `length` wide in a track `maxLength` wide, both `height` high.
  static void Progress(float length, float maxLength, float height);
};

}  // namespace Halcyra
