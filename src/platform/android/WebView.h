#pragma once

#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Opens a page in the Java side's own browser window, above the game. Main thread only.
class WebView {
 public:
  static void Describe(Vell::TypeBuilder<WebView>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.GameWebView";

  /// Opens the page at that address; the player closes the window to return to the game.
  static void Open(const std::string& url);
};

}  // namespace Halcyra
