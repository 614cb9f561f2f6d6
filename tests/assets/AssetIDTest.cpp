/*
 * Checks how an AssetID is parsed, compared and hashed, how a manifest's version is folded from
 * its hashes, and how AssetBundleCache chooses a file for a bundle name and hash. The identity
 * tests put the same rules to C++ and to scripts. The cache tests lay out plain files, with game
 * standing for the package and data/AssetCache for downloads. They write game/file_list.txt before
 * they build the cache, then look at the path or the bundle that comes back.
 */
#include "assets/bundles/AssetBundleCache.h"
#include "assets/identity/AssetBundleManifestExtension.h"
#include "engine/base/Error.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/TextAsset.h"
#include "support/assets/AssetTest.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using Identities = AssetTest;

TEST_F(Identities, AreParsedAtTheFirstColonAndTellAbsentNamesFromEmptyOnes) {
  EXPECT_EQ(AssetID::Parse("ui/main:icon:big"), AssetID("ui/main", "icon:big"));
  // A missing bundle name is enough to count as empty, even though the asset name "x" is there.
  EXPECT_TRUE(AssetID::Parse(":x").IsEmpty());
  // Empty text parses without an error, while "abc", which has no colon either, throws. The result
  // differs from AssetID::Empty because a name of length zero is not an absent name, which a
  // script sees as nil.
  EXPECT_NE(AssetID::Parse(""), AssetID::Empty);
  EXPECT_THROW(AssetID::Parse("abc"), Error);
  EXPECT_TRUE(Eval<bool>(R"(AssetID.New("a", "b") == AssetID.Parse("a:b") and AssetID.New().BundleName == nil)"));
  // The printed form has a space after the colon, while the form that Parse takes has none.
  EXPECT_EQ(Eval<std::string>(R"(tostring(AssetID.New("a", "b")))"), "a: b");
}

TEST_F(Identities, TablesKeyThemByBothNamesCaseSensitively) {
  const OrderedMap<AssetID, int, AssetIDComparer> table{{AssetID("ui", "Icon"), 1}};
  EXPECT_FALSE(table.contains(AssetID("ui", "icon")));
  EXPECT_TRUE(table.contains(AssetID::Parse("ui:Icon")));
  // The comparer also works as the table's hash function: called with one id, it gives that id's
  // own hash code as an unsigned number.
  EXPECT_EQ(AssetIDComparer::Default(AssetID("a", "b")), static_cast<uint32_t>(AssetID("a", "b").GetHashCode()));
  Run(R"(
    comparer = AssetIDComparer.Default
    a, b = AssetID.New("ui", "Icon"), AssetID.New("ui", "icon"))");
  EXPECT_TRUE(Eval<bool>(R"(comparer:Equals(a, AssetID.Parse("ui:Icon")) and not comparer:Equals(a, b)
                            and comparer:GetHashCode(a) == a:GetHashCode())"));
}

TEST_F(Identities, AManifestsVersionFoldsItsHashesInOrder) {
  const Ref<AssetBundleManifest> manifest = Create<AssetBundleManifest>();
  // With no bundles the version is the fold's start value, 397, which is 18D in hexadecimal and is
  // printed with a leading zero.
  EXPECT_EQ(AssetBundleManifestExtension::CalculateVersion(*manifest), "018D");
  // Read as four little-endian words, this hash is 1, 2, 4 and 0x80000000, which XOR to
  // 0x80000007. The fold multiplies by 397 and then XORs: 397 * 397 = 0x267A9, and with the hash
  // it becomes 800267AE.
  manifest->Add("a", Hash128::Parse("01000000020000000400000000000080"));
  EXPECT_EQ(AssetBundleManifestExtension::CalculateVersion(*manifest),
            fmt::format("{:X}", (397U * 397U) ^ 0x80000007U));
}

TEST_F(Identities, AnyVersionOfABundleIsNeverAnotherBundleOrAFileElsewhere) {
  const std::string hash(32, 'a');
  // The longer name "ui/main-extra" is listed first, so a search for a bare "ui/main-" prefix
  // would stop at the wrong bundle.
  folder.Write("game/file_list.txt", "AssetBundle/ui/main-extra-" + hash + "\nAssetBundle/ui/main-" + hash + "\n");
  folder.Write("data/AssetCache/ui/main-extra-" + hash, "");
  folder.Write("data/outside", "");
  // Three near misses for "ui/side": one digit short, the right length with a letter that is not
  // hexadecimal, and one digit too long.
  for (const std::string& suffix : {std::string(31, 'c'), std::string(31, 'c') + "g", std::string(33, 'c')})
    folder.Write("data/AssetCache/ui/side-" + suffix, "");
  AssetBundleCache cache;
  const Hash128 wanted = Hash128::Parse(std::string(32, 'b'));
  EXPECT_EQ(cache.GetLocalPath("ui/main", wanted), "");
  // The packaged path comes from the file list alone, as this test writes no such file under
  // game/AssetBundle.
  EXPECT_EQ(cache.GetLocalPathIgnoreHash("ui/main", wanted), folder.Path("game/AssetBundle/ui/main-" + hash));
  const std::string cached = folder.Write("data/AssetCache/ui/main-" + std::string(32, 'c'), "");
  // Neither copy has the wanted hash; the cached one now wins over the packaged one.
  EXPECT_EQ(cache.GetLocalPathIgnoreHash("ui/main", wanted), cached);

  // A name from the server never leads out of the cache, nor does a suffix that is not exactly 32 hexadecimal digits.
  for (const std::string& hostile : {std::string("../outside"), std::string("ui/../../outside"), std::string(".."),
                                     folder.Path("data/outside"), std::string("ui/side")}) {
    EXPECT_EQ(cache.GetLocalPath(hostile), "") << hostile;
    EXPECT_EQ(cache.GetLocalPathIgnoreHash(hostile, wanted), "") << hostile;
    cache.DeleteCache(hostile);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.Path("data/outside")));
  for (const std::string& suffix : {std::string(31, 'c'), std::string(31, 'c') + "g", std::string(33, 'c')})
    EXPECT_TRUE(std::filesystem::exists(folder.Path("data/AssetCache/ui/side-" + suffix))) << suffix;
  // This search is a plain prefix match, unlike the lookups by bundle name above. It takes
  // backslashes as slashes and returns the first listed match, here the "extra" bundle.
  EXPECT_EQ(cache.FindStreamingFileStartWith("AssetBundle\\ui\\main-"), "AssetBundle/ui/main-extra-" + hash);
  EXPECT_EQ(cache.FindStreamingFileStartWith("AssetBundle/ui/other"), "");

  cache.ClearCache();
  // The version is kept to the byte, with its space and line feed, and can be saved right after
  // the cache was cleared.
  cache.SaveVersion(" 7\n");
  EXPECT_EQ(cache.LoadVersion(), " 7\n");
}

