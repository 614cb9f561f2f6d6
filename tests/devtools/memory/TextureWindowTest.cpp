/*
 * Checks the memory inspector: its size estimates, its lists and totals, the reports it writes and
 * the window itself. TextureWindow keeps its state in one record behind Data(), where the tests
 * set flags and read results. CollectAll(true) fills the lists that SaveList, CompareList, Save
 * and the expanded window work from, so it has to come before them, while DoUpdate counts at most
 * one kind a call. Window tests place a small behaviour that calls OnGUI, press buttons by their
 * labels and step frames before reading the labels again.
 */
#include "devtools/memory/TextureWindow.h"

#include <filesystem>
#include <regex>

#include "devtools/DevtoolsFixture.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/memory/pss.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/gui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "platform/Register.h"
#include "platform/android/AssetManagerBridge.h"
#include "platform/host/JavaBridge.h"
#include "support/Bundles.h"
#include "support/Pixels.h"

using namespace Halcyra;
using namespace Vell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Tag = TextureWindow::Tag;

// Sixty-four bits wide so that products stay exact: 3000 * 1048576 is 3145728000, beyond the range
// of a 32-bit int.
constexpr int64_t Megabyte = 1048576;

class TextureWindowTest : public Testing::DevtoolsTest {
 protected:
  // Registers the platform before starting it; the memory query tested below goes through its Java
  // classes.
  TextureWindowTest() {
    RegisterPlatform();
    StartPlatform();
  }

  // Returns a reference to the inspector's own state, so a flag set through it takes effect in the
  // next pass.
  static TextureWindow::Fields& Data() { return TextureWindow::Data(); }

  /// Draws the inspector in every GUI pass, as the game's root does while its window flag is on.
  struct WindowHost final : Behaviour {
    void OnGUI() override {
      if (shown) TextureWindow::OnGUI();
    }
    // Switching this off stops the drawing while the object lives on, as when the game's root
    // drops its window flag.
    bool shown = true;
  };

  /// The start-up scene's base canvas with its "Root", as the content lays it.
  static void AddBaseView() {
    // A "GameRoot" that is already in the scene is used again, so there is no second object of
    // that name for Find to confuse it with.
    GameObject& root = GameObject::Find("GameRoot") ? *GameObject::Find("GameRoot") : NewObject("GameRoot");
    GameObject& view = NewObject("BaseView", &root.GetTransform());
    view.AddComponent<UI::Canvas>();
    GameObject& inner = NewObject("Root", &view.GetTransform());
    auto& rect = inner.AddComponent<UI::RectTransform>();
    // Anchors at opposite corners with no extra size stretch "Root" over the whole canvas,
    // whatever the screen measures.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
  }

  static std::string ReadData(const std::string& name) {
    return Files::Read(std::filesystem::path(Application::PersistentDataPath()) / name);
  }
};

