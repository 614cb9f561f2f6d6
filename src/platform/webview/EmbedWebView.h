#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "platform/pc/PCIntegration.h"

namespace Vell {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

class ExternalInterface;
class WebViewObject;

/// The page's rectangle in the 1334 × 768 design space: margins, then size.
struct WebSizeParam {
  static void Describe(Vell::TypeBuilder<WebSizeParam>& type);

  /// All margins and sizes 0.
  WebSizeParam() = default;
  /// The four margins, then the size, in design-space pixels.
  WebSizeParam(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height)
      : Left(left), Top(top), Right(right), Bottom(bottom), Width(width), Height(height) {}

  int32_t Left = 0;    ///< The margin from the window's left edge.
  int32_t Top = 0;     ///< The margin from the window's top edge.
  int32_t Right = 0;   ///< The margin from the window's right edge.
  int32_t Bottom = 0;  ///< The margin from the window's bottom edge.
  int32_t Width = 0;   ///< The page's width; in `Scale` mode it grows with the screen.
  int32_t Height = 0;  ///< The page's height; in `Scale` mode it grows with the screen.
};

/// One web page in the game's window, for the PC channels whose lobby logs in or pays through a web page, with a
/// close button that the game's UI draws over it ("CloseBtn" of the template
/// "prefabs/embedwebView/EmbedwebViewOverlay", under "GameRoot/UILayer"). The PC channel switches it on, updates it
/// every frame and ends the web view at exit; until `Init`, every member returns at once. The scripts call it through
/// its class-level members (`EmbedWebView.Open(...)`).
class EmbedWebView final : public PCIntegration {
 public:
  /// How the page's size follows the screen.
  enum class ResizeMode : int32_t {
    Scale = 0,  ///< The size grows with the screen, from the design space.
    Fix = 1,    ///< The size is in window pixels as given.
  };

  static void Describe(Vell::TypeBuilder<EmbedWebView>& type);

  /// The registered integration, made and registered on first use.
  static EmbedWebView& Instance();

  void Init() override { isEnable = true; }
  /// Follows the screen's size.
  void Update() override;
  void GameExit() override;

  /// Opens the page at `url`, or sends the open page there, at the rectangle and in the mode given (`ResizeMode`).
  /// Throws, after the navigation, when the overlay or its close button is missing.
  void Open(const std::string& url, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
            int32_t height, int32_t mode);
  /// Hears each completed navigation but those to "about:blank".
  void AddListener(const Vell::Callback<void(std::string)>& callback) {
    if (isEnable) OnCallBack = callback;
  }
  /// Asked when the close button is clicked: false keeps the page.
  void AddCloseListener(const Vell::Callback<bool()>& callback) {
    if (isEnable) CloseCallBack = callback;
  }
  /// Runs script text in the open page.
  void ShowTip(const std::string& tips);
  /// With true shows the close button's image; false leaves it as it is.
  void SetCloseBtnEnabled(bool isEnable);
  /// Closes the page and the overlay, keeping the object "EmbedWebView".
  void DisablewebView();
  /// `DisablewebView`, then destroys the object "EmbedWebView".
  void Close();
  /// What a click on the close button does.
  void CloseCheck();

  bool IsEnable() const { return isEnable; }
  const Vell::Ref<WebViewObject>& WebView() const { return webView; }
  const Vell::Ref<Vell::GameObject>& CloseButton() const { return closeBtnObj; }

 private:
  void OnStartNavigation(WebViewObject& view, const std::string& url);
  /// Fits the page and the close button to the screen; `force` lays the page out even at an unchanged size.
  void Resize(bool force);
  void MakeOverlay();

  Vell::Ref<WebViewObject> webView;            ///< The open page's view; nil while no page is open.
  Vell::Ref<ExternalInterface> externalInter;  ///< Never set: a page reaches `ExternalInterface` on its own object.
  Vell::Ref<Vell::GameObject> webViewObj;      ///< The object "EmbedWebView" that carries the view; nil after `Close`.
  /// The overlay made from the template at the first `Open`; nil after the page is closed.
  Vell::Ref<Vell::GameObject> overlayObj;
  Vell::Ref<Vell::GameObject> closeBtnObj;  ///< The overlay's "CloseBtn"; nil without an overlay.
  Vell::Callback<void(std::string)> OnCallBack;
  Vell::Callback<bool()> CloseCallBack;
  WebSizeParam webSizeParam;    ///< The rectangle of the latest `Open`.
  int32_t oldWebWidth = 0;      ///< The page's width in window pixels at its last layout; 0 before it.
  int32_t oldWebHeight = 0;     ///< The page's height in window pixels at its last layout; 0 before it.
  int32_t oldCloseBtnPosX = 0;  ///< The close button's x at its last placing; 0 before it.
  int32_t oldCloseBtnPosY = 0;  ///< The close button's y at its last placing; 0 before it.
  bool isEnable = false;
  ResizeMode resizeMode = ResizeMode::Scale;  ///< How the latest `Open` asked the page to follow the screen.
  Vell::Subscription navigation;              ///< One per web view, so each navigation is heard once.
};

}  // namespace Halcyra
