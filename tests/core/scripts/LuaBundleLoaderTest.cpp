/*
 * Checks how a script name becomes a bundle key and which bundles of the manifest are taken up as
 * script bundles. The bundles are never really present, so a read is expected to fail, and the
 * logged error shows which bundle the loader had chosen. One test registers scripts by hand, the
 * other lets the loader read a manifest written to the test folder.
 */
#include "core/Register.h"
#include "core/scripts/LuaBundleLoader.h"
#include "engine/application/Application.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace testing;

class LuaBundleLoaderTest : public Testing::ScriptTest {
 protected:
  LuaBundleLoaderTest() { RegisterCore(); }

  /// Where the loader looked for the bundle that should hold the script, as its failed load names it.
  std::string BundleOf(const std::string& script) {
    // The last error is the one of this read. An empty result means that nothing was logged, which
    // matches no expected text.
    EXPECT_EQ(loader.ReadAssetBundleFile(script), std::nullopt);
    const std::vector<std::string> errors = TakeErrors();
    return errors.empty() ? "" : errors.back();
  }

  LuaBundleLoader loader;
};

TEST_F(LuaBundleLoaderTest, ANameWithOrWithoutItsSuffixIsOneKeyAndTheFirstRegistrationHolds) {
  EXPECT_EQ(LuaBundleLoader::GetLuaFileFullPath("lib/Startup"), "assets/game/luabundle/lib/startup.lua.bytes");
  EXPECT_EQ(LuaBundleLoader::GetLuaFileFullPath("lib/startup.lua"), "assets/game/luabundle/lib/startup.lua.bytes");
  // Only the ".lua" ending is optional. Another ending counts as part of the name, so the full
  // suffix is added after it.
  EXPECT_EQ(LuaBundleLoader::GetLuaFileFullPath("a.bytes"), "assets/game/luabundle/a.bytes.lua.bytes");

  loader.AddLuaBundle("Assets/Game/LuaBundle/Game/Rules.lua.bytes", "first");
  loader.AddLuaBundle("assets/game/luabundle/game/rules.lua.bytes", "second");
  EXPECT_TRUE(loader.IsLuaFileExist("game/rules"));
  EXPECT_THAT(BundleOf("game/Rules.lua"), HasSubstr("LoadFromFile is failed! first, game/Rules.lua"));
  EXPECT_EQ(BundleOf("game/other"),
            "Load lua file failed: assets/game/luabundle/game/other.lua.bytes, bundle is not existed.");
}

TEST_F(LuaBundleLoaderTest, EveryBundleWithAScriptFolderInItsNameIsRegisteredButNotTheBareFolder) {
  // "lua/game" and "extra/lua/more" have text after "lua/" and are registered; "lua/" has none,
  // and "scripts" lacks the folder.
  folder.Write("game/AssetBundle/LuaAssetBundle/LuaAssetBundle.lua", R"(return { bundleInfos = {
    ["lua/game"] = { hash = "1f", deps = { "Assets/Game/LuaBundle/game/a.lua.bytes" } },
    ["extra/lua/more"] = { hash = "2e", deps = { "Assets/Game/LuaBundle/game/b.lua.bytes" } },
    ["lua/"] = { hash = "3d", deps = { "Assets/Game/LuaBundle/game/c.lua.bytes" } },
    ["scripts"] = { hash = "4c", deps = { "Assets/Game/LuaBundle/game/d.lua.bytes" } },
  } })");
  loader.SetupLuaLoader(Lua());
  EXPECT_TRUE(loader.IsLuaFileExist("game/a"));
  EXPECT_TRUE(loader.IsLuaFileExist("game/b"));
  EXPECT_FALSE(loader.IsLuaFileExist("game/c"));
  EXPECT_FALSE(loader.IsLuaFileExist("game/d"));
  // The bundle's file is its name, a dash and its hash: "extra/lua/more" with "2e" gives
  // "extra/lua/more-2e".
  EXPECT_THAT(BundleOf("game/b"),
              HasSubstr(Vell::Application::DataPath() + "/AssetBundle/LuaAssetBundle/extra/lua/more-2e, game/b"));
}

}  // namespace
}  // namespace Halcyra
