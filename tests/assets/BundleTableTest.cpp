#include <algorithm>
#include <filesystem>

#include "assets/bundles/AssetBundleManager.h"
#include "engine/bundles/TextAsset.h"
#include "support/assets/AssetTest.h"

namespace Testing {
namespace {

/// A chain long enough that work quadratic in its length would take minutes. The sanitizers make each bundle's load
/// many times slower, so there a quarter of it, which such work still takes many seconds over.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int LongChain = 5000;
#else
constexpr int LongChain = 20000;
#endif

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

  /// Lists bundles in the manifest with their direct dependencies, each a cached copy of a packed bundle with a note.
  void List(const std::vector<std::pair<std::string, std::vector<std::string>>>& graph) {
    const Hash128 hash = AssetManager::Manifest()->BundleHash(Name(0));
    const std::filesystem::path packed = folder.Path("game/update/" + Name(0));
    for (const auto& [bundle, dependencies] : graph) {
      AssetManager::Manifest()->Add(bundle, hash, dependencies);
      const std::filesystem::path cached = folder.Path(fmt::format("data/AssetCache/{}-{}", bundle, hash.ToString()));
      std::filesystem::create_directories(cached.parent_path());
      std::filesystem::create_hard_link(packed, cached);
    }
  }
  static int Count(const std::string& bundle) { return Table().GetAssetBundle(bundle)->RefCount(); }
  static std::vector<int> Counts(const std::vector<std::string>& names) {
    std::vector<int> counts;
    for (const std::string& name : names) counts.push_back(Table().IsInUse(name) ? Count(name) : -1);
    return counts;
  }
  /// The bundles of the table, in the order that they were loaded.
  static std::vector<std::string> Loaded(const std::vector<std::string>& names) {
    std::vector<std::string> loaded;
    for (const Ref<AssetBundle>& bundle : AssetBundle::All()) {
      for (const std::string& name : names) {
        const auto item = Table().GetAssetBundle(name);
        if (item && item->bundle == bundle) loaded.push_back(name);
      }
    }
    return loaded;
  }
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

TEST_F(BundleTable, ADiamondHoldsItsSharedBundleOnceForEachBundleAboveIt) {
  List({{"A", {"B", "C"}}, {"B", {"D"}}, {"C", {"D"}}, {"D", {}}});
  Finish(AssetManager::LoadObjectSync({"A", "note.txt"}, TypeOf<TextAsset>()));
  const std::vector<std::string> all{"A", "B", "C", "D"};
  EXPECT_THAT(Loaded(all), ElementsAre("A", "B", "D", "C"));
  EXPECT_THAT(Counts(all), ElementsAre(1, 1, 1, 3));

  // Asked for again, only the bundle itself takes a reference.
  Finish(Load(0));
  Finish(AssetManager::LoadObject({"B", "note.txt"}, TypeOf<TextAsset>()));
  EXPECT_THAT(Counts(all), ElementsAre(1, 2, 1, 3));
  AssetManager::UnloadAsseBundle("B");

  // Each bundle goes a second after the last bundle above it, two a sweep at most.
  AssetManager::UnloadAsseBundle("A");
  Advance(1.25F);
  EXPECT_THAT(Counts(all), ElementsAre(-1, 0, 0, 2));
  Advance(1.25F);
  EXPECT_THAT(Counts(all), ElementsAre(-1, -1, -1, 0));
  Advance(1.25F);
  EXPECT_THAT(Counts(all), ElementsAre(-1, -1, -1, -1));
  EXPECT_TRUE(Table().IsInUse(Name(0)));
}

TEST_F(BundleTable, ABundleReleasedBeyondItsRequestsGivesUpTheReferencesOfTheBundlesAboveIt) {
  List({{"A", {"B"}}, {"B", {"C"}}, {"C", {}}});
  Finish(AssetManager::LoadObject({"A", "note.txt"}, TypeOf<TextAsset>()));
  const std::vector<std::string> all{"A", "B", "C"};
  EXPECT_THAT(Counts(all), ElementsAre(1, 1, 2));

  // A script that never asked for C releases it: the first release leaves it loaded, the second unloads it.
  AssetManager::UnloadAsseBundle("C");
  Advance(2);
  EXPECT_THAT(Counts(all), ElementsAre(1, 1, 1));
  AssetManager::UnloadAsseBundle("C");
  AssetManager::UnloadAsseBundle("C");
  EXPECT_THAT(Counts(all), ElementsAre(1, 1, 0));
  Advance(0.9F);
  EXPECT_TRUE(Table().IsInUse("C"));
  Advance(0.3F);
  EXPECT_THAT(Counts(all), ElementsAre(1, 1, -1));

  // B released beyond its requests too, then A: the count of B does not fall below 0 when A gives its reference back.
  List({{"D", {"E"}}, {"E", {"F"}}, {"F", {}}});
  Finish(AssetManager::LoadObject({"D", "note.txt"}, TypeOf<TextAsset>()));
  AssetManager::UnloadAsseBundle("E");
  AssetManager::UnloadAsseBundle("D");
  AssetManager::UnloadAllUnUsedAssetBundle();
  EXPECT_THAT(Counts({"D", "E", "F"}), ElementsAre(-1, -1, -1));
}

TEST_F(BundleTable, ACycleKeepsItselfLoadedUntilTheTableIsEmptied) {
  List({{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}});
  Finish(AssetManager::LoadObject({"A", "note.txt"}, TypeOf<TextAsset>()));
  const std::vector<std::string> all{"A", "B", "C"};
  EXPECT_THAT(Counts(all), ElementsAre(3, 2, 2));
  AssetManager::UnloadAsseBundle("A");
  Advance(3);
  AssetManager::UnloadAllUnUsedAssetBundle();
  EXPECT_THAT(Counts(all), ElementsAre(2, 2, 2));
  Finish(AssetManager::Dispose());
  EXPECT_EQ(Table().Count(), 0);
  EXPECT_THAT(AssetBundle::All(), SizeIs(0));
}

TEST_F(BundleTable, ALongChainOfBundlesLoadsInOrderAndUnloadsWhole) {
  constexpr int length = LongChain;
  std::vector<std::pair<std::string, std::vector<std::string>>> graph;
  std::vector<std::string> names;
  for (int i = 0; i < length; ++i) {
    names.push_back(fmt::format("chain/{}", i));
    graph.emplace_back(names.back(), std::vector<std::string>());
    if (i > 0) graph[i - 1].second.push_back(names.back());
  }
  List(graph);

  const auto load = AssetManager::LoadObject({names[0], "note.txt"}, TypeOf<TextAsset>());
  EXPECT_EQ(Table().Count(), length);
  Finish(load);
  ASSERT_NE(load->GetObject(), nullptr);
  EXPECT_EQ(Table().LoadingCount(), 0);
  std::vector<std::string> loaded;
  for (const Ref<AssetBundle>& bundle : AssetBundle::All()) loaded.push_back(bundle->AssetNames().at(0));
  EXPECT_THAT(loaded, SizeIs(length));
  // Each bundle is held by every one above it.
  EXPECT_THAT(Counts({names[0], names[1], names[2], names[length - 1]}), ElementsAre(1, 1, 2, length - 1));

  // The first goes a second after its release, and takes the next one's last reference with it.
  AssetManager::UnloadAsseBundle(names[0]);
  Advance(1.25F);
  EXPECT_THAT(Counts({names[0], names[1], names[2]}), ElementsAre(-1, 0, 1));
  EXPECT_EQ(Table().Count(), length - 1);
  AssetManager::UnloadAllUnUsedAssetBundle();
  EXPECT_EQ(Table().Count(), 0);
  EXPECT_THAT(AssetBundle::All(), SizeIs(0));
}

TEST_F(BundleTable, AChainLoadedAtOnceFromTheDeviceComesWhole) {
  constexpr int length = LongChain;
  std::vector<std::pair<std::string, std::vector<std::string>>> graph;
  for (int i = 0; i < length; ++i) graph.push_back({fmt::format("chain/{}", i), {fmt::format("chain/{}", i + 1)}});
  graph.back().second.clear();
  List(graph);
  EXPECT_THAT(AssetManager::GetAssetsNamesInBundle("chain/0", false), ElementsAre("note.txt"));
  EXPECT_EQ(Table().Count(), length);
  EXPECT_THAT(AssetBundle::All(), SizeIs(length));
  EXPECT_EQ(Count("chain/1"), 1);
  EXPECT_EQ(Count(fmt::format("chain/{}", length - 1)), length - 1);
}

}  // namespace
}  // namespace Testing
