#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace Halcyra {

/// Where a page lies in the game's window, in window pixels: its margins from the window's left, top, right and
/// bottom edges, and its size.
struct WebViewLayout {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const WebViewLayout&) const = default;
};

/// One web page laid over the game's window. It closes when it goes.
class WebPage : public std::enable_shared_from_this<WebPage> {
 public:
  WebPage() = default;
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;
  virtual ~WebPage() = default;

  virtual void Navigate(const std::string& url) = 0;
  virtual void SetLayout(const WebViewLayout& layout) = 0;
  /// Runs script text in the page.
  virtual void EvaluateScript(const std::string& script) = 0;

  /// Raised on the main thread once a navigation has completed, with its address. A listener may drop the page.
  Vell::Event<const std::string&>& NavigationCompleted() { return navigationCompleted; }

 protected:
  Vell::Event<const std::string&> navigationCompleted;
};

/// The embedded web view, behind one narrow interface: it opens pages and ends them all at exit. `Current` is the
/// desktop's unless another is installed; a port replaces that one.
class WebViewSystem {
 public:
  WebViewSystem() = default;
  WebViewSystem(const WebViewSystem&) = delete;
  WebViewSystem& operator=(const WebViewSystem&) = delete;
  virtual ~WebViewSystem() = default;

  /// The installed web view, else the desktop's; it ends with the engine.
  static WebViewSystem& Current();
  static void Install(std::unique_ptr<WebViewSystem> system);

  /// A new, empty page. It is shared, so that a page raising its event outlives a listener that drops it.
  virtual std::shared_ptr<WebPage> Open() = 0;
  /// Ends the web view's own work at the application's exit.
  virtual void Exit() = 0;
};

}  // namespace Halcyra
