#pragma once

namespace Halcyra {

/// The bar at the top of the screen: the build times, and the buttons that open the GM and tool windows.
struct GameRuntimeGUI {
  void OnGUI();
};

}  // namespace Halcyra
