/*
 * Drives the login window against a loopback server and reads the outcome from labels,
 * preferences, the cache folder and the log. The stored query address leads to a JSON answer,
 * whose update address leads to two manifests, the Lua digest list and the bundles which that list
 * names. Served files are written below "server", and downloads land below "data/BundleCache". The
 * query address has to be stored before Open, and a test has to wait with Settle or StepUntil
 * before it reads results, since requests finish over several frames.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>

#include "devtools/DevtoolsFixture.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/login/RuntimeLoginView.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "engine/gui/Gui.h"
#include "server/HttpServer.h"
#include "support/Pixels.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;
using State = RuntimeLoginView::DownloadState;

namespace {

std::string Md5Of(std::string_view bytes) { return Md5::Of(bytes).ToString(); }

/// A development server on the loopback: "/query.php" answers an update address below "/up", which serves the folder
/// "server" of the test.
class RuntimeLoginViewTest : public Testing::DevtoolsTest {
 protected:
  // The base class is built first, so its folder is ready when the server takes its path. The
  // doubled braces are fmt's escape for single ones, so the default answer is a plain JSON object
  // with version "7".
  RuntimeLoginViewTest() : server(folder.Path("server")) {
    server.Mount("/up");
    Answer(fmt::format(R"({{"update_url":"{}","lua_version":"7"}})", Escaped(server.Url("/up"))));
    Serve("AssetBundle.lua", "return {}");
    Serve("LuaAssetBundle/LuaAssetBundle.lua", "return {bundleInfos = {}}");
    Preferences::SetString("local_windows_debug_exe_query_url", server.Url("/query.php"));
  }

  // JSON allows a slash to be written as "\/", and this puts every slash in that form: "/up"
  // becomes "\/up". The window has to undo it to get a usable address.
  static std::string Escaped(const std::string& url) {
    std::string escaped;
    for (const char c : url) escaped += c == '/' ? std::string("\\/") : std::string(1, c);
    return escaped;
  }
  void Answer(std::string body, const std::string& path = "/query.php") { server.Route(path, std::move(body)); }
  void Serve(const std::string& path, std::string_view bytes) { folder.Write("server/" + path, bytes); }
  /// Serves a Lua bundle and gives its list line.
  std::string Bundle(const std::string& name, std::string_view bytes) {
    // The file is served at once, but the returned line still has to be put into
    // "lua_md5_list.txt" by the caller. Lines end in a newline, so several can be joined with +.
    Serve("LuaAssetBundle/" + name, bytes);
    return fmt::format("{} {}\n", name, Md5Of(bytes));
  }

  static RuntimeLoginView& View() { return Manager().GetLoginView(); }

  // The callback runs at the moment the game is started and notes whether the window is still
  // open. That is how the tests tell a normal login, which closes first, from a quick one, which
  // closes afterwards.
  void Open() {
    Manager().ForceOpenGUI();
    Manager().ShowLoginWindow([this] {
      ++plays;
      openWhilePlaying = View().IsOpening();
    });
  }
  /// Until the answer to the query has been handled and nothing is outstanding.
  void Settle() {
    // Both conditions are needed. FINISH is also reached after a failed query, when there is no
    // address, and the address is already there while downloads still run. The assertion leaves
    // only this helper when it fails, not the calling test.
    ASSERT_TRUE(StepUntil([] { return !View().UpdateUrl().empty() && View().GetDownloadState() == State::FINISH; }));
  }
  // The list of requests is held in a local so that both ends of the counted range belong to one
  // list.
  size_t CountRequests(std::string_view path) const {
    const auto requests = server.Requests();
    return std::ranges::count_if(requests, [&](const Loopback::HttpRequest& request) { return request.path == path; });
  }
  bool Requested(std::string_view path) const { return CountRequests(path) > 0; }
  bool Noted(std::string_view text) const {
    return std::ranges::any_of(infos, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  /// Every file below the persistent folder, relative to it.
  std::vector<std::string> DataFiles() const { return Files::List(Application::PersistentDataPath()); }

  Loopback::HttpServer server;
  int plays = 0;
  bool openWhilePlaying = false;  ///< Whether the window was still open when the game was started.
};

}  // namespace

TEST_F(RuntimeLoginViewTest, AFirstOpeningShowsThePcLayoutAFreshUserAndHidesTheLoadingScreen) {
  // The screen has to exist before Open, because opening is what hides it; the login further down
  // brings it back.
  GameObject& loading = NewObject("Loading");
  Open();
  EXPECT_FALSE(loading.ActiveSelf());
  EXPECT_THAT(View().UserName(), testing::MatchesRegex("n[0-9]+"));
  EXPECT_EQ(View().ServerId(), "1");
  EXPECT_EQ(Screen::Width(), 1600);
  EXPECT_EQ(Screen::Height(), 900);
  Step(2);
  EXPECT_THAT(Gui::Labels(), testing::IsSupersetOf({"登陆", "【手机端】界面模式", "【pc端】界面模式", "清理缓存",
                                                    "正常登陆", "快速登陆", "设置分辨率", "一键宽屏",
                                                    "开发者模式(研发人员专用)", "游戏速度:", "高速", "中速", "低速"}));
  EXPECT_THAT(Gui::Labels(), Not(Contains("关闭窗口")));
  // At a width of 1600 the window is centred across: 450 + 700 + 450. The height of 280 is that of
  // the window without the developer mode.
  EXPECT_EQ(View().GetWindowRect(), Rect(450, 300, 700, 280));

  // Login is refused until the downloads are done, so a press before this would start nothing.
  Settle();
  ASSERT_TRUE(Gui::Press("正常登陆"));
  Step(2);
  EXPECT_TRUE(loading.ActiveSelf());
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(openWhilePlaying) << "a normal login closes the window first";
  EXPECT_FALSE(View().IsOpening());
  EXPECT_EQ(Preferences::GetString("is_quick_login"), "0");
}

TEST_F(RuntimeLoginViewTest, WithoutALoadingScreenOpeningAndQuickLoginStillWork) {
  // No object named "Loading" is made here, so both the hiding on opening and the showing on login
  // have to cope without one.
  Open();
  Settle();
  ASSERT_TRUE(Gui::Press("快速登陆"));
  Step(2);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(openWhilePlaying) << "a quick login starts the game and then closes the window";
  EXPECT_FALSE(View().IsOpening());
  EXPECT_EQ(Preferences::GetString("is_quick_login"), "1");
  EXPECT_EQ(Preferences::GetString("quick_login_user_name"), View().UserName());
  EXPECT_EQ(Preferences::GetString("quick_login_server_id"), "1");
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("is_local_windows_debug_exe_view_model_index", -1), 0) << "SaveValue ran";
}

TEST_F(RuntimeLoginViewTest, TheQueryAnswerIsReadWhateverTheOrderOfItsMembers) {
  // The answers carry the escaped form and the window must report the plain one, so each case
  // checks the unescaping too.
  const std::string up = Escaped(server.Url("/up"));
  const std::string plain = server.Url("/up");
  struct Case {
    std::string answer;
    std::string updateUrl;
    std::string version;  ///< Empty for a random one.
  };
  // The cases cover a version given as a number and as a string, members in either order, an extra
  // member, blanks around the tokens and a missing version.
  const std::vector<Case> cases = {
      {fmt::format(R"({{"code":0,"update_url":"{}","lua_version":7}})", up), plain, "7"},
      {fmt::format(R"({{"update_url":"{}","lua_version":"12"}})", up), plain, "12"},
      {fmt::format(R"({{"lua_version":"3","update_url":"{}"}})", up), plain, "3"},
      {fmt::format(" {{ \"lua_version\":\"4\" , \"update_url\":\"{}\" }}\n", up), plain, "4"},
      {fmt::format(R"({{"update_url":"{}"}})", up), plain, ""},
  };
  Open();
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.answer);
    Answer(entry.answer);
    // Without the Clear, the address from the previous case could satisfy Settle before the new
    // answer had arrived.
    View().Clear();
    View().RequestQueryUrl();
    Settle();
    EXPECT_EQ(View().UpdateUrl(), entry.updateUrl);
    if (entry.version.empty()) {
      // A missing version is replaced by a random number, so only its form and its upper bound of
      // ten million can be checked.
      const std::optional<int> random = Strings::ParseInt(View().Version());
      ASSERT_TRUE(random);
      EXPECT_LT(*random, 10000000);
    } else {
      EXPECT_EQ(View().Version(), entry.version);
    }
  }
  EXPECT_TRUE(Requested("/up/LuaAssetBundle/lua_md5_list.txt"));
  EXPECT_TRUE(Requested("/up/auto_build_time.txt"));

  // An answer without "update_url" counts as a failure. Settle cannot be used here, as it waits
  // for an address that never comes; the logged error marks the end instead.
  Answer(R"({"code":1,"lua_version":"5"})");
  View().Clear();
  View().RequestQueryUrl();
  ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty(); }));
  EXPECT_TRUE(View().UpdateUrl().empty());
}

TEST_F(RuntimeLoginViewTest, AFailedQueryStillAllowsLoggingInWithTheCache) {
  // This replaces the address stored by the constructor, and nothing is routed at the new one.
  Preferences::SetString("local_windows_debug_exe_query_url", server.Url("/nowhere.php"));
  Open();
  ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty(); }));
  // The failure ends in FINISH rather than in a waiting state, and this is what lets the login
  // below through.
  EXPECT_EQ(View().GetDownloadState(), State::FINISH);
  ASSERT_TRUE(Gui::Press("正常登陆"));
  Step(2);
  EXPECT_EQ(plays, 1);
}

TEST_F(RuntimeLoginViewTest, OnlyWellFormedListLinesNameFilesAndOnlyBelowTheCache) {
  const std::string good = Bundle("lua/good", "good bytes");
  // Thirty-two zeros have the form of a digest, so a line that uses them can be rejected for its
  // name alone.
  const std::string zeros(32, '0');
  struct Case {
    std::string name;
    std::string list;                   ///< Empty for a list that the server lacks.
    std::vector<std::string> recorded;  ///< The names in the digest map.
    std::vector<std::string> cached;    ///< The files that land below "BundleCache/LuaAssetBundle".
    // One error for each rejected line; blank lines and a list that the server lacks cause none.
    size_t errors;
  };
  const std::string goodFile = "lua/good-" + Md5Of("good bytes");
  // In "malformed lines" the good line ends in its own newline, so the text after it makes a line
  // with a digest and no name. That line and "lonely" give the 2 errors, while the empty line and
  // the line of blanks pass silently. In "recorded but never fetched" the name enters the digest
  // map, yet no file is cached and no error is logged.
  const std::vector<Case> cases = {
      {"climbing names",
       "../../escaped " + zeros + "\nlua/../../x " + zeros + "\n" + good,
       {"lua/good"},
       {goodFile},
       2},
      {"absolute names", "/tmp/escaped " + zeros + "\n" + good, {"lua/good"}, {goodFile}, 1},
      {"bad digests", "lua/short abc\nlua/word " + std::string(32, 'z') + "\n" + good, {"lua/good"}, {goodFile}, 2},
      {"malformed lines", "lonely\n\n   \n" + good + " " + zeros + "\n", {"lua/good"}, {goodFile}, 2},
      {"carriage returns", Strings::Replace(good, "\n", "\r\n"), {"lua/good"}, {goodFile}, 0},
      {"recorded but never fetched", "luajit/core " + zeros + "\n" + good, {"luajit/core", "lua/good"}, {goodFile}, 0},
      {"an empty list", "\n", {}, {}, 0},
      {"nothing at all", "", {}, {}, 0},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    RenewDevtools();
    // The good bundle has the same name and digest in every case. A file left by the case before
    // would make the cache look right whatever this list did, and would spoil the two cases that
    // expect an empty cache.
    std::filesystem::remove_all(folder.Path("data/BundleCache"));
    Preferences::SetString("local_windows_debug_exe_query_url", server.Url("/query.php"));
    // An empty entry stands for a list that is absent, so the file of the previous case has to go;
    // writing an empty file would test something else.
    if (entry.list.empty()) {
      Files::Remove(folder.Path("server/LuaAssetBundle/lua_md5_list.txt"));
    } else {
      Serve("LuaAssetBundle/lua_md5_list.txt", entry.list);
    }
    Open();
    Settle();
    std::vector<std::string> recorded;
    for (const auto& [name, digest] : View().Md5Dic()) recorded.push_back(name);
    EXPECT_THAT(recorded, UnorderedElementsAreArray(entry.recorded));
    // Taking the errors also empties the store, so the next case counts from zero.
    EXPECT_EQ(TakeErrors().size(), entry.errors);

    std::vector<std::string> cached;
    for (const std::string& file : DataFiles()) {
      // The preferences live in the same folder and are the one file allowed outside the cache.
      if (file == "preferences.json") continue;
      ASSERT_TRUE(file.starts_with("BundleCache/")) << file << " lies outside the cache";
      constexpr std::string_view lua = "BundleCache/LuaAssetBundle/";
      // The manifest and the digest list also lie in this folder, so they are left out by their
      // endings. What remains loses its prefix: "BundleCache/LuaAssetBundle/lua/good-..." becomes
      // "lua/good-...".
      if (file.starts_with(lua) && !file.ends_with(".lua") && !file.ends_with(".txt")) {
        cached.push_back(file.substr(lua.size()));
      }
    }
    EXPECT_THAT(cached, UnorderedElementsAreArray(entry.cached));
    // DataFiles sees only what lies below the persistent folder, so places outside it have to be
    // looked at directly.
    EXPECT_FALSE(Files::Exists(folder.Path("escaped")));
    EXPECT_FALSE(Files::Exists("/tmp/escaped"));
  }
}

TEST_F(RuntimeLoginViewTest, ABundleThatFailsItsDigestIsDeletedAndLoginStaysBlocked) {
  // The list gives the digest of other bytes than those served below, so the request itself
  // succeeds and the digest check alone can fail it.
  Serve("LuaAssetBundle/lua_md5_list.txt", fmt::format("lua/game {}\n", Md5Of("the real bytes")));
  Serve("LuaAssetBundle/lua/game", "tampered bytes");
  Open();
  ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty(); }));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  Step(3);
  EXPECT_EQ(View().GetDownloadState(), State::ING);
  // The rejected bundle still counts as outstanding. That keeps the state at ING, and so both
  // login buttons have no effect.
  EXPECT_EQ(View().RemainDownloadCount(), 1);
  EXPECT_THAT(DataFiles(), Not(Contains(HasSubstr("lua/game"))));
  ASSERT_TRUE(Gui::Press("正常登陆"));
  Step(2);
  ASSERT_TRUE(Gui::Press("快速登陆"));
  Step(2);
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(View().IsOpening());
}

TEST_F(RuntimeLoginViewTest, ABundleLandsUnderItsNameAndDigestAndIsNotFetchedAgain) {
  Serve("LuaAssetBundle/lua_md5_list.txt", Bundle("lua/game", "game bytes") + Bundle("lua/lib", "lib bytes"));
  Open();
  Settle();
  const std::string cache = folder.Path("data/BundleCache/LuaAssetBundle/");
  // The digest is part of the file name, so a bundle whose bytes change gets a file of its own and
  // the old one cannot be taken for it.
  EXPECT_EQ(Files::Read(cache + "lua/game-" + Md5Of("game bytes")), "game bytes");
  EXPECT_EQ(Files::Read(cache + "lua/lib-" + Md5Of("lib bytes")), "lib bytes");
  EXPECT_EQ(Files::Read(folder.Path("data/BundleCache/AssetBundle.lua")), "return {}");
  EXPECT_TRUE(Files::Exists(folder.Path("data/BundleCache/LuaAssetBundle/LuaAssetBundle.lua")));
  EXPECT_TRUE(Noted("all download finish!"));

  // A second opening finds both in the cache.
  const size_t before = server.Requests().size();
  // Opening the view again sends a new query; the count taken before it separates the old requests
  // from the new.
  RuntimeViewMgr::Instance().OpenView(RuntimeViewName::LOGIN);
  Settle();
  EXPECT_EQ(View().QueuedDownloads(), 0U);
  const auto requests = server.Requests();
  // The first opening did fetch "lua/game", so the search starts behind the requests that were
  // already recorded. The cast is there because iterator offsets are signed.
  EXPECT_TRUE(std::none_of(requests.begin() + static_cast<ptrdiff_t>(before), requests.end(),
                           [](const Loopback::HttpRequest& request) { return request.path.ends_with("lua/game"); }));
}

TEST_F(RuntimeLoginViewTest, LoginWaitsForTheLuaListEvenWhenBothManifestsCameFirst) {
  Serve("LuaAssetBundle/lua_md5_list.txt", Bundle("lua/game", "game bytes"));
  // The list's answer is held until Resume, while both manifests come through.
  server.Fail("/up/LuaAssetBundle/lua_md5_list.txt", Loopback::Fault::Silence());
  Open();
  // A remaining count of 0 could also mean that nothing has started yet. The request for the list
  // shows that the query has been answered and the downloads are under way.
  ASSERT_TRUE(
      StepUntil([&] { return View().RemainDownloadCount() == 0 && Requested("/up/LuaAssetBundle/lua_md5_list.txt"); }));
  Step(5);
  // WAIT means that nothing is being fetched but the list is still owed. If this passed for
  // FINISH, the game could start without its Lua bundles.
  EXPECT_EQ(View().GetDownloadState(), State::WAIT);
  ASSERT_TRUE(Gui::Press("正常登陆"));
  Step(2);
  EXPECT_EQ(plays, 0);
  server.Resume();
  Settle();
  EXPECT_TRUE(Files::Exists(folder.Path("data/BundleCache/LuaAssetBundle/lua/game-" + Md5Of("game bytes"))));
}

TEST_F(RuntimeLoginViewTest, AnswersToRequestsSentBeforeAClearChangeNothing) {
  Serve("LuaAssetBundle/lua_md5_list.txt", Bundle("lua/game", "game bytes"));
  // The first server's answer is held back until the window has asked another one.
  Answer(fmt::format(R"({{"update_url":"{}","lua_version":"1"}})", Escaped(server.Url("/old"))), "/old.php");
  server.Fail("/old.php", Loopback::Fault::Silence());
  Preferences::SetString("local_windows_debug_exe_query_url", server.Url("/old.php"));
  Open();
  // The old request has to reach the server before the window asks another one, or there would be
  // no late answer to drop.
  ASSERT_TRUE(StepUntil([&] { return Requested("/old.php"); }));
  Preferences::SetString("local_windows_debug_exe_query_url", server.Url("/query.php"));
  RuntimeViewMgr::Instance().OpenView(RuntimeViewName::LOGIN);
  Settle();
  server.Resume();
  // The log line proves that the late answer came in. Without this wait the checks below could
  // pass merely because it had not arrived, and the extra steps give it time to do harm.
  ASSERT_TRUE(StepUntil([&] { return Noted("dropped, " + server.Url("/old.php")); }));
  Step(3);
  EXPECT_EQ(View().UpdateUrl(), server.Url("/up"));
  // Version "7" belongs to the second server's answer; the late one carries "1".
  EXPECT_EQ(View().Version(), "7");
  EXPECT_EQ(View().RemainDownloadCount(), 0);
  EXPECT_FALSE(Requested("/old/LuaAssetBundle/lua_md5_list.txt"));

  // A bundle download that a Clear overtakes neither lands nor counts.
  Files::Remove(folder.Path("data/BundleCache/LuaAssetBundle/lua/game-" + Md5Of("game bytes")));
  server.Fail("/up/LuaAssetBundle/lua/game", Loopback::Fault::Silence());
  View().Clear();
  View().RequestQueryUrl();
  // An empty queue with one download remaining means that the bundle's request has been taken up
  // but not answered.
  ASSERT_TRUE(StepUntil([&] { return View().QueuedDownloads() == 0 && View().RemainDownloadCount() == 1; }));
  // The first request came from the Settle above, and the second is the one being held.
  ASSERT_TRUE(StepUntil([&] { return CountRequests("/up/LuaAssetBundle/lua/game") == 2; }));
  View().Clear();
  server.Resume();
  ASSERT_TRUE(StepUntil([&] { return Noted("dropped, " + server.Url("/up/LuaAssetBundle/lua/game")); }));
  // Clear has already set the count to zero; a late answer that still counted would take it to -1.
  EXPECT_EQ(View().RemainDownloadCount(), 0);
  EXPECT_THAT(DataFiles(), Not(Contains(HasSubstr("lua/game"))));
}

TEST_F(RuntimeLoginViewTest, TheTopBarShowsTheBuildTimeInUseInGreenAndANewerOneInRed) {
  std::vector<std::string> answers = {"2026-12-29 10:00, r100", "2026-12-29 10:00, r100", "2026-12-29 11:30,r101"};
  // Atomic because the handler may run on a thread of the server while the test reads the count.
  std::atomic<size_t> asked = 0;
  server.Route("/up/auto_build_time.txt", [&](const Loopback::HttpRequest&) {
    // Polls beyond the third get the last answer again: with 5 already counted, the index is
    // min(5, 2) = 2.
    const size_t index = asked++;
    return Loopback::HttpResponse{.body = answers.at(std::min(index, answers.size() - 1))};
  });
  Open();
  Settle();
  // Settle does not wait for the build time, which is fetched apart from the downloads.
  ASSERT_TRUE(StepUntil([&] { return !View().GetNewSvnTime().empty(); }));
  RuntimeViewMgr::Instance().CloseAll();
  Step(2);
  EXPECT_EQ(View().GetCurUseSVNTime(), "2026-12-29 10:00");
  EXPECT_EQ(View().GetNewSvnTime(), "2026-12-29 10:00");
  // The build times lie clear of the console's button, which starts at the top left corner.
  const auto screenHeight = static_cast<float>(Screen::Height());
  const std::optional<Vector2> label = Gui::Locate("2026-12-29 10:00");
  ASSERT_TRUE(label);
  // Locate measures y from the bottom and the icon's rectangle from the top, so y is turned over:
  // at a height of 900, 880 becomes 20.
  EXPECT_FALSE(Manager().GetDebugGUI().IconRect().Contains({label->x, screenHeight - label->y}));

  // Counts strong red and strong green in a box of 81 by 17 pixels around the label. A colour is
  // named only with more than 10 of its pixels and none of the other; too few of both also gives
  // "mixed".
  const auto Colour = [](std::string_view label) {
    const std::optional<Vector2> at = Gui::Locate(label);
    if (!at) return std::string("absent");
    const Bitmap pixels = Testing::ScreenPixels();
    int red = 0, green = 0;
    for (int y = static_cast<int>(at->y) - 8; y <= static_cast<int>(at->y) + 8; ++y) {
      for (int x = static_cast<int>(at->x) - 40; x <= static_cast<int>(at->x) + 40; ++x) {
        const Color32 pixel = pixels.At(x, y);
        red += pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
        green += pixel.g > 200 && pixel.r < 60 && pixel.b < 60;
      }
    }
    return std::string(red > 10 && green == 0 ? "red" : green > 10 && red == 0 ? "green" : "mixed");
  };
  // While the time in use and the newest one are equal, a single label is shown.
  EXPECT_EQ(std::ranges::count(Gui::Labels(), std::string("2026-12-29 10:00")), 1);
  EXPECT_EQ(Colour("2026-12-29 10:00"), "green");

  // The poll goes on every 10 seconds, with the window closed too.
  Advance(10.5F);
  ASSERT_TRUE(StepUntil([&] { return asked >= 2; }));
  Advance(10.5F);
  ASSERT_TRUE(StepUntil([&] { return View().GetNewSvnTime() == "2026-12-29 11:30"; }));
  Step(2);
  // The time in use stays as it was first read; a later poll moves only the newest one.
  EXPECT_EQ(View().GetCurUseSVNTime(), "2026-12-29 10:00");
  EXPECT_EQ(Colour("2026-12-29 10:00"), "green");
  EXPECT_EQ(Colour("2026-12-29 11:30"), "red");

  // A failure shows only as the build time; the times stay and the poll goes on.
  server.Fail("/up/auto_build_time.txt", Loopback::Fault::Status(500));
  Advance(10.5F);
  // BuildTime holds the last answer as text, so it differs from the third answer once the failure
  // has been handled.
  ASSERT_TRUE(StepUntil([&] { return View().BuildTime() != answers[2]; }));
  EXPECT_EQ(View().GetNewSvnTime(), "2026-12-29 11:30");
  EXPECT_EQ(View().GetCurUseSVNTime(), "2026-12-29 10:00");
  const size_t before = asked;
  Advance(10.5F);
  ASSERT_TRUE(StepUntil([&] { return asked > before; }));
}

TEST_F(RuntimeLoginViewTest, SwitchingLayoutAppliesItsResolutionOnceAndTheFieldsCanBeApplied) {
  Open();
  Step(2);
  ASSERT_TRUE(Gui::Press("【手机端】界面模式"));
  Step(2);
  EXPECT_EQ(Screen::Width(), 1334);
  EXPECT_EQ(Screen::Height(), 768);
  ASSERT_TRUE(Gui::Press("一键宽屏"));
  Step(2);
  EXPECT_EQ(Screen::Width(), 1664);
  ASSERT_TRUE(Gui::Press("【手机端】界面模式"));
  Step(2);
  // Choosing the layout already in use must not undo a width set by hand, here 1664 instead of the
  // preset 1334.
  EXPECT_EQ(Screen::Width(), 1664) << "the preset applies only on switching";
  ASSERT_TRUE(Gui::Press("【pc端】界面模式"));
  Step(2);
  EXPECT_EQ(Screen::Width(), 1600);
  EXPECT_EQ(Screen::Height(), 900);
}

TEST_F(RuntimeLoginViewTest, StoredSwitchesOpenTheDeveloperModeAndLoginStoresThem) {
  // Stored before Open, because the window reads its switches when it opens. A single stored
  // developer switch is enough to unfold that part, which raises the height from 280 to 400.
  Preferences::SetInt("is_local_windows_debug_exe_lua", 1);
  Preferences::SetInt("local_windows_debug_exe_net_speed", 2);
  Open();
  Step(2);
  EXPECT_TRUE(View().IsUseLocalLuaFile());
  EXPECT_EQ(View().GetGameSpeed(), 2);
  EXPECT_EQ(View().GetWindowRect().height, 400);
  EXPECT_THAT(Gui::Labels(),
              testing::IsSupersetOf({"使用本地Lua(研发人员专用)", "开启检查", "开启LuaProfiler(性能调试专用)",
                                     "设置QueryUrl", "开启外网Lua调试(外网查Bug专用)"}));
  ASSERT_TRUE(Gui::Press("开启外网Lua调试(外网查Bug专用)"));
  Step(2);
  EXPECT_THAT(Gui::Labels(), Contains("找不到调试代码"));
  ASSERT_TRUE(Gui::Press("中速"));
  Step(2);
  ASSERT_TRUE(Gui::Press("开发者模式(研发人员专用)"));
  Step(2);
  EXPECT_FALSE(View().IsUseLocalLuaFile()) << "the developer mode's end clears the switches";
  EXPECT_EQ(View().GetWindowRect().height, 280);
  Settle();
  ASSERT_TRUE(Gui::Press("正常登陆"));
  Step(2);
  // The cleared switch is written as 0, not left at the stored 1. The speed is kept although the
  // developer mode was closed, and the middle button is stored as 1.
  EXPECT_EQ(Preferences::GetInt("is_local_windows_debug_exe_lua", -1), 0);
  EXPECT_EQ(Preferences::GetInt("local_windows_debug_exe_net_speed", -1), 1);
  EXPECT_EQ(Preferences::GetString("local_windows_debug_exe_query_url"), server.Url("/query.php"));
}