TEST_F(Identities, ThePackagesFileListIsSplitAtLineFeedsOnly) {
  const Hash128 hash = Hash128::Parse(std::string(32, 'd'));
  folder.Write("game/file_list.txt", "AssetBundle/ui/main-" + hash.ToString() + "\r\nAssetBundle/ui/side\r\n");
  // The file is on disk under its proper name, so the miss below comes from the carriage return
  // left on the listed name.
  folder.Write("game/AssetBundle/ui/main-" + hash.ToString(), "");
  AssetBundleCache cache;
  EXPECT_EQ(cache.GetLocalPath("ui/main", hash), "");
  EXPECT_FALSE(cache.ExistedInStreaming("AssetBundle/ui/side"));
  EXPECT_TRUE(cache.ExistedInStreaming("AssetBundle\\ui\\side\r"));
}

TEST_F(Identities, TheCacheLoadsTheFileItFindsAndNothingElse) {
  const Hash128 hash = Hash128::Parse(std::string(32, 'd'));
  folder.Write("game/file_list.txt", "AssetBundle/ui/main-" + hash.ToString() + "\n");
  folder.Write("game/AssetBundle/ui/main-" + hash.ToString(), BundleArchive::Pack({{"note.txt", "packaged"}}));
  AssetBundleCache cache;
  // Neither a call without a hash nor one with an unlisted hash falls back to the packaged copy.
  EXPECT_FALSE(cache.LoadFromCacheSync("ui/main"));
  EXPECT_FALSE(cache.LoadFromCache("ui/main", Hash128::Parse(std::string(32, 'e'))));

  const Ref<AssetBundle> packaged = cache.LoadFromCacheSync("ui/main", hash);
  ASSERT_TRUE(packaged);
  EXPECT_EQ(packaged->LoadAsset<TextAsset>("note")->Text(), "packaged");
  packaged->Unload(true);

  folder.Write("data/AssetCache/ui/main-" + std::string(32, 'f'), BundleArchive::Pack({{"note.txt", "cached"}}));
  // The last argument lets the hash be ignored: no copy has the hash of e's, and the cached f's
  // are taken before the packaged d's.
  const std::shared_ptr<BundleRequest> anyVersion =
      cache.LoadFromCache("ui/main", Hash128::Parse(std::string(32, 'e')), true);
  ASSERT_TRUE(anyVersion);
  ASSERT_TRUE(StepUntil([&] { return anyVersion->IsDone(); }));
  EXPECT_EQ(anyVersion->Bundle()->LoadAsset<TextAsset>("note")->Text(), "cached");
}

}  // namespace
}  // namespace Testing
