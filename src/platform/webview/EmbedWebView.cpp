/*
 * Keeps a web page and its close button fitted to the game's window. `Open` prepares the view,
 * subscribes to its navigations, stores the rectangle and mode, builds the overlay and forces a
 * layout; `Update` then repeats the layout each frame, acting only on changes. A click runs
 * `CloseCheck`, which may ask a listener before `Close` tears down the view, the overlay and the
 * carrier object. The `old...` fields remember the last layout and must be cleared along with the
 * overlay.
 */
#include "platform/webview/EmbedWebView.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/bundles/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/window/Screen.h"
#include "platform/host/WebViewSystem.h"
#include "platform/webview/ExternalInterface.h"
#include "platform/webview/WebViewObject.h"
#include "ui/framework/events/UINameTable.h"
#include "ui/framework/extensions/ListenerExtensions.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float DesignWidth = 1334;
constexpr float DesignHeight = 768;
constexpr const char* OverlayTemplate = "prefabs/embedwebView/EmbedwebViewOverlay";

Vector2 SizeOf(GameObject& object) { return UI::RectTransform::Of(object).LocalRect().Size(); }

}  // namespace

EmbedWebView& EmbedWebView::Instance() { return PCIntegration::Instance<EmbedWebView>("EmbedWebView"); }

void EmbedWebView::Update() {
  if (isEnable) Resize(false);
}

void EmbedWebView::GameExit() {
  if (isEnable) WebViewSystem::Current().Exit();
}

void EmbedWebView::Open(const std::string& url, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                        int32_t height, int32_t mode) {
  if (!isEnable) return;
  // The view and its carrier are tested apart, because `DisablewebView` drops the view and keeps
  // the carrier. An object already in the scene under this name is taken over before a new one is
  // made.
  if (!webView) {
    if (!webViewObj) {
      GameObject* carrier = GameObject::Find("EmbedWebView");
      webViewObj = carrier ? Ref<GameObject>(*carrier) : Create<GameObject>("EmbedWebView");
    }
    webView = webViewObj->GetOrAddComponent<WebViewObject>();
    // An empty subscription makes the test below subscribe to the new view. Opening another
    // address in the same view keeps the old subscription, so the listener is not called twice.
    navigation.Reset();
  }
  // Held here, since a listener may close the page while this runs.
  const Ref<WebViewObject> view = webView;
  view->Navigate(url);
  if (!navigation) {
    navigation = view->OnNavigationCompleted().Add(
        [this](WebViewObject& source, const std::string& address) { OnStartNavigation(source, address); });
  }
  webSizeParam = {left, top, right, bottom, width, height};
  // The number is not checked: anything but 0 or 1 matches neither mode in `Resize`, and the page
  // then gets no layout.
  resizeMode = static_cast<ResizeMode>(mode);
  if (!overlayObj) MakeOverlay();
  // Must come last, since it reads the rectangle and mode set above and places the button of the
  // overlay.
  Resize(true);
}

void EmbedWebView::MakeOverlay() {
  // The layer and the template are both tested before `Instantiate`, so a missing one leaves no
  // overlay behind.
  GameObject* layer = GameObject::Find("GameRoot/UILayer");
  if (!layer) throw Error("EmbedWebView: there is no 'GameRoot/UILayer' for the close button");
  const Ref<GameObject> overlay = Resources::Load<GameObject>(OverlayTemplate);
  if (!overlay) throw Error("EmbedWebView: there is no template '{}'", OverlayTemplate);
  overlayObj = Instantiate(overlay, &layer->GetTransform());
  auto* names = overlayObj->GetComponent<UINameTable>();
  if (!names) throw Error("EmbedWebView: the overlay has no UINameTable");
  closeBtnObj = names->Find("CloseBtn");
  if (!closeBtnObj) throw Error("EmbedWebView: the overlay names no 'CloseBtn'");
  auto* button = closeBtnObj->GetComponent<UI::Button>();
  if (!button) throw Error("EmbedWebView: 'CloseBtn' has no button");
  // The click looks up `Instance()` when it happens, so the listener holds no pointer to this
  // object.
  ButtonExtensions::AddClickListener(*button, [] { Instance().CloseCheck(); });
}

