#include <thread>

#include "core/packaged/EncryptMgr.h"
#include "core/startup/Channel.h"
#include "core/startup/HotFix.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/base/Files.h"
#include "server/HttpServer.h"
#include "support/Signing.h"
#include "support/client/ClientTest.h"

namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* Code = "fixed = (fixed or 0) + 1; answer = QueryData\n";

class HotFixTest : public Testing::ClientTest {
 protected:
  /// Packs a game that knows the key and, unless told not to, asks the loopback server at its 30th update. Tests
  /// that hand answers over themselves keep it from asking, so that its own fetch does not race theirs.
  void PackGame(const std::string& publicKeyHex, bool asks = true) {
    server.Route("/init-query.php", Answer());
    Pack({{"game.json", fmt::format(R"({{"version": "2.0", "hotfixQueryUrl": "{}", "hotfixPublicKey": "{}"}})",
                                    asks ? server.Url("/init-query.php") : "", publicKeyHex)}});
  }

  std::string Answer() const {
    return fmt::format(R"({{"param_list": {{"update_url": "{}", "switch_list": {{"open_fix": true}}}}, "x": 1}})",
                       server.Url("/fix"));
  }

  /// What the server holds as the fix: its code and its signature, which may be missing.
  void Publish(const std::string& code, const std::optional<std::string>& signature) {
    folder.Write("served/fix/fixcode.lua", code);
    Files::Remove(folder.Path("served/fix/fixcode.lua.sig"));
    if (signature) folder.Write("served/fix/fixcode.lua.sig", *signature);
  }

  /// Steps until an error is logged, and gives the errors.
  std::vector<std::string> AwaitErrors() {
    std::vector<std::string> logged;
    EXPECT_TRUE(StepUntil([&] {
      std::ranges::move(TakeErrors(), std::back_inserter(logged));
      return !logged.empty();
    }));
    return logged;
  }

  /// Steps a few frames with pauses, in which a request that should not go out would reach the server.
  void Idle() {
    for (int frame = 0; frame < 5; ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }

  Testing::SigningKey key;
  Loopback::HttpServer server{folder.Path("served")};
};

TEST_F(HotFixTest, TheQueryGoesOutOnUpdateThirtyAndTheSignedFixRunsOnce) {
  PackGame(key.PublicKeyHex());
  Publish(Code, key.Sign(Code));
  Launch();
  Step(29);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(HotFix::Instance().hasSendFixRequest);
  EXPECT_THAT(server.Requests(), IsEmpty());
  Step();
  EXPECT_TRUE(HotFix::Instance().hasSendFixRequest);
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("fixed ~= nil"); }));
  EXPECT_THAT(Paths(), ElementsAre("/init-query.php", "/fix/fixcode.lua", "/fix/fixcode.lua.sig"));
  const Loopback::HttpRequest query = server.Requests()[0];
  EXPECT_EQ(query.query.at("pkg"), "2.0");
  EXPECT_EQ(query.query.at("os"), "android");
  EXPECT_EQ(query.query.at("speed"), "fast");
  EXPECT_EQ(Eval<int>("fixed"), 1);
  EXPECT_EQ(Eval<std::string>("answer"), Answer());

  Restart();
  Step(30);
  Idle();
  EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(HotFixTest, CodeThatItsSignatureDoesNotProveNeverRuns) {
  const Testing::SigningKey stranger;
  const struct {
    const char* why;
    std::string publicKey;
    std::string code;
    std::optional<std::string> signature;
    const char* error;
  } cases[] = {
      {"unsigned", key.PublicKeyHex(), Code, std::nullopt, "does not match"},
      {"altered", key.PublicKeyHex(), std::string(Code) + "fixed = 99\n", key.Sign(Code), "does not match"},
      {"signed by another", key.PublicKeyHex(), Code, stranger.Sign(Code), "does not match"},
      {"no key", "", Code, key.Sign(Code), "hotfixPublicKey"},
      {"a key that is no hex", "zz", Code, key.Sign(Code), "hotfixPublicKey"},
  };
  PackGame(key.PublicKeyHex(), false);
  Start();
  for (const auto& [why, publicKey, code, signature, error] : cases) {
    Settings::Set("hotfixPublicKey", publicKey);
    Publish(code, signature);
    HotFix::OnFixRequestCallback(true, Answer());
    EXPECT_THAT(AwaitErrors(), ElementsAre(AllOf(HasSubstr("FixCode Error: "), HasSubstr(error)))) << why;
    EXPECT_TRUE(Eval<bool>("fixed == nil and answer == nil")) << why;
  }

  // The signed code runs, and an error inside it is logged once and goes no further.
  Settings::Set("hotfixPublicKey", key.PublicKeyHex());
  const std::string failing = "fixed = 1; error('broken fix')";
  Publish(failing, key.Sign(failing));
  HotFix::OnFixRequestCallback(true, Answer());
  EXPECT_THAT(AwaitErrors(), ElementsAre(AllOf(HasSubstr("FixCode Error: "), HasSubstr("broken fix"))));
  EXPECT_EQ(Eval<int>("fixed"), 1);
}

