#include "platform/webview/EmbedWebView.h"

#include "engine/input/SimulatedInput.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "platform/host/DesktopWebViewSystem.h"
#include "platform/host/RecordingWebViewSystem.h"
#include "platform/pc/PCPlatform.h"
#include "platform/webview/WebViewObject.h"
#include "support/Pixels.h"
#include "support/client/ClientTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using namespace Vell;
using Testing::RecordingWebViewSystem;

/// The PC edition with the web page switched on by its channel, and the start-up scene's UI layer for the close button,
/// or none.
class EmbedWebViewTest : public Testing::ClientTest {
 protected:
  void StartPC(bool withLayer = true, int width = 1334, int height = 768) {
    web = &RecordingWebViewSystem::Install();
    options.width = width;
    options.height = height;
    Start({{"game.json", R"({"edition": "windows", "productName": "Game_w61"})"}});
    if (!withLayer) DestroyImmediate(GameObject::Find("GameRoot/UILayer"));
    Run("calls = {}");
  }

  RecordingWebViewSystem::Page& Page(size_t index = 0) { return *web->pages.at(index); }
  static EmbedWebView& View() { return EmbedWebView::Instance(); }
  static WebViewLayout Layout(int32_t width, int32_t height) { return {10, 20, 30, 40, width, height}; }

  RecordingWebViewSystem* web = nullptr;
};