void EmbedWebView::Resize(bool force) {
  if (!webView) return;
  const int screenWidth = Screen::Width();
  const int screenHeight = Screen::Height();
  // A window without area has no size to follow; this frame leaves everything as it is.
  if (screenWidth <= 0 || screenHeight <= 0) return;
  // Window pixels per design unit on each axis. They differ when the window's shape is not that of
  // the design space.
  const float widthShare = static_cast<float>(screenWidth) / DesignWidth;
  const float heightShare = static_cast<float>(screenHeight) / DesignHeight;

  if (resizeMode == ResizeMode::Fix || resizeMode == ResizeMode::Scale) {
    int32_t width = webSizeParam.Width;
    int32_t height = webSizeParam.Height;
    if (resizeMode == ResizeMode::Scale) {
      // The smaller share keeps the page's proportions and fits it on both axes: with shares 2 and
      // 1.5, a page of 800 by 600 becomes 1200 by 900.
      const float scale = std::min(widthShare, heightShare);
      width = Math::ToInt<int32_t>(scale * static_cast<float>(webSizeParam.Width));
      height = Math::ToInt<int32_t>(scale * static_cast<float>(webSizeParam.Height));
    }
    // `Open` always lays the page out, so that new margins at an unchanged size apply.
    if (force || width != oldWebWidth || height != oldWebHeight) {
      // Kept for two uses: the next frame compares against them, and the button's place below is
      // worked out from them.
      oldWebWidth = width;
      oldWebHeight = height;
      // The margins are passed as `Open` received them in both modes; only the size is scaled.
      webView->SetWindowLayout(webSizeParam.Left, webSizeParam.Top, webSizeParam.Right, webSizeParam.Bottom, width,
                               height);
    }
  }

  if (!overlayObj || !closeBtnObj) return;
  const Vector2 overlay = SizeOf(*overlayObj);
  const Vector2 button = SizeOf(*closeBtnObj);
  // Half the page in window pixels, halved as integers, so 901 gives 450. Dividing by the share
  // turns it back into design units: a page 1200 wide at share 2 gives 300, and a button 40 wide
  // adds 20, so x is 320.
  const auto halfWidth = static_cast<float>(oldWebWidth / 2);
  const auto halfHeight = static_cast<float>(oldWebHeight / 2);
  // The overlay's height scales y alone.
  const int32_t x = Math::ToInt<int32_t>(halfWidth / widthShare + button.x * 0.5F);
  // For a page 900 high at share 1.5 and a button 40 high, an overlay 768 high gives 1 × 300 + 20
  // = 320; one 1536 high gives 2 × 300 + 20 = 620.
  const int32_t y = Math::ToInt<int32_t>(overlay.y / DesignHeight * (halfHeight / heightShare) + button.y * 0.5F);
  // Spares the button a new position on every frame in which nothing moved.
  if (x == oldCloseBtnPosX && y == oldCloseBtnPosY) return;
  oldCloseBtnPosX = x;
  oldCloseBtnPosY = y;
  UI::RectTransform::Of(*closeBtnObj).SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
}

// Runs when a navigation has completed, as `Open` subscribes it to that event. The blank address
// is matched anywhere in the text, not only at its start.
void EmbedWebView::OnStartNavigation(WebViewObject& /*view*/, const std::string& url) {
  if (!isEnable || !OnCallBack || url.find("about:blank") != std::string::npos) return;
  // Copied: the listener may replace itself.
  const Callback<void(std::string)> callback = OnCallBack;
  callback(url);
}

void EmbedWebView::ShowTip(const std::string& tips) {
  if (!isEnable || !webView) return;
  // Holds the view while the script runs, in case that leads to the page being closed.
  const Ref<WebViewObject> view = webView;
  view->EvaluateJS(tips);
}

void EmbedWebView::SetCloseBtnEnabled(bool enable) {
  if (!isEnable || !enable || !closeBtnObj) return;
  // Touches the image alone, not the button component; an object without an image is passed over.
  if (auto* image = closeBtnObj->GetComponent<UI::Image>()) image->SetEnabled(true);
}

