#include "platform/android/WebView.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"

namespace Halcyra {

using namespace Vell;

void WebView::Open(const std::string& url) { BridgeClass<WebView>().CallStatic("open", url); }

void WebView::Describe(TypeBuilder<WebView>& type) { type.Static("Open", &Open); }

}  // namespace Halcyra
