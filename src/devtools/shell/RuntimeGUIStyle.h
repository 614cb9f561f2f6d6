#pragma once

#include "engine/gui/GuiStyle.h"

namespace Halcyra {

/// The developer windows' label styles, 16 points each: white, red, green and yellow.
struct RuntimeGUIStyle {
  /// Makes the four styles anew from the current skin's label.
  static void Init();

  static inline Vell::GuiStyle DefaultLabel;
  static inline Vell::GuiStyle RedLabel;
  static inline Vell::GuiStyle GreenLabel;
  static inline Vell::GuiStyle YellowLabel;
};

}  // namespace Halcyra
