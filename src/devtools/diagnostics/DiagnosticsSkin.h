#pragma once

#include "engine/gui/GuiStyle.h"

namespace Halcyra {

/// The diagnostics bench's look: dark greys, each style a copy of one of the current skin's with its own backgrounds
/// and text greys. The styles are made together when one is first asked for, and each may be replaced; they end with
/// the engine.
class DiagnosticsSkin {
 public:
  static Vell::GuiStyle& BenchPanel();
  static Vell::GuiStyle& BenchTitle();
  static Vell::GuiStyle& BenchTitleLabel();
  static Vell::GuiStyle& BenchTabbar();
  static Vell::GuiStyle& BenchContent();
  static Vell::GuiStyle& BenchButton();
  static Vell::GuiStyle& BenchToggle();
  static Vell::GuiStyle& BenchSlider();
  static Vell::GuiStyle& BenchSliderThumb();
  static Vell::GuiStyle& CloseButton();
  static Vell::GuiStyle& AnchorToolbar();
  static Vell::GuiStyle& ChartPillar();
  static Vell::GuiStyle& ProgressBackground();
  static Vell::GuiStyle& Progress();
  static Vell::GuiStyle& MemoryTitleLabel();
  static Vell::GuiStyle& MemoryTotalLabel();
  static Vell::GuiStyle& MemoryUsedLabel();
  static Vell::GuiStyle& LogIcon();
  static Vell::GuiStyle& LogItemEvenLine();
  static Vell::GuiStyle& LogItemOddLine();
};

}  // namespace Halcyra
