/*
 * Holds the one installed web view and hands it out, making the desktop's on first use.
 */
#include "platform/host/WebViewSystem.h"

#include "engine/base/Singleton.h"
#include "platform/host/DesktopWebViewSystem.h"

namespace Halcyra {
namespace {

struct InstalledWebView {
  std::unique_ptr<WebViewSystem> system;
};

}  // namespace

WebViewSystem& WebViewSystem::Current() {
  std::unique_ptr<WebViewSystem>& system = Vell::Singleton<InstalledWebView>::Instance().system;
  if (!system) system = std::make_unique<DesktopWebViewSystem>();
  return *system;
}

// Destroys the earlier web view, ending references from `Current`; after null, `Current` makes the
// desktop's.
void WebViewSystem::Install(std::unique_ptr<WebViewSystem> system) {
  Vell::Singleton<InstalledWebView>::Instance().system = std::move(system);
}

}  // namespace Halcyra
