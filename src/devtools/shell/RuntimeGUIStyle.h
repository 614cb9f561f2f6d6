#pragma once

#include "engine/gui/GuiStyle.h"

namespace Halcyra {

/// The developer windows' label styles, 16 points each: white, red, green and yellow.
struct RuntimeGUIStyle {
  /// Makes the four styles anew from the current skin's label.
  static void Init();

  static const Vell::GuiStyle& DefaultLabel();
  static const Vell::GuiStyle& RedLabel();
  static const Vell::GuiStyle& GreenLabel();
  static const Vell::GuiStyle& YellowLabel();
};

}  // namespace Halcyra
