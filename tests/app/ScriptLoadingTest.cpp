/*
 * Packs small Lua scripts into bundles in a temporary folder, starts the client on them and asks
 * the running Lua state which copy of a script it got. The sources tried are the packaged bundles,
 * a cache of downloaded ones, loose files of a developer run and unpacked files in the data
 * folder. Files are put in place before the game starts, while the channel's key and the developer
 * switches are set between Launch and Step, because the scripts are loaded during that first step.
 * Bad sources are judged by the errors logged.
 */
#include "core/packaged/EncryptMgr.h"
#include "core/packaged/EncryptStream.h"
#include "core/scripts/Encrypter.h"
#include "core/scripts/LuaConst.h"
#include "core/startup/Channel.h"
#include "core/startup/ClientSteps.h"
#include "core/startup/DeveloperGate.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/base/Files.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/Resources.h"
#include "lua/FileReader.h"
#include "lua/LuaState.h"
#include "support/client/ClientTest.h"

namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every script source here lives under the fixture's own folder, so a test can overwrite a bundle
// or a manifest and touch no other test.
class ScriptLoadingTest : public Testing::ClientTest {
 protected:
  // Relative to the test folder, whose data subfolder is the client's persistent data path. File
  // names are appended directly, so the final slash has to stay.
  static constexpr const char* cache = "data/BundleCache/LuaAssetBundle/";

  /// The name of the packed bundle that holds the scripts of lua/game.
  std::string GameBundle() const {
    // Only the part up to the hyphen is fixed, so the bundle is found by its prefix. The path
    // returned is relative to the packaged folder and fits the cache folder as well.
    for (const std::string& path : Files::List(packaged)) {
      if (path.starts_with("lua/game-")) return path;
    }
    return {};
  }

  /// Leaves a newer "game.rules" in the cache than in the package, and returns the cached bundle's path.
  std::string DownloadAnUpdate() {
    // The same script is packed twice. The first result must be copied to the cache, manifest and
    // bundle both, before the second Pack, or both places would answer 'packaged'.
    Pack({{"lua/game/rules.lua", "return 'cached'"}});
    folder.Write(cache + std::string("LuaAssetBundle.lua"), Files::Read(packaged + "LuaAssetBundle.lua"));
    const std::string path = folder.Write(cache + GameBundle(), Files::Read(packaged + GameBundle()));
    Pack({{"lua/game/rules.lua", "return 'packaged'"}});
    // By a run of this same package, which would otherwise drop the cached manifest.
    Vell::Preferences::SetString("GameRootPackageVersion", "1.0.0");
    return path;
  }

  std::string packaged = folder.Path("game/AssetBundle/LuaAssetBundle/");
};

TEST_F(ScriptLoadingTest, BundlesLoadOnceAndMissingScriptsAreNamed) {
  Start({{"lua/game/Rules.lua", "return 7"}});
  const size_t before = AssetBundle::All().size();
  // Both calls name the same script, one with a dot and one with a slash and capitals. Each gives
  // 7, hence 14, and the count of bundles grows by only one.
  EXPECT_EQ(Eval<int>("require 'game.rules' + dofile 'GAME/rules.lua'"), 14);
  EXPECT_EQ(AssetBundle::All().size(), before + 1);
  Run("GameRoot.Instance:PruneLuaBundles()");
  EXPECT_TRUE(AssetBundle::All().empty());
  // The dofile comes after the prune, so it proves that a pruned bundle can be loaded again.
  EXPECT_TRUE(
      Eval<bool>("dofile 'game/rules' and GameRoot.IsLuaFileExist('game/rules') and not GameRoot.IsLuaFileExist('x')"));
  EXPECT_THAT(ErrorOf("require 'x'"), HasSubstr("not found"));
  // Exactly one message is expected: require logs the missing script, while asking IsLuaFileExist
  // for the same name a moment earlier logged nothing.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Load lua file failed: assets/game/luabundle/x.lua.bytes, bundle is not existed."));
}

TEST_F(ScriptLoadingTest, ADownloadedBundleComesBeforeThePackagedOne) {
  DownloadAnUpdate();
  Start();
  EXPECT_EQ(Eval<std::string>("require 'game.rules'"), "cached");
}

TEST_F(ScriptLoadingTest, ADownloadedBundleThatIsNotThePromisedOneDoesNotRun) {
  const std::string cached = DownloadAnUpdate();
  const std::string other = Files::Read(packaged + GameBundle());
  Start();
  // Three wrong contents stand in for the cached bundle: a whole bundle of another build, its
  // first half, and an empty file. None may fall back to the packaged script. A failed require
  // leaves nothing in package.loaded, so each round really tries again.
  for (const std::string& bytes : {other, other.substr(0, other.size() / 2), std::string()}) {
    Files::Write(cached, bytes);
    EXPECT_THAT(ErrorOf("require 'game.rules'"), HasSubstr("not found"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("AssetBundle.LoadFromFile is failed! " + cached)));
  }
}

