/*
 * Runs the client as a developer would, against a loopback server whose scripts and bundles differ
 * from the packaged ones. PackBoth builds the two versions, Launch starts the client, and the
 * login view asks the server for its update address and downloads the Lua bundle. From there a
 * test either logs in through the GUI or uses the bundle loader directly, which needs Startup
 * first to have its manifest. The digests in the server's lists are the yardstick: they name the
 * cached files and decide whether an answer is kept. Other tests click through the login window
 * and the memory inspector to see what reaches the UI beneath.
 */
#include "core/startup/MemoryReports.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/login/RuntimeGUIResMgr.h"
#include "devtools/login/RuntimeLoginView.h"
#include "devtools/scene/RuntimeSceneDriver.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/gui/Gui.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/window/Screen.h"
#include "pack/Packer.h"
#include "server/DevelopmentServer.h"
#include "server/HttpServer.h"
#include "support/client/ClientTest.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// A developer run of the real client against a development server that has newer scripts and bundles than the
/// package: the packer made both, and a loopback HTTP server serves the newer one's update folder.
class DevelopmentServerTest : public Testing::ClientTest {
 protected:
  // The server serves the folder that PackBoth fills later, so it can start while that is still
  // empty. Its address is passed to the client as an argument, which must happen before Launch.
  DevelopmentServerTest() : server(folder.Path("served/update")) {
    Loopback::ServeDevelopment(server, folder.Path("served/update"));
    options.dev = true;
    options.arguments.push_back("developerQueryUrl=" + server.Url("/query.php"));
  }

  /// Packs the game, and a newer copy of it as the server's.
  void PackBoth() {
    // The values of Origin and the names of the prefabs differ between the two versions, so a test
    // can tell which one was loaded. The lid and both scenes exist on the server alone.
    Pack({{"lua/lib/startup.lua", "Origin = 'package'"}, {"ui/box.prefab", R"({"name": "Box"})"}});
    for (const auto& [path, bytes] : Testing::ClientTest::Source{
             {"lua/lib/startup.lua", "Origin = 'server'"},
             {"ui/box.prefab", R"({"name": "NewBox"})"},
             {"ui/lid.prefab", R"({"name": "Lid"})"},
             {"scenes/map/yard/yard.scene", R"({"objects": [{"name": "Main"}, {"name": "Ground"}]})"},
             {"scenes/map/bare/bare.scene", R"({"objects": [{"name": "Ground"}]})"}}) {
      folder.Write("newer/" + path, bytes);
    }
    Pack::PackGame(folder.Path("newer"), folder.Path("served"));
  }

  /// The digest that the server's list gives a bundle.
  std::string Listed(const std::string& list, const std::string& name) const {
    // A line holds a name, a space and the digest. Matching the space too keeps "ui" from finding
    // a longer name that begins the same; a name that is not listed gives an empty string.
    for (const std::string& line : Strings::Lines(Files::Read(folder.Path("served/update/" + list)))) {
      if (line.starts_with(name + " ")) return line.substr(name.size() + 1);
    }
    return {};
  }

  static RuntimeLoginView& View() { return RuntimeGUIMgr::Instance().GetLoginView(); }

