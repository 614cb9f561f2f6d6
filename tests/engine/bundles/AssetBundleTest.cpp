/*
 * Builds small bundles from lists of file names and contents, loads assets from them by name,
 * class and part, and checks the objects, the logged errors and what remains after unloading. The
 * fixture's constructor registers the asset classes and importers made here, so a bundle may hold
 * them as soon as a test body runs. Failures show as null references or as an error on a request,
 * and TakeErrors hands over the logged messages and empties the log for the next check.
 */
#include <cstdlib>

#include "engine/application/Application.h"
#include "engine/application/Settings.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/Importer.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/object/DataAsset.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Bundles.h"
#include "support/EngineTest.h"

namespace Vell {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LoadBundle;

struct Links : DataAsset {
  static void Describe(TypeBuilder<Links>& type) { type.Field("to", &Links::to); }
  std::vector<Ref<Object>> to;
};

/// Two classes that one kind of file gives: the whole, and a line of it.
struct Poem : Object {};
struct Verse : Object {
  Ref<Poem> poem;
};

// Answers only for the whole file: a name with a part, such as ode#first, gets null here and is
// left to ImportVerse.
Ref<Poem> ImportPoem(Import& import) { return import.Part().empty() ? Create<Poem>() : nullptr; }

// Gives a verse for the whole file, or for a part that is a key in the file's import options. With
// the options {"first": 1}, ode#first gives a verse and ode#last gives null.
Ref<Verse> ImportVerse(Import& import) {
  if (!import.Part().empty() && !import.Options().Find(import.Part())) return nullptr;
  Ref<Verse> verse = Create<Verse>();
  verse->poem = import.LoadMain<Poem>();
  return verse;
}

class AssetBundleTest : public Testing::EngineTest {
 protected:
  AssetBundleTest() {
    RegisterType<Links>();
    RegisterImporter<&ImportPoem>({".poem"});
    // Both importers take the same extension, so the class asked for picks between them. The extra
    // function names the parts of a file for callers that give no name, such as LoadAllAssets.
    RegisterImporter<&ImportVerse>({".poem"}, [](Import&) { return std::vector<std::string>{"first"}; });
  }

  static std::string LinksTo(std::string_view references) {
    // Doubled braces are how fmt writes a single one. The references must bring their own quotes,
    // since they go between the brackets unchanged.
    return fmt::format(R"({{"type": "Links", "to": [{}]}})", references);
  }
};

TEST_F(AssetBundleTest, EveryFormOfANameGivesTheSameObject) {
  const auto bundle =
      LoadBundle({{"ui/main/Text/Hello.v2.txt", "hi"}, {"ui/main/a.scene", "{}"}, {"ui/b.x.import", ""}});
  const Ref<TextAsset> text = bundle->LoadAsset<TextAsset>("ui/main/text/hello.v2.txt");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Bytes(), "hi");
  EXPECT_EQ(text->Name(), "Hello.v2");
  for (const char* name : {"HELLO.V2.TXT", "hello.v2", "text/Hello.v2"})
    EXPECT_EQ(bundle->LoadAsset<Object>(name), text);
  // Near misses: hello lacks .v2, which belongs to the name because only the last extension may be
  // dropped, and the last two start in the middle of a file or folder name, whereas a match must
  // start at a whole path step.
  for (const char* name : {"", "hello", "ello.v2", "xt/hello.v2"})
    EXPECT_FALSE(bundle->LoadAsset<Object>(name)) << name;
  EXPECT_FALSE(bundle->LoadAsset<GameObject>("hello.v2"));
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("ui/main/text/hello.v2.txt"));
}

TEST_F(AssetBundleTest, LoadedAssetsAreToldFromThoseMadeAtRunTime) {
  const auto bundle = LoadBundle({{"note.txt", "hi"}});
  const Ref<TextAsset> loaded = bundle->LoadAsset<TextAsset>("note");
  const Ref<TextAsset> builtIn = Resources::Load<TextAsset>("lua/qelua.lua");
  const Ref<TextAsset> made = Create<TextAsset>(std::string("hi"));
  ASSERT_TRUE(loaded && builtIn);
  EXPECT_TRUE(AssetBundle::IsLoadedAsset(*loaded));
  EXPECT_TRUE(AssetBundle::IsLoadedAsset(*builtIn));
  EXPECT_FALSE(AssetBundle::IsLoadedAsset(*made));
  // Unload(false) leaves the object alive, so it can still be dereferenced below, but it no longer
  // counts as a loaded asset.
  bundle->Unload(false);
  EXPECT_FALSE(AssetBundle::IsLoadedAsset(*loaded));
}

