#include <algorithm>

#include "assets/bundles/AssetBundleManager.h"
#include "engine/bundles/TextAsset.h"
#include "support/assets/AssetTest.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::SizeIs;

class BundleTable : public AssetTest {
 protected:
  static constexpr int bundles = 30;

  BundleTable() {
    Sources files;
    for (int i = 0; i < bundles; ++i) files[Name(i) + "/note.txt"] = "note";
    InstallGame(files);
  }

  static std::string Name(int i) { return fmt::format("b/{}", i); }
  static std::shared_ptr<WaitLoadObject> Load(int i) {
    return AssetManager::LoadObject({Name(i), "note.txt"}, TypeOf<TextAsset>());
  }
  static const AssetBundleManager& Table() { return AssetManager::Bundles(); }
};

TEST_F(BundleTable, LoadsStartFiveAtATimeAndOneMoreForEveryTenWaiting) {
  std::vector<std::shared_ptr<WaitLoadObject>> loads;
  for (int i = 0; i < bundles; ++i) loads.push_back(Load(i));
  EXPECT_EQ(Table().LoadingCount(), 0);
  Step();
  EXPECT_EQ(Table().LoadingCount(), 5 + bundles / 10);
  ASSERT_TRUE(StepUntil([&] { return std::ranges::none_of(loads, &WaitLoadObject::KeepWaiting); }));
  EXPECT_TRUE(std::ranges::all_of(loads, [](const auto& load) { return load->GetObject() != nullptr; }));

  EXPECT_THAT(AssetManager::GetAssetsNamesInBundle(Name(0), false), ElementsAre("note.txt"));
  EXPECT_THAT(AssetManager::GetAssetsNamesInBundle(Name(0), true), ElementsAre(EndsWith("/note.txt")));
}

TEST_F(BundleTable, ASweepUnloadsTwoUnusedBundlesAtMostWhileUnloadingAllUnusedTakesThemAtOnce) {
  constexpr int used = 6;
  for (int i = 0; i < used; ++i) Finish(Load(i));
  for (int i = 0; i < used; ++i) EXPECT_TRUE(AssetManager::UnloadAsseBundle(Name(i)));
  EXPECT_FALSE(AssetManager::UnloadAsseBundle(Name(used))) << "a bundle not in use";
  Advance(0.9F);
  EXPECT_EQ(Table().Count(), used);
  ASSERT_TRUE(StepUntil([&] { return Table().Count() < used; }));
  EXPECT_EQ(Table().Count(), used - 2);
  Step(10);  // Less than the 0.2 s between two sweeps.
  EXPECT_EQ(Table().Count(), used - 2);
  Advance(0.1F);
  EXPECT_EQ(Table().Count(), used - 4);

  Finish(Load(used));
  AssetManager::UnloadAsseBundle(Name(used));
  AssetManager::UnloadAllUnUsedAssetBundle();
  EXPECT_EQ(Table().Count(), 0);
  EXPECT_THAT(AssetBundle::All(), SizeIs(0));
}

}  // namespace
}  // namespace Testing