TEST_F(EmbedWebViewTest, ClickingTheDrawnCloseButtonClosesThePage) {
  StartPC();
  Run(R"(EmbedWebView.Open("https://lobby.example/login?a=1", 10, 20, 30, 40, 600, 400, 0))");
  ASSERT_EQ(web->pages.size(), 1U);
  EXPECT_THAT(Page().navigations, ElementsAre("https://lobby.example/login?a=1"));
  Step(2);
  GameObject& button = *View().CloseButton();
  // Half the page's size from the layer's centre, plus half the button: (300 + 24, 200 + 24).
  EXPECT_EQ(UI::RectTransform::Of(button).AnchoredPosition(), Vector2(324, 224));
  const Vector2 centre(667 + 324, 384 + 224);
  // Below the white cross, inside the red square.
  EXPECT_THAT(Testing::ScreenPixel(991, 588), Testing::IsColor({0.78F, 0.16F, 0.16F, 1}, 4));

  SimulatedInput::Click(centre);
  Step(4);
  EXPECT_FALSE(web->IsOpen(Page()));
  EXPECT_FALSE(View().WebView());
  EXPECT_EQ(GameObject::Find("EmbedWebView"), nullptr);
  EXPECT_EQ(GameObject::Find("EmbedwebViewOverlay(Clone)"), nullptr);
  EXPECT_THAT(Testing::ScreenPixel(991, 588), Not(Testing::IsColor({0.78F, 0.16F, 0.16F, 1}, 4)));
}

TEST_F(EmbedWebViewTest, EachNavigationIsHeardOnceAndBlankPagesNotAtAll) {
  StartPC();
  const int layerChildren = GameObject::Find("GameRoot/UILayer")->GetTransform().ChildCount();
  Run(R"(EmbedWebView.AddListener(function(url) calls[#calls + 1] = url end)
         EmbedWebView.Open("https://a.example/", 10, 20, 30, 40, 600, 400, 1)
         EmbedWebView.Open("https://b.example/", 11, 21, 31, 41, 600, 400, 1))");
  // One page and one overlay; the second call moves the same page and lays it out again with its new margins.
  ASSERT_EQ(web->pages.size(), 1U);
  EXPECT_THAT(Page().navigations, ElementsAre("https://a.example/", "https://b.example/"));
  EXPECT_THAT(Page().layouts, ElementsAre(Layout(600, 400), WebViewLayout{11, 21, 31, 41, 600, 400}));
  EXPECT_EQ(GameObject::Find("GameRoot/UILayer")->GetTransform().ChildCount(), layerChildren + 1);

  Page().Complete("https://b.example/");
  Page().Complete("about:blank");
  Page().Complete("https://b.example/about:blank#x");
  EXPECT_EQ(Eval<int>("#calls"), 1);
  EXPECT_EQ(Eval<std::string>("calls[1]"), "https://b.example/");

  // The page's script, and a listener that closes the page while it is being told.
  Run(R"lua(EmbedWebView.ShowTip("alert('hi')")
         EmbedWebView.AddListener(function(url) EmbedWebView.Close() calls[#calls + 1] = url end))lua");
  EXPECT_THAT(Page().scripts, ElementsAre("alert('hi')"));
  Page().Complete("https://c.example/");
  EXPECT_EQ(Eval<int>("#calls"), 2);
  EXPECT_FALSE(web->IsOpen(Page()));
}

TEST_F(EmbedWebViewTest, ScaleFollowsTheScreenAndFixKeepsTheGivenSize) {
  StartPC();
  Screen::SetResolution(2668, 1536, false);
  Run(R"(EmbedWebView.Open("https://a.example/", 10, 20, 30, 40, 600, 400, 0))");
  EXPECT_THAT(Page().layouts, ElementsAre(Layout(1200, 800)));
  Step(3);
  EXPECT_EQ(Page().layouts.size(), 1U);
  // Half of 1200 × 800 in design units, the overlay's height factor on y, and half the button.
  EXPECT_EQ(UI::RectTransform::Of(*View().CloseButton()).AnchoredPosition(), Vector2(300 + 24, 400 + 24));

  Run(R"(EmbedWebView.Open("https://a.example/", 10, 20, 30, 40, 600, 400, 1))");
  EXPECT_EQ(Page().layouts.back(), Layout(600, 400));

  // The frame's resize follows the window; a new size lays the page out once.
  Run(R"(EmbedWebView.Open("https://a.example/", 10, 20, 30, 40, 600, 400, 0))");
  Screen::SetResolution(1334, 768, false);
  Step(3);
  EXPECT_EQ(Page().layouts.back(), Layout(600, 400));
  EXPECT_EQ(Page().layouts.size(), 4U);
}

TEST_F(EmbedWebViewTest, TheCloseCheckKeepsOrClosesAndDisablingKeepsTheCarrier) {
  StartPC();
  Run(R"(keep = true
         EmbedWebView.AddCloseListener(function() return not keep end)
         EmbedWebView.Open("https://a.example/", 10, 20, 30, 40, 600, 400, 1))");
  Run("EmbedWebView.CloseCheck()");
  EXPECT_TRUE(web->IsOpen(Page()));

  // Disabled, the page and overlay go and the sizes are forgotten; the carrier stays, and the next page is laid out
  // even at the same size.
  Run("EmbedWebView.DisablewebView()");
  EXPECT_FALSE(web->IsOpen(Page()));
  EXPECT_FALSE(View().CloseButton());
  EXPECT_NE(GameObject::Find("EmbedWebView"), nullptr);
  Run(R"(EmbedWebView.Open("https://a.example/", 10, 20, 30, 40, 600, 400, 1))");
  ASSERT_EQ(web->pages.size(), 2U);
  EXPECT_THAT(Page(1).layouts, ElementsAre(Layout(600, 400)));

  // The disabling also forgot the close check: a click now closes.
  Run("keep = true EmbedWebView.CloseCheck()");
  EXPECT_FALSE(web->IsOpen(Page(1)));
  EXPECT_EQ(GameObject::Find("EmbedWebView"), nullptr);
}

TEST_F(EmbedWebViewTest, AMissingLayerFailsAfterTheNavigation) {
  StartPC(false);
  EXPECT_THAT(ErrorOf(R"(EmbedWebView.Open("https://a.example/", 0, 0, 0, 0, 600, 400, 0))"),
              HasSubstr("GameRoot/UILayer"));
  ASSERT_EQ(web->pages.size(), 1U);
  EXPECT_THAT(Page().navigations, ElementsAre("https://a.example/"));
}

TEST_F(EmbedWebViewTest, TheCloseButtonImageShowsOnlyWhenAsked) {
  StartPC();
  Run(R"(EmbedWebView.Open("https://a.example/", 0, 0, 0, 0, 600, 400, 0))");
  auto& image = View().CloseButton()->RequireComponent<UI::Image>();
  image.SetEnabled(false);
  Run("EmbedWebView.SetCloseBtnEnabled(false)");
  EXPECT_FALSE(image.Enabled());
  Run("EmbedWebView.SetCloseBtnEnabled(true)");
  EXPECT_TRUE(image.Enabled());
}

TEST_F(EmbedWebViewTest, TheExitEndsTheWebView) {
  StartPC();
  PCPlatform::Instance().GameExit();
  EXPECT_EQ(web->exits, 1);
}

/// Outside the PC edition nothing switches the page on.
class EmbedWebViewOffTest : public Testing::ClientTest {};

TEST_F(EmbedWebViewOffTest, EveryCallBeforeInitDoesNothing) {
  auto& web = RecordingWebViewSystem::Install();
  Start();
  Run(R"(EmbedWebView.AddListener(function(url) end)
         EmbedWebView.Open("https://a.example/", 0, 0, 0, 0, 600, 400, 0)
         EmbedWebView.ShowTip("x") EmbedWebView.CloseCheck() EmbedWebView.Close() EmbedWebView.GameExit())");
  EXPECT_TRUE(web.pages.empty());
  EXPECT_EQ(web.exits, 0);
  EXPECT_FALSE(EmbedWebView::Instance().IsEnable());
}

TEST_F(EmbedWebViewOffTest, ThePageInterfaceLogsTheLoginItIsSent) {
  Start();
  Run(R"(local object = Vell.GameObject.New("Page")
         page = object:AddComponent(ExternalInterface)
         page:AppLogin('{"uid": "u-7", "time": "1", "fcm": "0", "sign": "s"}')
         page:webLogin("u-8", '{"uid": "ignored"}'))");
  EXPECT_THAT(infos,
              IsSupersetOf({HasSubstr("UID:u-7"), HasSubstr("UID:u-8"), HasSubstr("orvo_launch_arguments:LoginData")}));
  EXPECT_THAT(ErrorOf("page:AppLogin('not json')"), HasSubstr("login record"));
}

TEST_F(EmbedWebViewOffTest, TheDesktopPageCompletesItsLatestNavigationInTheNextFrame) {
  Start();
  GameObject& carrier = *Create<GameObject>("Carrier");
  auto& view = carrier.AddComponent<WebViewObject>();
  std::vector<std::string> heard;
  view.OnNavigationCompleted().Add([&](WebViewObject&, const std::string& url) { heard.push_back(url); });
  view.Navigate("https://a.example/");
  view.Navigate("https://b.example/");
  view.SetWindowLayout(1, 2, 3, 4, 5, 6);
  EXPECT_TRUE(heard.empty());
  Step(2);
  EXPECT_THAT(heard, ElementsAre("https://b.example/"));
  auto& desktop = dynamic_cast<DesktopWebViewSystem&>(WebViewSystem::Current());
  ASSERT_EQ(desktop.Pages().size(), 1U);
  EXPECT_EQ(desktop.Pages()[0]->Layout(), (WebViewLayout{1, 2, 3, 4, 5, 6}));

  // Once the web view has exited, and once the component is gone, nothing more is heard.
  desktop.Exit();
  view.Navigate("https://c.example/");
  Step(2);
  DestroyImmediate(view);
  EXPECT_TRUE(desktop.Pages().empty());
  EXPECT_THAT(heard, ElementsAre("https://b.example/"));
}

}  // namespace
}  // namespace Halcyra
