#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

class WebPage;

/// The embedded web view on an object: one page of the platform's web view, laid over the game's window. The page
/// opens with its first use and closes when the component is destroyed.
class WebViewObject final : public Vell::Behaviour {
 public:
  using NavigationDelegate = Vell::Event<WebViewObject&, const std::string&>;

  static void Describe(Vell::TypeBuilder<WebViewObject>& type);

  /// Opens the address in the page, opening the page on first use; `OnNavigationCompleted` follows.
  void Navigate(const std::string& url);
  /// Places the page: margins from the window's edges and a size, in window pixels.
  void SetWindowLayout(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height);
  /// Runs script text in the page.
  void EvaluateJS(const std::string& script);
  /// Raised with this and the address each time a navigation completes. A listener may destroy this.
  NavigationDelegate& OnNavigationCompleted() { return navigationCompleted; }
  /// The address last navigated to.
  const std::string& Url() const { return url; }

 private:
  void OnDestroy() override;
  WebPage& Page();

  std::string url;
  std::shared_ptr<WebPage> page;
  Vell::Subscription completed;
  NavigationDelegate navigationCompleted;
};

}  // namespace Halcyra
