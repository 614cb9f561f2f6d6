#include "engine/bundles/BundleArchive.h"
#include "support/lua/ScriptTest.h"

namespace {

using ContentScriptTest = Testing::ScriptTest;

TEST_F(ContentScriptTest, AScriptFetchesABundleAndLoadsFromIt) {
  const std::string bytes = Vell::BundleArchive::Pack({{"ui/note.txt", "hello"}, {"ui/Panel.prefab", "{}"}});
  SetGlobal("url", "file://" + folder.Write("bundle", bytes));
  Run(R"(
    Wait.Run(function()
      local request = Vell.WebRequest.Get(url)
      Wait.For(request:Send())
      assert(request.Result == Vell.WebResult.Success, request.Error)
      bundle = Vell.AssetBundle.LoadFromMemory(request.Bytes)
      local load = bundle:LoadAssetAsync("panel", Vell.GameObject)
      Wait.For(load)
      Vell.Preferences.SetString("found", load.Asset.Name .. " " .. bundle:LoadAsset("note").Text)
    end))");
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("Vell.Preferences.HasKey('found')"); }));
  EXPECT_EQ(Eval<std::string>("Vell.Preferences.GetString('found')"), "Panel hello");
  EXPECT_TRUE(Eval<bool>("Vell.Hash128.Parse(tostring(bundle:ContentHash())) == bundle:ContentHash()"));
  EXPECT_EQ(Eval<int>("Vell.Settings.GetNumber('absent', 4)"), 4);

  Run("bundle:Unload(true)");
  EXPECT_THAT(ErrorOf("bundle:LoadAsset('note')"), testing::HasSubstr("AssetBundle"));
}

}  // namespace