TEST_F(AssetBundleTest, OneFileGivesAssetsByClassAndPart) {
  // The name ode fits both the poem and the prefab, so the class has to decide: Verse leads to the
  // first, Transform to the second.
  const auto bundle = LoadBundle({{"ode.poem", "words"}, {"ode.poem.import", R"({"first": 1})"}, {"ode.prefab", "{}"}});
  const Ref<Verse> first = bundle->LoadAsset<Verse>("ode#first");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "first");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("ode.poem")->Bytes(), "words");
  // Asked for as a plain Object, the file gives its Poem, and the very instance that ImportVerse
  // got from LoadMain, not a second import.
  EXPECT_EQ(bundle->LoadAsset<Object>("ode.poem"), first->poem);
  EXPECT_NE(bundle->LoadAsset<Verse>("ode"), first);
  EXPECT_FALSE(bundle->LoadAsset<Verse>("ode#last"));
  EXPECT_EQ(bundle->LoadAsset<Transform>("ode")->Name(), "ode");
  EXPECT_THAT(bundle->LoadAllAssets(TypeOf<Verse>()), ElementsAre(bundle->LoadAsset<Verse>("ode"), first));
}

TEST_F(AssetBundleTest, ReferencesReachNeighboursOtherBundlesAndResources) {
  folder.Write("game/resources/notes/own.txt", "resource");
  const auto shared = LoadBundle({{"shared/b.txt", "other"}});
  const auto bundle =
      LoadBundle({{"ui/a.txt", "beside"},
                  {"ui/sub/links.asset",
                   LinksTo(R"("../A.txt", "/shared/b.txt", "../../shared/b.txt", "builtin:notes/own.txt")")}});
  const Ref<Links> links = bundle->LoadAsset<Links>("links");
  ASSERT_TRUE(links);
  const Ref<Object> other = shared->LoadAsset<Object>("b");
  EXPECT_THAT(links->to,
              ElementsAre(bundle->LoadAsset<Object>("a"), other, other, Resources::Load<Object>("notes/own")));
}

TEST_F(AssetBundleTest, FaultyAssetsAreLoggedByName) {
  const auto bundle = LoadBundle({{"cut.prefab", R"({"name": "a)"},
                                  {"unknown.prefab", R"({"children": [{"components": [{"type": "Nope"}]}]})"},
                                  {"dangling.asset", LinksTo(R"("/unloaded/b.txt")")},
                                  {"circle.asset", LinksTo(R"("circle.asset")")},
                                  {"untyped.asset", "{}"}});
  // Counted once the bundle is loaded, so an equal count at the end shows that failed loads leave
  // no half-built objects behind.
  const int objects = ObjectCount();
  const std::pair<std::string, std::string> cases[] = {{"cut.prefab", ""},
                                                       {"unknown.prefab", "children[0].components[0]"},
                                                       {"dangling.asset", "/unloaded/b.txt"},
                                                       {"circle.asset", "lead back"},
                                                       {"untyped.asset", "type"}};
  for (const auto& [name, detail] : cases) {
    EXPECT_FALSE(bundle->LoadAsset<Object>(name));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(detail))));
  }
  EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(AssetBundleTest, ADamagedArchiveNeverGivesWrongBytes) {
  const std::string content = "the quick brown fox jumps over the lazy dog, the quick brown fox";
  const std::string sound = BundleArchive::Pack({{"a.txt", content}});
  EXPECT_EQ(AssetBundle::LoadFromFile(folder.Write("sound", sound))->ContentHash(), Md5::Of(sound));
  // Each shorter length must be refused outright. An archive with one changed byte may still open,
  // but its text must then be either missing or exactly the original.
  for (size_t index = 0; index < sound.size(); ++index) {
    EXPECT_FALSE(AssetBundle::LoadFromMemory(sound.substr(0, index))) << index;
    std::string flipped = sound;
    flipped[index] ^= 0x55;
    const auto bundle = AssetBundle::LoadFromMemory(flipped);
    const Ref<TextAsset> text = bundle ? bundle->LoadAsset<TextAsset>("a.txt") : nullptr;
    EXPECT_TRUE(!text || text->Bytes() == content) << index;
  }
  TakeErrors();
  EXPECT_FALSE(AssetBundle::LoadFromFile(folder.Path("missing")));
  EXPECT_FALSE(AssetBundle::LoadFromFile(folder.Write("page", "<html>")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing"), HasSubstr("page")));
}

/// A bundle made by Info-ZIP whose text inflates beyond the bound is refused, and gives no cut text.
TEST_F(AssetBundleTest, AnEntryThatInflatesBeyondItsBoundGivesNoAsset) {
  // 2 << 20 is 2,097,152 bytes. big.txt inflates to 3 MiB and goes over it, while fits.txt has
  // exactly that size, which shows that the bound itself is still allowed.
  Settings::Set("archiveEntryLimit", 2 << 20);
  const std::string made = folder.Path();
  // Needs a shell with head and zip. Runs of zeros compress to very little, so the archive stays
  // small although its entries inflate to megabytes.
  ASSERT_EQ(std::system(fmt::format("cd '{}' && head -c 3M /dev/zero > big.txt && head -c 2M /dev/zero > fits.txt && "
                                    "zip -q bomb.zip big.txt fits.txt",
                                    made)
                            .c_str()),
            0);
  const auto bundle = AssetBundle::LoadFromFile(folder.Path("bomb.zip"));
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->LoadAsset<TextAsset>("big.txt"));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("'big.txt' in the bundle")));
  const Ref<TextAsset> fits = bundle->LoadAsset<TextAsset>("fits.txt");
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->Bytes().size(), 2U << 20);
}