  /// A game's button over the whole screen, below the developer GUI, that counts its clicks.
  void AddButtonBeneath(int& clicks) {
    GameObject& beneath = Spawn(R"({"name": "Beneath", "components": [{"type": "Canvas", "sortingOrder": 50}],
        "children": [{"name": "Button", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image"}, {"type": "Button"}]}]})");
    // The handler keeps a reference to the caller's counter, which therefore has to outlive the
    // button.
    beneath.GetTransform().Find("Button")->GetGameObject().GetComponent<UI::Button>()->OnClick().Add([&] { ++clicks; });
  }
  /// Clicks at a point of the GUI, whose y runs down, and lets the click be handled.
  void ClickAt(float x, float y) {
    // Simulated input counts y from the bottom, so a GUI point 10 below the top of a 720 high
    // screen is clicked at 710.
    SimulatedInput::Click({x, static_cast<float>(Screen::Height()) - y});
    Step(3);
  }

  // Built after the base class, whose folder its constructor needs, and destroyed before it.
  Loopback::HttpServer server;
};

}  // namespace

TEST_F(DevelopmentServerTest, TheServersBundleLandsAsNameAndDigestAndLoginRunsItsScript) {
  PackBoth();
  Launch();
  Step();
  ASSERT_TRUE(View().IsOpening());
  EXPECT_EQ(Root().GetPhase(), GameRoot::Phase::Waiting);
  // Waits for the address as well as the finished state, so that a state read before the server
  // has answered cannot end the wait.
  ASSERT_TRUE(StepUntil([] {
    return !View().UpdateUrl().empty() && View().GetDownloadState() == RuntimeLoginView::DownloadState::FINISH;
  }));
  EXPECT_EQ(View().UpdateUrl(), server.Url("/dev/AssetBundleNew/AssetBundle"));
  const std::string digest = Listed("LuaAssetBundle/lua_md5_list.txt", "lua/lib");
  // An MD5 digest is 32 hexadecimal digits; another length would mean the list had no such bundle.
  ASSERT_EQ(digest.size(), 32U);
  const std::string landed = folder.Path("data/BundleCache/LuaAssetBundle/lua/lib-" + digest);
  ASSERT_TRUE(Files::Exists(landed));
  EXPECT_EQ(Md5::OfFile(landed).ToString(), digest);

  ASSERT_TRUE(Gui::Press("正常登陆"));
  ASSERT_TRUE(StepUntil([] { return GameRoot::Instance() && Root().GetPhase() == GameRoot::Phase::Running; }));
  // The package sets the same variable to 'package', so this value shows that the downloaded
  // script ran.
  EXPECT_EQ(Eval<std::string>("Origin"), "server");
}

TEST_F(DevelopmentServerTest, TheBundleLoaderKeepsOnlyBundlesWhoseDigestMatches) {
  PackBoth();
  Launch();
  Step();
  ASSERT_TRUE(StepUntil([] { return !View().UpdateUrl().empty(); }));
  RuntimeGUIResMgr& loader = RuntimeGUIResMgr::Instance();
  EXPECT_FALSE(loader.LoadAssetBundle("ui")) << "no manifest yet";
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("LoadAssetBundle 不存在资源, ui")));

  // Fetches the manifest, without which the loader above knew no bundle.
  loader.Startup();
  ASSERT_TRUE(loader.HasManifest());
  const std::string digest = Listed("md5_list.txt", "ui");
  EXPECT_EQ(loader.GetAssetVersion("ui"), digest);
  EXPECT_EQ(loader.GetAssetPath("ui"), folder.Path("data/BundleCache/ui-" + digest));

  // A tampered answer is not written, and the failure is not remembered.
  const std::string served = folder.Path("served/update/ui");
  const std::string bytes = Files::Read(served);
  // The list still gives the digest of the real bytes, so the changed answer fails the comparison.
  Files::Write(served, "tampered");
  EXPECT_FALSE(loader.LoadAssetBundle("ui"));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("digest mismatch")));
  EXPECT_FALSE(Files::Exists(loader.GetAssetPath("ui")));
  Files::Write(served, bytes);
  // Works once the real bytes are served again, which shows that the failed attempt left nothing
  // behind that blocks a second one.
  const Ref<AssetBundle> bundle = loader.LoadAssetBundle("ui");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(Md5::OfFile(loader.GetAssetPath("ui")).ToString(), digest);
  EXPECT_EQ(loader.LoadAssetBundle("ui"), bundle) << "a loaded bundle stays";
  const Ref<GameObject> lid = loader.LoadPrefab("ui", "lid.prefab");
  ASSERT_TRUE(lid);
  EXPECT_EQ(lid->Name(), "Lid");
  EXPECT_FALSE(loader.LoadPrefab("ui", "none.prefab"));
  EXPECT_FALSE(loader.LoadPrefab("absent", "none.prefab"));
  // The missing prefab and the missing bundle together log four errors, counted since the errors
  // were last taken.
  EXPECT_EQ(TakeErrors().size(), 4U);
}

