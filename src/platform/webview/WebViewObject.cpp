/*
 * Wraps one lazily opened platform page for a component. Calls from outside go through `Page()`,
 * which opens the page and subscribes to its completions; those come back through
 * `navigationCompleted` with the component and the address. `OnDestroy` undoes both, and after it
 * `Page()` throws instead of opening another.
 */
#include "platform/webview/WebViewObject.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/host/WebViewSystem.h"

namespace Halcyra {

using namespace Vell;

WebPage& WebViewObject::Page() {
  // Checked before the page is opened, or a late call would open a page again after `OnDestroy`
  // had let go of it.
  if (IsDying() || IsDestroyed()) throw Error("The web view on '{}' is destroyed", GetGameObject().Name());
  if (!page) {
    page = WebViewSystem::Current().Open();
    // The closure tests this reference before using it, so a completion that outlives the
    // component is dropped.
    const Ref<WebViewObject> self = this;
    completed = page->NavigationCompleted().Add([self](const std::string& address) {
      if (self) self->navigationCompleted.Invoke(*self, address);
    });
  }
  return *page;
}

void WebViewObject::Navigate(const std::string& address) {
  // Stored first, so `Url` already gives the new address while the page handles the call, and
  // keeps it even if `Page()` throws.
  url = address;
  Page().Navigate(address);
}

void WebViewObject::SetWindowLayout(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                                    int32_t height) {
  Page().SetLayout({left, top, right, bottom, width, height});
}

void WebViewObject::EvaluateJS(const std::string& script) { Page().EvaluateScript(script); }

void WebViewObject::OnDestroy() {
  // The subscription goes before the page, so closing the page can no longer reach the listeners.
  completed.Reset();
  navigationCompleted.Clear();
  page.reset();
}

void WebViewObject::Describe(TypeBuilder<WebViewObject>& type) {
  type.Property("Url", &WebViewObject::Url)
      .Property("OnNavigationCompleted", &WebViewObject::OnNavigationCompleted)
      .Method("Navigate", &WebViewObject::Navigate)
      .Method("SetWindowLayout", &WebViewObject::SetWindowLayout)
      .Method("EvaluateJS", &WebViewObject::EvaluateJS);
}

}  // namespace Halcyra