TEST_F(TextureWindowTest, TextureAndMeshEstimatesFollowTheirFormats) {
  // Formats that cannot be made are checked through their factor, with the figures a texture of them gives.
  EXPECT_EQ(TextureWindow::GetTextureFactor(TextureFormat::ETC2_RGBA8), 0.25);
  // 256 * 256 * 4 is 262144 bytes, so the expected 29491 corresponds to a factor of 0.1125: the
  // product is 29491.2 and the fraction is dropped.
  EXPECT_EQ(Math::ToInt<int64_t>(256 * 256 * 4 * TextureWindow::GetTextureFactor(TextureFormat::ASTC_6x6)), 29491);
  // A factor is a share of four bytes a pixel: 0.5 gives the 2 bytes of RGB565 and 0.75 the 3
  // bytes of RGB24.
  const std::pair<TextureFormat, double> factors[] = {{TextureFormat::RGB565, 0.5},
                                                      {TextureFormat::RGB24, 0.75},
                                                      {TextureFormat::DXT1, 0.125},
                                                      {TextureFormat::ETC_RGB4, 1},
                                                      {TextureFormat::ETC_RGB4Repacked, 0.125},
                                                      {TextureFormat::ASTC_8x8, 0.0625},
                                                      {TextureFormat::ASTC_4x4, 1},
                                                      {TextureFormat::RGBA32, 1}};
  for (const auto& [format, factor] : factors)
    EXPECT_EQ(TextureWindow::GetTextureFactor(format), factor) << NameOf(format);

  // A quarter-byte format with mip maps: its base size and a third of it.
  const Ref<Texture2D> mipped = Texture2D::New(1024, 1024, TextureFormat::Alpha8, true);
  // 1024 * 1024 * 4 * 0.25 is 1048576, and the mip maps add 349525, the third in whole bytes.
  EXPECT_EQ(TextureWindow::GetTextureMemory(mipped.Get()), 1048576 + 1048576 / 3);
  EXPECT_EQ(TextureWindow::GetTexture2DMemory(nullptr), 0);
  // An object that is not a texture weighs nothing here instead of failing, and so does a null
  // pointer.
  EXPECT_EQ(TextureWindow::GetTextureMemory(Mesh::New().Get()), 0);

  const Ref<RenderTexture> target = RenderTexture::New(1920, 1080, 24, RenderTextureFormat::ARGB32);
  // Eight bytes a pixel: four for the ARGB32 colour and four for the 24-bit depth buffer. The
  // int64_t operand makes the whole product 64 bits wide.
  EXPECT_EQ(TextureWindow::GetRenderTextureMemory(target.Get()), int64_t{1920} * 1080 * 8);
  const Ref<RenderTexture> smoothed = RenderTexture::New(
      {.width = 1920, .height = 1080, .depthBits = 24, .format = RenderTextureFormat::ARGB32, .samples = 4});
  // Multisampling multiplies colour and depth alike, so four samples give four times the figure
  // above.
  EXPECT_EQ(TextureWindow::GetRenderTextureMemory(smoothed.Get()), int64_t{1920} * 1080 * 8 * 4);
  const Ref<RenderTexture> depth = RenderTexture::New(64, 64, 16, RenderTextureFormat::Depth);
  EXPECT_EQ(TextureWindow::GetRenderTextureMemory(depth.Get()), 64 * 64 * 2) << "a depth format has no colour";
  const Ref<RenderTexture> cube = RenderTexture::New(
      {.width = 16, .height = 16, .format = RenderTextureFormat::DefaultHDR, .mipmaps = true, .cube = true});
  // Eight bytes a pixel over six faces make 12288, and the mip maps add a third, 4096. No depth
  // was asked for, so none is counted.
  EXPECT_EQ(TextureWindow::GetRenderTextureMemory(cube.Get()), 16 * 16 * 8 * 6 + 16 * 16 * 8 * 6 / 3);

  const Ref<Mesh> text = Mesh::New();
  text->SetVertices(std::vector<Vector3>(300));
  // An unhalved estimate takes 120 bytes a vertex: 300 vertices give 36000, and half of that is
  // 18000.
  EXPECT_EQ(TextureWindow::GetMeshMemory(text.Get()), 18000) << "16-bit indices count half";
  text->SetBoneWeights(std::vector<BoneWeight>(300));
  // The bone weights join the sum before it is halved: (36000 + 47988) / 2 = 41994.
  EXPECT_EQ(TextureWindow::GetMeshMemory(text.Get()), (36000 + 47988) / 2);
  // Twenty million vertices overflow a 32-bit product.
  EXPECT_EQ(TextureWindow::GetMeshMemory(20'000'000, false, true), int64_t{2'400'000'000});
  EXPECT_EQ(TextureWindow::GetMeshMemory(nullptr), 0);
}

TEST_F(TextureWindowTest, BytesAreFormattedInTheirUnit) {
  // The unit is chosen before rounding, so 1048575 stays in kilobytes and prints as 1024.0KB.
  // Negative numbers lie below 1024 and stay in bytes, which is how a failed memory query appears
  // in the figures.
  const std::pair<double, const char*> cases[] = {{0, "0B"},          {1023, "1023B"},         {1536, "1.5KB"},
                                                  {3145728, "3.0MB"}, {-1048576, "-1048576B"}, {1048575, "1024.0KB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(TextureWindow::FormatBytes(bytes), text) << bytes;
}

TEST_F(TextureWindowTest, ARealTextureAddsItsBytesAndGoesWhenUnloaded) {
  // Textures may exist before the test makes its own, so the first collection gives the counts
  // that the later ones are measured against.
  TextureWindow::CollectAll(true);
  const int count = Data().curTexureTotalCount;
  const int64_t bytes = Data().curTotalTextureBytes;

  // Without another format given, the texture takes four bytes a pixel: 512 * 512 * 4 = 1048576,
  // shown as 1.0MB.
  Ref<Texture2D> probe = Texture2D::New(512, 512);
  probe->SetName("probe");
  TextureWindow::CollectAll(true);
  EXPECT_EQ(Data().curTexureTotalCount, count + 1);
  EXPECT_EQ(Data().curTotalTextureBytes - bytes, 1048576);
  EXPECT_EQ(Data().totalTextureBytes, Data().curTotalTextureBytes);
  const TextureWindow::MemoryItem& largest = Data().textureList.front();
  EXPECT_EQ(largest.name, "probe") << "the list runs from the largest";
  EXPECT_EQ(largest.instanceID, probe->InstanceId());
  EXPECT_EQ(largest.size, "1.0MB");
  EXPECT_EQ(largest.log, "512*512 RGBA32");

  // The texture is destroyed, the reference dropped and a frame stepped before counting again, so
  // that nothing keeps it in the collection.
  DestroyImmediate(probe);
  probe = nullptr;
  Step();
  TextureWindow::CollectAll(true);
  EXPECT_EQ(Data().curTexureTotalCount, count);
  EXPECT_EQ(Data().curTotalTextureBytes, bytes);
  EXPECT_THAT(TextureWindow::GetInfo(), HasSubstr(Format("TextureCount:{0}, ", count)));
}

TEST_F(TextureWindowTest, SmallNamelessMeshesAreLeftOutAndGameObjectsAreListedWithoutSize) {
  const Ref<Mesh> text = Mesh::New();
  // Both meshes bear the same name, so the vertex count alone decides which one is listed.
  text->SetName("GeneratedText");
  text->SetVertices(std::vector<Vector3>(300));
  const Ref<Mesh> big = Mesh::New();
  big->SetName("GeneratedText");
  big->SetVertices(std::vector<Vector3>(1000));
  NewObject("Lantern");
  TextureWindow::CollectAll(true);
  std::vector<std::string> meshes;
  for (const auto& item : Data().meshList) meshes.push_back(item.name + " " + item.log);
  EXPECT_THAT(meshes, testing::Contains("GeneratedText vertex:1000"));
  EXPECT_THAT(meshes, Not(testing::Contains("GeneratedText vertex:300")));
  // The count equals the length of the list, so a mesh that is left out is not counted either.
  EXPECT_EQ(Data().curMeshTotalCount, std::ssize(Data().meshList));

  const auto lantern = std::ranges::find(Data().gameobjList, std::string("Lantern"), &TextureWindow::MemoryItem::name);
  ASSERT_NE(lantern, Data().gameobjList.end());
  // The inspector writes exactly this text where it has no size to give; the bytes stay 0, so game
  // objects add nothing to a total.
  EXPECT_EQ(lantern->size, "unkonw");
  EXPECT_EQ(lantern->bytes, 0);
  EXPECT_EQ(Data().totalGameobjCount, Data().curGameobjTotalCount);
}

TEST_F(TextureWindowTest, TheCycleCountsAKindAFrameAndARefreshInTheMiddleLeavesItWhole) {
  Application::Info().developmentBuild = true;  // Measured sizes: shaders weigh something.
  const Ref<Texture2D> probe = Texture2D::New(512, 512);
  const Ref<Shader> shader = Shader::Find("UI/Default");
  ASSERT_TRUE(shader);
  // With a shader that weighed nothing, the comparisons of shader bytes further down would prove
  // nothing.
  ASSERT_GT(shader->MemorySize(), 0);

  TextureWindow::DoUpdate();  // Textures, then meshes: the cycle is under way.
  TextureWindow::DoUpdate();
  EXPECT_GE(Data().curTotalTextureBytes, 1048576);
  // The index names the kind that the next call will count: 0 was textures, 1 was meshes, and 2
  // comes next.
  EXPECT_EQ(Data().curUpdateIndex, 2);

  // A refresh counts all kinds at once but must not move the index, or the running cycle would
  // skip or repeat a kind.
  TextureWindow::CollectAll(false);
  const int64_t shaders = Data().curTotalShaderBytes;
  EXPECT_GT(shaders, 0);
  // A refresh includes the shaders in the overall total. The cycle does not, as the matching check
  // after the loop shows.
  EXPECT_EQ(Data().curTotalBytes, Data().curTotalTextureBytes + Data().curTotalMeshBytes + shaders);
  EXPECT_TRUE(Data().textureList.empty()) << "only a recording collection fills the lists";
  EXPECT_EQ(Data().curUpdateIndex, 2);

  // Starts at 2 because two kinds have been counted already; after the last kind the index returns
  // to 0.
  for (int step = 2; step < TextureWindow::TagCount; ++step) TextureWindow::DoUpdate();
  EXPECT_EQ(Data().curTotalShaderBytes, shaders) << "the cycle's later kinds still count after a refresh";
  EXPECT_EQ(Data().curTotalBytes, Data().curTotalTextureBytes + Data().curTotalMeshBytes);
  EXPECT_EQ(Data().curUpdateIndex, 0);

  // It rests a second of real time.
  const int meshes = Data().curMeshTotalCount;
  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetName("rock");
  // During the rest these two calls do nothing, so the index stays at 0 and the new mesh goes
  // unseen.
  TextureWindow::DoUpdate();
  TextureWindow::DoUpdate();
  EXPECT_EQ(Data().curUpdateIndex, 0);
  Advance(1.1F);
  TextureWindow::DoUpdate();
  // The first call after the rest counts textures, so it takes this second one to reach the
  // meshes.
  TextureWindow::DoUpdate();
  EXPECT_EQ(Data().curMeshTotalCount, meshes + 1);
}

TEST_F(TextureWindowTest, OutsideADevelopmentBuildOnlyTexturesAndMeshesWeighAnything) {
  const Ref<Material> material = Testing::FlatMaterial();
  const Ref<AssetBundle> bundle = Testing::LoadBundle({{"a.txt", "text"}});
  TextureWindow::CollectAll(true);
  // Shaders, materials and bundles are still counted outside a development build; only their bytes
  // are zero.
  EXPECT_GT(Data().curShaderTotalCount, 0);
  EXPECT_GT(Data().curMatTotalCount, 0);
  EXPECT_EQ(Data().curBundleTotalCount, 1);
  EXPECT_EQ(Data().curTotalShaderBytes, 0);
  EXPECT_EQ(Data().curTotalMatBytes, 0);
  EXPECT_EQ(Data().curTotalBundleBytes, 0);

  Application::Info().developmentBuild = true;
  TextureWindow::CollectAll(true);
  EXPECT_EQ(Data().curTotalBundleBytes, bundle->MemorySize());
  Data().useProfiler = false;
  TextureWindow::CollectAll(true);
  // The measured sizes need both the development build and this switch; turning it off brings the
  // zeros back.
  EXPECT_EQ(Data().curTotalBundleBytes, 0);
}

TEST_F(TextureWindowTest, PssComesFromTheJavaSideInWholeMegabytes) {
  // The desktop's activity manager reads this process's /proc entry.
  const int measured = pss::GetUsedPssMemory();
  EXPECT_GT(measured, 0);
  // A proportional share of memory should not exceed what is resident. The 64 megabytes allow for
  // memory that changes between the two readings.
  EXPECT_LT(int64_t{measured} * Megabyte, Application::ResidentMemory() + 64 * Megabyte);

  // A device that reports 3000 MB.
  const auto info = std::make_shared<JavaObject>("android.os.Debug$MemoryInfo");
  // The Java side reports kilobytes. 3000 * 1024 + 1023 divided by 1024 in whole numbers is 3000,
  // so the remainder must not round the result up.
  info->Define("getTotalPss", [](const JavaArgs&) { return ToJava(int32_t{3000 * 1024 + 1023}); });
  {
    auto manager = std::make_shared<JavaObject>("manager");
    manager->Define("getProcessMemoryInfo", [info](const JavaArgs& args) {
      // The query has to pass an array holding just this process's id; the reply is likewise an
      // array, with one element.
      EXPECT_EQ(*args.Get<JavaInts>(0), std::vector<int32_t>{getpid()});
      return ToJava(std::make_shared<std::vector<std::shared_ptr<JavaObject>>>(1, info));
    });
    // These objects imitate the chain of calls from the activity to the memory figures. The
    // lambdas capture the next object by value, so the chain does not depend on the locals of this
    // block.
    auto application = std::make_shared<JavaObject>("application");
    application->Define("getSystemService", [manager](const JavaArgs&) { return JavaValue(manager); });
    auto activity = std::make_shared<JavaObject>("activity");
    activity->Define("getApplication", [application](const JavaArgs&) { return JavaValue(application); });
    JavaClass::Find(AssetManagerBridge::PlayerClassName)->SetField("currentActivity", activity);
  }
  TextureWindow::CollectAll(false);
  EXPECT_EQ(Data().curPssBytes, int64_t{3000} * Megabyte);

  // No activity: the query fails and the figures carry on.
  JavaClass::Find(AssetManagerBridge::PlayerClassName)->SetField("currentActivity", std::shared_ptr<JavaObject>());
  // A missing activity and a missing class both give -1, so callers have a number to work with and
  // no exception to handle.
  EXPECT_EQ(pss::GetUsedPssMemory(), -1);
  JavaClass::Unregister(AssetManagerBridge::PlayerClassName);
  EXPECT_EQ(pss::GetUsedPssMemory(), -1);
  TextureWindow::CollectAll(false);
  // The -1 is turned into bytes like any other reading, hence minus one megabyte, which the info
  // line prints in plain bytes.
  EXPECT_EQ(Data().curPssBytes, -Megabyte);
  EXPECT_THAT(TextureWindow::GetInfo(),
              testing::EndsWith(Format("GameObjectCount:{0}Pss:-1048576B", Data().curGameobjTotalCount)));
  EXPECT_EQ(TextureWindow::GetGraphicMemoryInfo(false), TextureWindow::GetInfo());
}

TEST_F(TextureWindowTest, ThePssLabelAsksOnceASecond) {
  auto& label = NewWith<pss>("Pss");
  // After the first frame the label still shows its starting value of -1; the query follows once a
  // second has gone by.
  Step();
  EXPECT_THAT(Gui::Labels(), testing::Contains("pss is -1"));
  Advance(1.2F);
  EXPECT_GT(label.Memory(), 0);
  EXPECT_THAT(Gui::Labels(), testing::Contains(Format("pss is {0}", label.Memory())));

  // A scene that carries the label with its figures.
  const auto* authored = Template(R"({"components": [{"type": "pss", "memory": 12}]})").GetComponent<pss>();
  ASSERT_NE(authored, nullptr);
  EXPECT_EQ(authored->Memory(), 12);
  // The scene gives only "memory", so the time counted towards the next query starts at zero.
  EXPECT_EQ(authored->DeltaTime(), 0);
}

TEST_F(TextureWindowTest, RefreshRecordLoadRefreshCompareListsTheNewTexture) {
  const Ref<Texture2D> old = Texture2D::New(64, 64);
  old->SetName("old");
  Ref<AssetBundle> bundle = Testing::LoadBundle({{"a.txt", "text"}});
  bundle->SetName("ui");
  TextureWindow::CollectAll(true);
  // The baseline is taken from the lists, so a recording collection has to come first.
  TextureWindow::SaveList();

  const Ref<Texture2D> probe = Texture2D::New(512, 512);
  probe->SetName("probe");
  // The bundle comes back as a new object under its old name. It counts as unchanged, so bundles
  // are matched by name, whereas textures are matched by id.
  bundle->Unload(true);
  bundle = Testing::LoadBundle({{"a.txt", "text"}});
  bundle->SetName("ui");
  // This has the old texture's name but another id, so it is reported as added with 8 * 8 * 4 =
  // 256 bytes, and the former one as removed with 64 * 64 * 4 = 16384.
  const Ref<Texture2D> reloaded = Texture2D::New(8, 8);
  reloaded->SetName("old");
  DestroyImmediate(old);
  Step();
  TextureWindow::CollectAll(true);
  TextureWindow::CompareList();

  const std::string report = ReadData("TextureCompare.txt");
  const std::string added = report.substr(report.find("TextureAddList\n"), report.find("\nTextureReduceList"));
  EXPECT_THAT(added, HasSubstr(Format("\t[{0}]Name:probe,Bytes:1.0MB\n", probe->InstanceId())));
  EXPECT_THAT(added, HasSubstr(Format("]Name:old,Bytes:256B\n")));
  const std::string removed = report.substr(report.find("\nTextureReduceList\n"), report.find("---Mesh---"));
  EXPECT_THAT(removed, HasSubstr("]Name:old,Bytes:16.0KB\n")) << "a reloaded texture is under both headings";
  EXPECT_THAT(report, HasSubstr("\n\n------------------------AssetBundle----------------------------\n"
                                "AssetBundleAddList\n\nAssetBundleReduceList\n\n\n"))
      << "a bundle loaded again is neither added nor removed";
  // Two textures came and one went, so the count differs by 1.
  EXPECT_THAT(report, HasSubstr("DiffCount:1 DiffBytes:"));
  EXPECT_THAT(report,
              HasSubstr("\n\n------------------------GameObject----------------------------\nGameobjAddList\n"));
  EXPECT_THAT(report, Not(HasSubstr("Lua TraceBack"))) << "without the scripts nothing is held";
  EXPECT_THAT(report, Not(HasSubstr("AssetBundleLeak")));
}

TEST_F(TextureWindowTest, CompareWithoutABaselineWritesNothing) {
  // A collection alone is no baseline; SaveList has not run here, so the comparison has nothing to
  // work against.
  TextureWindow::CollectAll(true);
  TextureWindow::CompareList();
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(Application::PersistentDataPath()) / "TextureCompare.txt"));
}

TEST_F(TextureWindowTest, ReferenceLinesNameTheHeldTextureAndItsPackedSprites) {
  const Ref<Texture2D> sheet = Texture2D::New(64, 64);
  sheet->SetName("sheet");
  // The first two sprites cover a quarter of the sheet each and count as packed. The third covers
  // all of it and does not, so it appears in none of the expected lines.
  const Ref<Sprite> held = Sprite::New(sheet, {0, 0, 32, 32});
  held->SetName("sword");
  const Ref<Sprite> loose = Sprite::New(sheet, {32, 0, 32, 32});
  loose->SetName("shield");
  const Ref<Sprite> whole = Sprite::New(sheet, {0, 0, 64, 64});
  EXPECT_TRUE(held->IsPacked());
  EXPECT_FALSE(whole->IsPacked());

  TextureWindow::MemoryItem item("sheet", "16.0KB", 16384, "");
  item.SetInstanceID(sheet->InstanceId());
  // The sheet and one sprite are held. The expected lines still name the other packed sprite,
  // because sprites are listed through their texture and not through this set.
  const std::unordered_set<int32_t> resources{sheet->InstanceId(), held->InstanceId()};
  const std::vector<std::string> lines = TextureWindow::FindTextureReferences({item}, resources, {});
  const int id = sheet->InstanceId();
  EXPECT_THAT(lines, ElementsAre(Format("[{0}] [Texture]sheet \nNot Find Lua TraceBack\n\n", id),
                                 Format("[{0}] [Texture]sheet => [Sprite]sword \nNot Find Lua TraceBack\n\n", id),
                                 Format("[{0}] [Texture]sheet => [Sprite]shield \nNot Find Lua TraceBack\n\n", id)));
  // With nothing held, the texture's own line falls away and the two for its packed sprites
  // remain.
  EXPECT_TRUE(TextureWindow::FindTextureReferences({item}, {}, {}).size() == 2) << "sprites are listed unheld";

  // Ids that no live object has, the sheet's above all.
  const int prefabId = id + 100;
  const int spawnedId = id + 101;
  TextureWindow::MemoryItem prefab("hero", "unkonw", 0, "");
  prefab.SetInstanceID(prefabId);
  TextureWindow::MemoryItem spawned("hero(Clone)", "unkonw", 0, "");
  spawned.SetInstanceID(spawnedId);
  // The set that holds an id decides its heading: the first gives a prefab and the second an
  // instance. The sheet's id is in neither, so it gets no line.
  EXPECT_THAT(TextureWindow::FindGameObjectReferences({prefab, spawned, item}, {prefabId}, {spawnedId}),
              ElementsAre(Format("[{0}] [Prefab]hero \nNot Find Lua TraceBack\n\n", prefabId),
                          Format("[{0}] [GameObject(Instance)]hero(Clone) \nNot Find Lua TraceBack\n\n", spawnedId)));
  // Both sets start with an entry so that the emptying can be seen; with empty sets the check
  // would pass even if nothing were done.
  std::unordered_set<int32_t> resourceSet{1};
  std::unordered_set<int32_t> instanceSet{2};
  TextureWindow::GetLuaResourceMap(resourceSet, instanceSet);
  EXPECT_TRUE(resourceSet.empty() && instanceSet.empty()) << "without the game's root nothing is held";
}

TEST_F(TextureWindowTest, SaveWritesTimedSnapshotsIntoTheirFolder) {
  const Ref<Texture2D> probe = Texture2D::New(512, 512);
  probe->SetName("probe");
  TextureWindow::CollectAll(true);
  TextureWindow::Save(Data().textureList, "Texture");
  TextureWindow::Save(Data().meshList, "Mesh");
  TextureWindow::SaveAssetBundleLeak();

  std::vector<std::string> names;
  const auto folder = std::filesystem::path(Application::PersistentDataPath()) / "TextureSnapShot";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory is read in no particular order. Sorting puts "Mesh" before "Texture", which the
  // indexes below rely on.
  std::ranges::sort(names);
  ASSERT_EQ(names.size(), 2u) << "no leak file without the scripts' report";
  // The file name carries the time of saving, so only its pattern can be compared.
  EXPECT_TRUE(std::regex_match(names[1], std::regex(R"(Texture_\d\d_\d\d_\d\d\.txt)"))) << names[1];
  EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(Mesh_\d\d_\d\d_\d\d\.txt)"))) << names[0];
  const std::string text = Files::Read(folder / names[1]);
  EXPECT_THAT(text, testing::StartsWith("游戏运行时间："));
  EXPECT_THAT(text, HasSubstr(TextureWindow::GetInfo() + "\n\n"));
  EXPECT_THAT(text, HasSubstr(Format("\t[{0}]Name:probe,Bytes:1.0MB\n", probe->InstanceId())));
}

TEST_F(TextureWindowTest, TheWindowShowsItsFiguresAndItsButtonsWork) {
  NewWith<WindowHost>("Inspector");
  Step(2);
  // The folded window shows the totals, still at zero since nothing has been collected, and keeps
  // its buttons other than the unfolding one hidden.
  EXPECT_THAT(Gui::Labels(), testing::IsSupersetOf({"展开", "实时Texture数量:0", "实时AB内存:0B"}));
  EXPECT_THAT(Gui::Labels(), Not(testing::Contains("刷新")));
  EXPECT_THAT(Gui::Labels(), Not(testing::Contains("useProfilerTrue"))) << "only in a development build";

  Application::Info().developmentBuild = true;
  const Ref<Texture2D> probe = Texture2D::New(512, 512);
  probe->SetName("probe");
  ASSERT_TRUE(Gui::Press("展开"));
  // Frames have to pass after each press, so that the window handles it and is drawn again before
  // the next labels are looked for.
  Step(2);
  ASSERT_TRUE(Gui::Press("刷新"));
  Step(2);
  EXPECT_THAT(Gui::Labels(), testing::IsSupersetOf({"useProfilerTrue", "保存", "probe 内存:1.0MB 512*512 RGBA32"}));
  ASSERT_TRUE(Gui::Press("useProfilerTrue"));
  Step(2);
  EXPECT_FALSE(Data().useProfiler);
  ASSERT_TRUE(Gui::Press("Bundle"));
  Step(2);
  EXPECT_EQ(Data().curTag, Tag::Bundle);
  // The save button depends on the list of the chosen kind: it was there for textures and is gone
  // for the empty list of bundles.
  EXPECT_THAT(Gui::Labels(), Not(testing::Contains("保存"))) << "no bundle is loaded";

  const Ref<AssetBundle> bundle = Testing::LoadBundle({{"a.txt", "text"}});
  bundle->SetName("ui");
  ASSERT_TRUE(Gui::Press("刷新"));
  Step(2);
  // The size is zero even in a development build, because the profiler was switched off above.
  EXPECT_THAT(Gui::Labels(), testing::Contains("ui 显存:0B ")) << "bundles are labelled 显存";
  ASSERT_TRUE(Gui::Press("记录"));
  Step(2);
  EXPECT_FALSE(Data().savedTextureList.empty());
  ASSERT_TRUE(Gui::Press("对比"));
  Step(2);
  // Nothing changed between recording and comparing, so both headings are written with no entries
  // below them.
  EXPECT_THAT(ReadData("TextureCompare.txt"), HasSubstr("TextureAddList\n\nTextureReduceList\n\n"));
}

TEST_F(TextureWindowTest, AFileThatCannotBeWrittenIsLoggedAndTheRestOfThePassGoesOn) {
  /// Counts the passes that get past the inspector, as the game's own GUI after it does.
  struct CountingHost final : Behaviour {
    void OnGUI() override {
      // One counter goes up before the inspector and one after it. An exception that escaped from
      // OnGUI would leave the second behind, and the rest of the game's GUI would be lost for that
      // pass.
      ++passes;
      TextureWindow::OnGUI();
      ++completed;
    }
    int passes = 0;
    int completed = 0;
  };
  const Ref<Texture2D> probe = Texture2D::New(64, 64);
  TextureWindow::CollectAll(true);
  // Without a baseline the comparison would not try to write at all, and there would be no error
  // to find.
  TextureWindow::SaveList();
  Data().showDetails = true;
  // Files where the snapshot folder and the report should go.
  Files::Write(std::filesystem::path(Application::PersistentDataPath()) / "TextureSnapShot", "in the way");
  // A plain file blocks the creation of the snapshot folder, and a folder of the report's name
  // blocks the opening of the report as a file.
  std::filesystem::create_directories(std::filesystem::path(Application::PersistentDataPath()) / "TextureCompare.txt");
  auto& host = NewWith<CountingHost>("Inspector");
  Step(2);

  const std::pair<const char*, const char*> buttons[] = {{"保存", "TextureSnapShot"}, {"对比", "TextureCompare.txt"}};
  for (const auto& [button, file] : buttons) {
    ASSERT_TRUE(Gui::Press(button)) << button;
    Step(2);
    // One press gives one error that names the path; taking it leaves the store empty for the next
    // button.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file))) << button;
    EXPECT_EQ(host.completed, host.passes) << button;
  }
}

TEST_F(TextureWindowTest, TheListShowsItsLargest501Rows) {
  std::vector<Ref<Texture2D>> textures;
  for (int index = 0; index < 600; ++index) {
    // The height grows with the index, so every texture has a different size and t599 is the
    // largest.
    textures.push_back(Texture2D::New(1, index + 1, TextureFormat::R8));
    textures.back()->SetName(Format("t{0}", index));
  }
  TextureWindow::CollectAll(true);
  Data().showDetails = true;
  NewWith<WindowHost>("Inspector");
  Step(2);
  const std::vector<std::string> labels = Gui::Labels();
  const auto rows = std::ranges::count_if(labels, [](const std::string& label) { return label.starts_with("t"); });
  // The rows run from t599 down to t99, and 599 - 99 + 1 = 501.
  EXPECT_EQ(rows, 501);
  EXPECT_THAT(labels, testing::Contains(testing::StartsWith("t599 内存:")));
  EXPECT_THAT(labels, testing::Contains(testing::StartsWith("t99 内存:")));
  EXPECT_THAT(labels, Not(testing::Contains(testing::StartsWith("t98 内存:"))));
}

TEST_F(TextureWindowTest, TheBlockerCoversTheWindowAndCatchesTouchesOnlyWhileItIsDrawn) {
  // The base view has to be in the scene before the first pass, because the blocker is made inside
  // a copy of it.
  AddBaseView();
  auto& host = NewWith<WindowHost>("Inspector");
  Step(2);
  UI::RectTransform* block = TextureWindow::Block();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->SizeDelta(), Vector2(100, 50));
  // The pivot is the top left corner, so when the size changes the blocker grows to the right and
  // downwards, as the window does.
  EXPECT_EQ(block->Pivot(), Vector2(0, 1));
  const GameObject& copy = block->GetTransform().Root().GetGameObject();
  EXPECT_NE(&copy, GameObject::Find("GameRoot")) << "a copy of the base view, kept across scene loads";
  // 32767 is the largest signed 16-bit number, which puts the copy in front of canvases with a
  // lower order.
  EXPECT_EQ(copy.GetComponent<UI::Canvas>()->SortingOrder(), 32767);
  const auto* graphic = block->GetGameObject().GetComponent<UI::Graphic>();
  ASSERT_NE(graphic, nullptr);
  // Raycasts measure y from the bottom, so this point lies 10 pixels in from the left and from the
  // top, within the folded 100 by 50.
  const Vector2 corner(10, static_cast<float>(height) - 10);
  EXPECT_TRUE(graphic->Raycast(corner, nullptr));

  ASSERT_TRUE(Gui::Press("展开"));
  Step(2);
  EXPECT_EQ(block->SizeDelta(), Vector2(width, height));
  EXPECT_TRUE(graphic->Raycast({640, 360}, nullptr));

  // The inspector gets no call that tells it the window has gone; the blocker has to stop catching
  // touches merely because no pass draws it.
  host.shown = false;
  Step(2);
  EXPECT_EQ(block->SizeDelta(), Vector2(width, height)) << "it keeps its size";
  EXPECT_FALSE(graphic->Raycast({640, 360}, nullptr)) << "but no longer swallows touches";
  host.shown = true;
  Step();
  EXPECT_TRUE(graphic->Raycast({640, 360}, nullptr));
  EXPECT_EQ(TextureWindow::Block(), block) << "made once";
}

TEST_F(TextureWindowTest, WithTheDeveloperGUIOpenItLiesBelowTheConsolesButton) {
  // Both start at the top left corner: the console's button is drawn over whatever lies there.
  struct BothHost final : Behaviour {
    // The inspector is drawn first and the console after it, so where the two overlap the
    // console's button would cover the inspector's.
    void OnGUI() override {
      TextureWindow::OnGUI();
      RuntimeGUIMgr::Instance().OnGUI();
    }
  };
  Manager().ForceOpenGUI();
  Manager().Init();
  NewWith<BothHost>("Inspector");
  Step(3);
  const Rect icon = Manager().GetDebugGUI().IconRect();
  const std::optional<Vector2> button = Gui::Locate("展开");
  ASSERT_TRUE(button);
  // Turned over to GUI coordinates, which run down from the top, so that the point can be compared
  // with the icon's rectangle.
  const Vector2 onGui(button->x, static_cast<float>(height) - button->y);
  EXPECT_FALSE(icon.Contains(onGui)) << "the console's button covers the inspector's";
  EXPECT_GE(onGui.y, icon.YMax());
  ASSERT_TRUE(Gui::Press("展开"));
  Step(2);
  // The position alone does not prove that the button can be used; this shows that the press got
  // through to the inspector.
  EXPECT_TRUE(Data().showDetails) << "a press on it reaches it";
}

TEST_F(TextureWindowTest, TheExpandedWindowIsLegibleAndFitsTheScreen) {
  Application::Info().developmentBuild = true;
  const Ref<Texture2D> probe = Texture2D::New(512, 512);
  probe->SetName("英雄立绘");
  const Ref<Mesh> rock = Mesh::New();
  rock->SetName("rock");
  // With 5000 vertices the mesh has a size worth showing, so the mesh figures are not zero in the
  // picture.
  rock->SetVertices(std::vector<Vector3>(5000));
  TextureWindow::CollectAll(true);
  Data().showDetails = true;
  NewWith<WindowHost>("Inspector");
  Step(3);
  const Bitmap shot = Testing::ScreenPixels();
  Testing::SavePicture(shot, "memory-inspector");
  for (const char* label : {"展开", "刷新", "对比", "保存", "Material", "实时Texture显存:1.0MB"}) {
    // Labels are looked up by their text, so one that was not drawn fails the assertion, and the
    // bounds catch one that was drawn beyond an edge.
    const std::optional<Vector2> at = Gui::Locate(label);
    ASSERT_TRUE(at) << label;
    EXPECT_GT(at->x, 0) << label;
    EXPECT_LT(at->x, width) << label;
    EXPECT_GT(at->y, 0) << label;
  }
  // Text is drawn: the box is not one flat colour.
  EXPECT_GT(Testing::CountPixels(shot, Testing::IsColor(Color(0.92F, 0.93F, 0.95F), 40)), 500);

  Data().showDetails = false;
  Step(2);
  Testing::SavePicture(Testing::ScreenPixels(), "memory-inspector-folded");
  // Folding hides the details but leaves the totals in view.
  EXPECT_THAT(Gui::Labels(), testing::Contains("实时AB内存:0B"));
}

}  // namespace