TEST_F(AssetBundleTest, AsynchronousLoadsEndInALaterFrame) {
  for (const bool headless : {true, false}) {
    Application::Info().headless = headless;
    const auto good = AssetBundle::LoadFromFileAsync(folder.Write("good", BundleArchive::Pack({{"a.txt", "a"}})));
    const auto bad = AssetBundle::LoadFromFileAsync(folder.Write("bad", "no archive"));
    EXPECT_FALSE(good->IsDone());
    ASSERT_TRUE(StepUntil([&] { return good->IsDone() && bad->IsDone(); }));
    EXPECT_FALSE(bad->Bundle());
    EXPECT_THAT(TakeErrors(), ElementsAre(bad->Error()));

    const auto found = good->Bundle()->LoadAssetAsync("a", TypeOf<TextAsset>());
    const auto absent = good->Bundle()->LoadAssetAsync("b", TypeOf<TextAsset>());
    ASSERT_TRUE(StepUntil([&] { return absent->IsDone(); }));
    EXPECT_EQ(found->Asset(), good->Bundle()->LoadAsset<Object>("a"));
    EXPECT_NE(absent->Error(), "");

    // This request is still open when its bundle goes away, and after one step it must carry an
    // error rather than wait for ever.
    const auto late = good->Bundle()->LoadAssetAsync("a", TypeOf<TextAsset>());
    good->Bundle()->Unload(true);
    Step();
    EXPECT_THAT(late->Error(), HasSubstr("unloaded"));
  }
}

TEST_F(AssetBundleTest, UnloadingDestroysAssetsOnlyWhenAsked) {
  for (const bool destroy : {true, false}) {
    const auto bundle = LoadBundle({{"a.prefab", "{}"}});
    const Ref<GameObject> original = bundle->LoadAsset<GameObject>("a");
    const Ref<GameObject> copy = Instantiate(original);
    bundle->Unload(destroy);
    EXPECT_FALSE(bundle);
    // The flag decides only the fate of the original: the bundle is gone and the instantiated copy
    // lives on in both passes.
    EXPECT_EQ(!original, destroy);
    EXPECT_TRUE(copy);
    EXPECT_TRUE(AssetBundle::All().empty());
  }
}

TEST_F(AssetBundleTest, AnUnusedOrUnloadedAssetLoadsAgain) {
  // Keeps just the id, so that no reference here holds the bundle. It must outlive
  // UnloadUnusedAssets all the same, as the last line finds it by this id.
  const int32_t bundleId = LoadBundle({{"held.txt", "h"}, {"loose.txt", "l"}}).Id();
  const Ref<TextAsset> held = AssetBundle::All().front()->LoadAsset<TextAsset>("held");
  // The temporary reference ends with this statement, which leaves this asset unused while the
  // other is still held.
  const int32_t looseId = AssetBundle::All().front()->LoadAsset<TextAsset>("loose").Id();
  UnloadUnusedAssets();
  EXPECT_TRUE(held);
  EXPECT_FALSE(FindObject(looseId));

  Resources::UnloadAsset(held);
  EXPECT_FALSE(held);
  EXPECT_EQ(FindObject(bundleId).As<AssetBundle>()->LoadAsset<TextAsset>("held")->Bytes(), "h");
}

TEST_F(AssetBundleTest, ScenesLoadByNameWhileTheirBundleIsLoaded) {
  const auto bundle = LoadBundle({{"maps/Town.scene", R"({"objects": [{"name": "Well", "template": "well.prefab"}]})"},
                                  {"maps/well.prefab", R"({"children": [{"name": "Bucket"}]})"},
                                  {"maps/Broken.scene", "{"}});
  const auto town = SceneManager::LoadSceneAsync("town", LoadSceneMode::Additive);
  const auto broken = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntil([&] { return town->IsDone() && broken->IsDone(); }));
  EXPECT_TRUE(SceneManager::GetSceneByName("Town")->RootObjects().at(0)->GetTransform().Find("Bucket"));
  EXPECT_THAT(broken->Error(), HasSubstr("Broken.scene"));

  bundle->Unload(true);
  EXPECT_FALSE(SceneManager::LoadScene("Town"));
  TakeErrors();
}

TEST_F(AssetBundleTest, AManifestFollowsDependenciesThroughCycles) {
  const Ref<AssetBundleManifest> manifest = Create<AssetBundleManifest>();
  manifest->Add("a", Md5::Of("a"), {"c", "b.hd"});
  manifest->Add("b.hd", Md5::Of("b"), {"d"});
  manifest->Add("c", Md5::Of("c"), {"a", "d"});
  // Goes level by level: a gives c and b.hd, then c gives a and d. The start is left out although
  // c leads back to it, and d, reached again through b.hd, appears once. Depth first would put d
  // before b.hd.
  EXPECT_THAT(manifest->AllDependencies("a"), ElementsAre("c", "b.hd", "d"));
  EXPECT_THAT(manifest->VariantBundles(), ElementsAre("b.hd"));
  EXPECT_FALSE(manifest->BundleHash("d").IsValid());
}

}  // namespace
}  // namespace Vell