TEST_F(DevelopmentServerTest, TheStartupScenesBlockerKeepsTouchesOnTheLoginWindowFromTheUIBeneath) {
  PackBoth();
  Launch();
  Step(2);
  ASSERT_TRUE(View().IsOpening());
  int clicks = 0;
  AddButtonBeneath(clicks);
  Step(2);
  const Rect window = View().GetWindowRect();

  // Inside the window's rectangle, below its controls, in its last row, which lies below that rectangle, and outside.
  ClickAt(window.x + window.width - 20, window.y + window.height - 10);
  EXPECT_EQ(clicks, 0);
  const std::optional<Vector2> speed = Gui::Locate("游戏速度:");
  ASSERT_TRUE(speed);
  // Locate gives y from the bottom while ClickAt takes it from the top, so it is turned over here.
  ClickAt(speed->x, static_cast<float>(Screen::Height()) - speed->y);
  EXPECT_EQ(clicks, 0);
  // 40 pixels to the left of the window nothing is in the way. This click also proves that the
  // button works, so the zeros above are the blocker's doing.
  ClickAt(window.x - 40, window.y + 40);
  EXPECT_EQ(clicks, 1);

  ASSERT_TRUE(StepUntil([] { return View().GetDownloadState() == RuntimeLoginView::DownloadState::FINISH; }));
  ASSERT_TRUE(Gui::Press("正常登陆"));
  Step(3);
  ASSERT_FALSE(View().IsOpening());
  // The same point as the first click, which now reaches the button.
  ClickAt(window.x + window.width - 20, window.y + window.height - 10);
  EXPECT_EQ(clicks, 2) << "the blocker goes with the window";
}

TEST_F(DevelopmentServerTest, TheStartupScenesBaseViewLetsTheMemoryInspectorBlockTouchesOnItsWindow) {
  PackBoth();
  Launch();
  ASSERT_TRUE(StepUntil([] { return View().GetDownloadState() == RuntimeLoginView::DownloadState::FINISH; }));
  ASSERT_TRUE(Gui::Press("正常登陆"));
  // Logging in closes the login window first, so its blocker has no part in the counts below.
  Step(3);
  int clicks = 0;
  AddButtonBeneath(clicks);
  // The inspector's fold button lies below the console's button, which starts at the top left corner.
  const float fold = RuntimeGUIMgr::Instance().GetDebugGUI().StartingIconBottom() + 25;
  ClickAt(60, fold);
  EXPECT_EQ(clicks, 1) << "nothing covers the corner before the inspector is shown";

  // Collecting graphics memory is what makes the inspector appear. The count stays at 1 while it
  // is shown and goes to 2 after it is switched off.
  MemoryReports::Instance().SetIsCollectGraphicMem(true);
  Step(3);
  ClickAt(60, fold);
  EXPECT_EQ(clicks, 1) << "the inspector's fold button lies on its blocker";
  MemoryReports::Instance().SetIsCollectGraphicMem(false);
  Step(3);
  ClickAt(60, fold);
  EXPECT_EQ(clicks, 2) << "the blocker lets touches through once the window is no longer drawn";
}

TEST_F(DevelopmentServerTest, AFetchedSceneGetsTheSceneDriverOnItsMainHalfASecondAfterItLoads) {
  PackBoth();
  Launch();
  Step();
  ASSERT_TRUE(StepUntil([] { return !View().UpdateUrl().empty(); }));
  RuntimeGUIResMgr& loader = RuntimeGUIResMgr::Instance();
  loader.Startup();
  loader.LoadScene("yard");
  // The scene's objects are already there after these frames, but the success message is not,
  // since the driver comes half a second later.
  Step(2);
  ASSERT_TRUE(GameObject::Find("Main"));
  EXPECT_THAT(infos, testing::Not(Contains(HasSubstr("加载场景成功"))));
  // 0.6 seconds takes the clock past that half second.
  Advance(0.6F);
  EXPECT_THAT(infos, Contains("加载场景成功 yard 2"));
  EXPECT_TRUE(GameObject::Find("Main")->GetComponent<RuntimeSceneDriver>());

  // A scene without "Main" gets no driver.
  loader.LoadScene("bare");
  // The search for "Main" comes after the same delay, so the failure is logged only once this time
  // has passed.
  Advance(0.6F);
  EXPECT_THAT(TakeErrors(), Contains("加载场景失败, bare"));
}