void EmbedWebView::DisablewebView() {
  if (!isEnable) return;
  // The member is emptied before the view is destroyed, so code that runs during the destruction
  // and calls back here finds no page. The overlay below is handled the same way.
  if (const Ref<WebViewObject> view = std::exchange(webView, nullptr)) {
    // Unsubscribed first, so that destroying the view cannot report a navigation.
    navigation.Reset();
    DestroyImmediate(view);
  }
  // The close listener lasts for one page and must be added again after a close, while the
  // listener in `OnCallBack` stays for the next page.
  CloseCallBack = nullptr;
  if (const Ref<GameObject> overlay = std::exchange(overlayObj, nullptr)) {
    DestroyImmediate(overlay);
    closeBtnObj = nullptr;
    // The next `Open` makes a new overlay. With the old position still remembered, `Resize` could
    // find it unchanged and leave the new button where the template has it.
    oldWebWidth = 0;
    oldWebHeight = 0;
    oldCloseBtnPosX = 0;
    oldCloseBtnPosY = 0;
  }
}

void EmbedWebView::Close() {
  if (!isEnable) return;
  // The view is a component of the carrier, so it is taken down before the carrier goes.
  DisablewebView();
  if (const Ref<GameObject> carrier = std::exchange(webViewObj, nullptr)) DestroyImmediate(carrier);
}

void EmbedWebView::CloseCheck() {
  if (!isEnable) return;
  // Copied because a listener may itself close the page, which clears `CloseCallBack` while it
  // runs. If it then returns true, the second `Close` finds nothing left to destroy.
  const Callback<bool()> check = CloseCallBack;
  // Without a listener a click closes the page at once.
  if (!check || check()) Close();
}

void WebSizeParam::Describe(TypeBuilder<WebSizeParam>& type) {
  // The six integers are taken in the order of the fields below.
  type.Constructor<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>()
      .PublicField("Left", &WebSizeParam::Left)
      .PublicField("Top", &WebSizeParam::Top)
      .PublicField("Right", &WebSizeParam::Right)
      .PublicField("Bottom", &WebSizeParam::Bottom)
      .PublicField("Width", &WebSizeParam::Width)
      .PublicField("Height", &WebSizeParam::Height);
}

void EmbedWebView::Describe(TypeBuilder<EmbedWebView>& type) {
  using Self = EmbedWebView;
  // The static entries look up the instance when they are called, so describing the type does not
  // create the integration. The two listeners and the subscription are not registered as fields.
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Field("webView", &Self::webView)
      .Field("externalInter", &Self::externalInter)
      .Field("webViewObj", &Self::webViewObj)
      .Field("overlayObj", &Self::overlayObj)
      .Field("closeBtnObj", &Self::closeBtnObj)
      .Field("webSizeParam", &Self::webSizeParam)
      .Field("oldWebWidth", &Self::oldWebWidth)
      .Field("oldWebHeight", &Self::oldWebHeight)
      .Field("oldCloseBtnPosX", &Self::oldCloseBtnPosX)
      .Field("oldCloseBtnPosY", &Self::oldCloseBtnPosY)
      .Field("isEnable", &Self::isEnable)
      .Field("resizeMode", &Self::resizeMode)
      .Static("Init", [] { Instance().Init(); })
      .Static("Update", [] { Instance().Update(); })
      .Static("GameExit", [] { Instance().GameExit(); })
      .Static("Open",
              [](const std::string& url, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                 int32_t height, int32_t mode) { Instance().Open(url, left, top, right, bottom, width, height, mode); })
      .Static("AddListener", [](const Callback<void(std::string)>& callback) { Instance().AddListener(callback); })
      .Static("AddCloseListener", [](const Callback<bool()>& callback) { Instance().AddCloseListener(callback); })
      .Static("ShowTip", [](const std::string& tips) { Instance().ShowTip(tips); })
      .Static("SetCloseBtnEnabled", [](bool enable) { Instance().SetCloseBtnEnabled(enable); })
      .Static("DisablewebView", [] { Instance().DisablewebView(); })
      .Static("Close", [] { Instance().Close(); })
      .Static("CloseCheck", [] { Instance().CloseCheck(); });
}

}  // namespace Halcyra