TEST_F(HotFixTest, AnswersBeyondTheirBoundAreDroppedAndNothingRuns) {
  PackGame(key.PublicKeyHex());
  // Signed, yet longer than the bound.
  const std::string longCode = std::string(Code) + "--" + std::string(8192, 'x') + "\n";
  Publish(longCode, key.Sign(longCode));
  server.Fail("/init-query.php", Loopback::Fault::Endless());
  Launch();
  Settings::Set("hotfixAnswerLimit", 4096);
  Step(30);
  EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("longer than the 4096 bytes allowed")));
  Idle();
  EXPECT_THAT(Paths(), ElementsAre("/init-query.php"));

  // A sound answer under the bound fetches the code, which is over it.
  HotFix::OnFixRequestCallback(true, Answer());
  EXPECT_THAT(AwaitErrors(), ElementsAre(HasSubstr("longer than the 4096 bytes allowed")));
  Idle();
  EXPECT_THAT(Paths(), ElementsAre("/init-query.php", "/fix/fixcode.lua"));
  EXPECT_TRUE(Eval<bool>("fixed == nil"));

  // Within the bound the same fix runs.
  Settings::Set("hotfixAnswerLimit", 16384);
  HotFix::OnFixRequestCallback(true, Answer());
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("fixed ~= nil"); }));
}

TEST_F(HotFixTest, AnAnswerWithoutAFixFetchesNothing) {
  PackGame(key.PublicKeyHex(), false);
  Start();
  const char* answers[] = {
      R"({})",
      R"({"param_list": {"update_url": "http://127.0.0.1:1/fix"}})",
      R"({"param_list": {"update_url": "http://127.0.0.1:1/fix", "switch_list": {"open_fix": false}}})",
      R"({"param_list": {"update_url": "", "switch_list": {"open_fix": true}}})",
  };
  for (const char* answer : answers) {
    EXPECT_TRUE(QueryData::IsEmpty(QueryData::DecodeJson(answer))) << answer;
    HotFix::OnFixRequestCallback(true, answer);
  }
  HotFix::OnFixRequestCallback(false, Answer());
  HotFix::OnFixRequestCallback(true, "");
  EXPECT_THROW(HotFix::OnFixRequestCallback(true, "not json"), Error);
  Idle();
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HotFixTest, WithoutAnAddressNoQueryIsSent) {
  Start();
  Step(40);
  EXPECT_TRUE(HotFix::Instance().hasSendFixRequest);
  EXPECT_EQ(HotFix::GetFixQueryUrl(), "");
  Application::Info().edition = Edition::Windows;
  Channel::Instance().pcChannelId = [] { return "win"; };
  EXPECT_EQ(HotFix::GetFixQueryUrl(), "");
}

