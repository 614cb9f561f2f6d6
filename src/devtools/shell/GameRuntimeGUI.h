#pragma once

#include "engine/base/Rect.h"

namespace Halcyra {

/// The bar at the top of the screen: the build times, and the buttons that open the GM and tool windows.
struct GameRuntimeGUI {
  void OnGUI();
  /// Where the bar lay on the screen when it was last drawn, in pixels.
  Vell::Rect drawn;
};

}  // namespace Halcyra
