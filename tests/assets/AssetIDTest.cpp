#include "assets/bundles/AssetBundleCache.h"
#include "assets/identity/ManifestVersion.h"
#include "engine/base/Error.h"
#include "support/assets/AssetTest.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using Identities = AssetTest;

TEST_F(Identities, AreParsedAtTheFirstColonAndTellAbsentNamesFromEmptyOnes) {
  EXPECT_EQ(AssetID::Parse("ui/main:icon:big"), AssetID("ui/main", "icon:big"));
  EXPECT_TRUE(AssetID::Parse(":x").IsEmpty());
  EXPECT_NE(AssetID::Parse(""), AssetID::Empty);
  EXPECT_THROW(AssetID::Parse("abc"), Error);
  EXPECT_TRUE(Eval<bool>(R"(AssetID.New("a", "b") == AssetID.Parse("a:b") and AssetID.New().BundleName == nil)"));
  EXPECT_EQ(Eval<std::string>(R"(tostring(AssetID.New("a", "b")))"), "a: b");
}

TEST_F(Identities, AManifestsVersionFoldsItsHashesInOrder) {
  const Ref<AssetBundleManifest> manifest = Create<AssetBundleManifest>();
  EXPECT_EQ(CalculateVersion(*manifest), "018D");
  manifest->Add("a", Hash128::Parse("01000000020000000400000000000080"));
  EXPECT_EQ(CalculateVersion(*manifest), fmt::format("{:X}", (397U * 397U) ^ 0x80000007U));
}

TEST_F(Identities, AnyVersionOfABundleIsNeverAnotherBundleOrAFileElsewhere) {
  const std::string hash(32, 'a');
  folder.Write("game/file_list.txt", "AssetBundle/ui/main-extra-" + hash + "\nAssetBundle/ui/main-" + hash + "\n");
  folder.Write("data/AssetCache/ui/main-extra-" + hash, "");
  folder.Write("data/outside", "");
  AssetBundleCache cache;
  const Hash128 wanted = Hash128::Parse(std::string(32, 'b'));
  EXPECT_EQ(cache.GetLocalPath("ui/main", wanted), "");
  EXPECT_EQ(cache.GetLocalPathIgnoreHash("ui/main", wanted), folder.Path("game/AssetBundle/ui/main-" + hash));
  const std::string cached = folder.Write("data/AssetCache/ui/main-" + std::string(32, 'c'), "");
  EXPECT_EQ(cache.GetLocalPathIgnoreHash("ui/main", wanted), cached);

  EXPECT_EQ(cache.GetLocalPath("../outside"), "");
  cache.DeleteCache("../outside");
  EXPECT_TRUE(std::filesystem::exists(folder.Path("data/outside")));
  cache.ClearCache();
  cache.SaveVersion(" 7\n");
  EXPECT_EQ(cache.LoadVersion(), " 7\n");
}

}  // namespace
}  // namespace Testing