TEST_F(HotFixTest, TheQueryAddressEscapesEachValueItInserts) {
  Start();
  Channel& channel = Channel::Instance();
  channel.id = [] { return "and&roid"; };
  channel.deviceId = [] { return "d 1"; };
  channel.initData = [] { return std::string("\xFB\xEF", 2); };  // Base64 "++8=".
  ApplicationInfo& info = Application::Info();
  info.version = "1.2+3";

  const struct {
    const char* initUrl;
    bool developmentBuild;
    const char* url;
  } cases[] = {
      {"http://one/q,http://two/q,http://three/q", false,
       "http://three/q?plat=and%26roid&pkg=1.2%2B3&device=d%201&os=android&speed=fast&data=%2B%2B8%3D"},
      {"http://three/q", true, "http://three/q?plat=and%26roid&pkg=1.2%2B3&device=d%201&os=android&speed=fast"},
      {"http://t/q?p={{plat}}&a={{asset}}&v={{pkg}}&d={{device}}&o={{os}}&s={{speed}}&x={{data}}", false,
       "http://t/q?p=and%26roid&a=&v=1.2%2B3&d=d%201&o=android&s=fast&x=%2B%2B8%3D"},
      {"http://t/q?a={{asset}}&x={{data}}", true, "http://t/q?a=&x={{data}}"},
  };
  for (const auto& [initUrl, developmentBuild, url] : cases) {
    channel.initUrl = [initUrl] { return initUrl; };
    info.developmentBuild = developmentBuild;
    EXPECT_EQ(Eval<std::string>("GameRoot.GetFixQueryUrl()"), url) << initUrl;
  }

  info.developmentBuild = true;
  info.edition = Edition::Windows;
  Settings::Set("hotfixGate", "http://gate/gate");
  Settings::Set("hotfixLobbyGate", "http://lobbies/gate");
  for (const auto& [pcChannel, base] : {std::pair{"wi7", "http://gate/gate/wi7"}, {"w61", "http://lobbies/gate/w61"}}) {
    channel.pcChannelId = [pcChannel] { return pcChannel; };
    EXPECT_EQ(HotFix::GetFixQueryUrl(),
              fmt::format("{}/query/index?plat={}&pkg=1.2%2B3&device=d%201&os=windows&speed=fast", base, pcChannel));
  }
}

TEST_F(HotFixTest, ANewPackageVersionDeletesTheCachedManifestOnce) {
  const auto manifest = [] {
    return Application::PersistentDataPath() + "/" +
           EncryptMgr::GetEncryptPath("BundleCache/LuaAssetBundle/LuaAssetBundle.lua");
  };
  const auto nextProcess = [](const char* version) {
    Application::Info().version = version;
    HotFix::Instance().checkedVersion = false;
    HotFix::CheckPackageVersion();
  };
  Start();  // The first run: nothing to delete, and no line.
  EXPECT_EQ(Preferences::GetString("GameRootPackageVersion"), "1.0.0");

  folder.Write("data/BundleCache/LuaAssetBundle/LuaAssetBundle.lua", "cached");
  nextProcess("1.0.0");
  EXPECT_TRUE(Files::Exists(manifest()));
  HotFix::CheckPackageVersion();  // Once a process.
  nextProcess("1.1.0");
  EXPECT_FALSE(Files::Exists(manifest()));
  EXPECT_EQ(Preferences::GetString("GameRootPackageVersion"), "1.1.0");
  EXPECT_THAT(TakeErrors(), ElementsAre("[CheckPackageVersion]换包了删除缓存重启 OldVersion:1.0.0 NewVersion:1.1.0 "
                                        "ProductName:Halcyra"));

  // With the channel's key the manifest's name is scrambled, and the check loads the key to find it.
  Channel::Instance().encryptKey = [] { return "7,11,13,17"; };
  EncryptMgr::InitEncryptKey();
  const std::string scrambled = manifest();
  ASSERT_NE(scrambled, folder.Path("data/BundleCache/LuaAssetBundle/LuaAssetBundle.lua"));
  folder.Write(scrambled.substr(folder.Path().size() + 1), "cached");
  Channel::Instance().encryptKey = nullptr;
  EncryptMgr::InitEncryptKey();
  Channel::Instance().encryptKey = [] { return "7,11,13,17"; };
  nextProcess("1.2.0");
  EXPECT_FALSE(Files::Exists(scrambled));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NewVersion:1.2.0")));

  // A deletion that fails keeps the old version, so the next process tries again.
  folder.Write("data/BundleCache/LuaAssetBundle/LuaAssetBundle.lua/held", "");
  Channel::Instance().encryptKey = nullptr;
  nextProcess("1.3.0");
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("[CheckPackageVersion]删除lua缓存失败 Message:"),
                                              HasSubstr("OldVersion:1.2.0 NewVersion:1.3.0 ProductName:Halcyra"))));
  EXPECT_EQ(Preferences::GetString("GameRootPackageVersion"), "1.2.0");

  nextProcess("");
  EXPECT_THAT(TakeErrors(), ElementsAre("Application Version is null Halcyra "));
  EXPECT_EQ(Preferences::GetString("GameRootPackageVersion"), "1.2.0");
}

}  // namespace