TEST_F(ScriptLoadingTest, ABadManifestIsNamedAndCanDoNothing) {
  Start();
  // In turn: unfinished syntax, a result that is no table, a call into the os library, an entry
  // without its fields, a bundle path that climbs out of its folder, and precompiled bytecode
  // instead of source text.
  const std::string manifests[] = {
      "return { bundleInfos = {",
      "return 1",
      "os.exit(9)",
      "return { bundleInfos = { ['lua/a'] = {} } }",
      "return { bundleInfos = { ['lua/../../a'] = { hash = '0', deps = {} } } }",
      Eval<std::string>("string.dump(function() return { bundleInfos = {} } end)"),
  };
  for (const std::string& manifest : manifests) {
    // Each manifest replaces the last in the cache and the restart reads it anew. Were os.exit to
    // run, it would end the whole test process.
    const std::string path = folder.Write(cache + std::string("LuaAssetBundle.lua"), manifest);
    Restart();
    EXPECT_EQ(Root().GetPhase(), GameRoot::Phase::Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The script manifest " + path))) << manifest;
  }
}

TEST_F(ScriptLoadingTest, AnEncipheredPackageRuns) {
  Pack({{"lua/lib/startup.lua", "started = true"}});
  for (const std::string& path : Files::List(packaged)) {
    std::string bytes = Files::Read(packaged + path);
    // The key bytes are 7, 200 and 33 in decimal, the numbers the channel gives below as text with
    // uneven spaces. The loop covers the manifest as well as the bundles.
    ApplyKey(bytes, "\x07\xC8\x21");
    Files::Write(packaged + path, bytes);
  }
  Launch();
  Channel::Instance().encryptKey = [] { return "7, 200,33"; };
  Step();
  EXPECT_TRUE(Eval<bool>("started"));
  EXPECT_TRUE(Files::FolderExists(folder.Path("data/" + EncryptMgr::GetEncryptPath("DecryptLuaCache"))));
}

TEST_F(ScriptLoadingTest, ADeveloperRunReadsLooseScriptsAndDeciphersThoseOfLib) {
  Pack({{"lua/lib/startup.lua", "origin = 'packed'"}});
  // Only the script under lib is enciphered; loose.lua is plain text. The origin can read 'loose'
  // only if the first was deciphered and the second was read as it stands.
  folder.Write("source/lua/lib/startup.lua", Encrypter::Encrypt("origin = require 'loose'"));
  folder.Write("source/lua/loose.lua", "return 'loose'");
  options.source = folder.Path("source");
  Launch();
  DeveloperGate& gate = DeveloperGate::Instance();
  gate.isOpen = gate.useLocalLua = [] { return true; };
  // With no login window to show, the open gate does not hold the game back and one step runs the
  // startup script.
  gate.showLoginWindow = nullptr;
  Step();
  EXPECT_EQ(Eval<std::string>("origin"), "loose");
}

TEST_F(ScriptLoadingTest, TheBindingLayersFoldersLieBelowTheDataFolders) {
  Start();
  const LuaConst& constants = LuaConst::Instance();
  const std::string data = Application::DataPath();
  const std::string unpacked = Application::PersistentDataPath() + "/Android/Lua";
  EXPECT_EQ(constants.foreignLuaDir, data + "/Foreign/Lua");
  EXPECT_EQ(constants.luaLibDir, data + "/Game/Lua/lib");
  EXPECT_EQ(constants.luaResDir, unpacked);
  EXPECT_EQ(constants.debuggerDir, unpacked + "/debugger/");
  EXPECT_TRUE(constants.openLuaSocket);
  EXPECT_FALSE(constants.openLuaDebugger);
  EXPECT_EQ(Eval<std::string>("require('mime.core').b64('ok')"), "b2s=");

  // Only the binding layer's own reader looks among the unpacked scripts; the client's loader never does.
  folder.Write("data/Android/Lua/unpacked.lua", "return 1");
  Qelua::FileReader plain;
  // The plain reader finds the unpacked script once these search paths are added, which shows that
  // the file is in place and that the client's loader passes it over by choice.
  LuaConst::Instance().AddSearchPaths(plain);
  EXPECT_EQ(plain.FindFile("unpacked"), unpacked + "/unpacked.lua");
  EXPECT_FALSE(Eval<bool>("pcall(require, 'unpacked')"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unpacked.lua.bytes, bundle is not existed.")));
}

TEST_F(ScriptLoadingTest, TheBundleDebugSwitchReadsUnpackedScriptsFromTheDataFolder) {
  Pack({{"lua/lib/startup.lua", "origin = 'packed'"}});
  // Unpacked bundles hold the binding layer's scripts too.
  const std::string content = Resources::ContentFolder() + "/lua/";
  for (const std::string& path : Files::List(content)) folder.Write("data/Lua/" + path, Files::Read(content + path));
  folder.Write("data/Lua/lib/startup.lua", "origin = 'unpacked'");
  Launch();
  DeveloperGate& gate = DeveloperGate::Instance();
  // All three switches are needed for this route: an open gate, local scripts, and bundle
  // debugging, which turns the lookup to the data folder.
  gate.isOpen = gate.useLocalLua = gate.debugLuaBundles = [] { return true; };
  gate.showLoginWindow = nullptr;  // Straight into the game.
  Step();
  EXPECT_EQ(Eval<std::string>("origin"), "unpacked");
}

TEST_F(ScriptLoadingTest, AnEditorRunReadsNoManifest) {
  Pack({{"lua/lib/startup.lua", "started = true"}});
  Launch();
  // The global is set while the state is being bound, ahead of the script lookup, which then
  // counts no scripts although a startup script was packed.
  const Subscription editor =
      ClientSteps::Instance().bindingScripts.Add([](Qelua::LuaState& state) { state.SetGlobal("VELL_EDITOR", true); });
  Step();
  EXPECT_THAT(infos, Contains(HasSubstr("setup lua lookup complete, lua count:0")));
  // Not even the binding layer's own scripts are found, so the start of the game stops there.
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("qelua.lua.bytes, bundle is not existed.")));
}

}  // namespace
