/*
 * Drives the scene optimiser, instancing and detail scene loading through small scenes and judges
 * them by pixels, draw counts, component states and logged messages. MakeRoot builds an inactive
 * root, Plant fills its Models child, and Begin switches the root on, so the optimiser starts with
 * its props in place. Plant and Begin use the pointers MakeRoot sets, so it has to run first.
 * Settings then change through static calls or script, and frames are stepped where a result needs
 * them.
 */
#include "scene/optimiser/SceneOptimize.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/SceneManager.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "scene/PictureTest.h"
#include "scene/camera/CameraCullingDistance.h"
#include "scene/instancing/CullingGroupSpawn.h"
#include "scene/instancing/GInstancing.h"
#include "scene/instancing/KyrnGInstancingPreProccess.h"
#include "scene/instancing/SceneOpt.h"
#include "scene/optimiser/SceneOptimizeMgr.h"
#include "scene/reflections/PlanarReflection.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The root groups of a scene, inactive until `Begin`.
class SceneryTest : public PictureTest {
 protected:
  SceneryTest() { SceneManager::SetActiveScene(SceneManager::CreateScene("Town_Main")); }

  // Spawns the root switched off. An empty string leaves it without components, for tests that
  // bring in the instancing themselves.
  void MakeRoot(std::string_view components = R"({"type": "SceneOptimize"})") {
    root = &Spawn(fmt::format(R"({{"active": false, "components": [{}],
        "children": [{{"name": "Models"}}, {{"name": "Animations"}}, {{"name": "Waters"}}]}})",
                              components));
    root->SetName("Main");
    models = root->GetTransform().Find("Models");
  }

  void Begin() const { root->SetActive(true); }

  /// Small quads in rows of five across the view.
  std::vector<MeshRenderer*> Plant(int count, const Ref<Material>& material) const {
    std::vector<MeshRenderer*> planted;
    for (int i = 0; i < count; ++i) {
      // Column is i % 5 and row is i / 5 % 5, both shifted by -2, so prop 7 stands at (0, -1).
      // Places repeat after 25 props.
      const Vector3 place{static_cast<float>(i % 5) - 2, static_cast<float>(i / 5 % 5) - 2, 0};
      planted.push_back(&Shape(Primitive::Quad, material, place, Vector3::One / 2, models));
    }
    return planted;
  }

  GameObject* root = nullptr;
  Transform* models = nullptr;
};

// Neighbouring cases show what moves an object to another class. The 5-unit box goes from class 2
// to 0 when its vertices rise from 1000 to 3000, and the 60-unit box from 7 to 9 when it is put on
// the named layer.
TEST_F(SceneryTest, SizeClassesFollowSizeShapeCostAndLayer) {
  Layers::SetName(12, "ImportantCulling2");
  const struct {
    Vector3 size;
    int vertices;
    bool alphaTested;
    int layer;
    int expected;
  } cases[] = {{{5, 5, 5}, 1000, false, 0, 2},      {{5, 5, 5}, 3000, false, 0, 0},   {{20, 2, 2}, 1000, false, 0, 3},
               {{4, 2, 2}, 1000, true, 0, 1},       {{60, 60, 60}, 5000, true, 0, 7}, {{60, 60, 60}, 5000, true, 12, 9},
               {{150, 150, 150}, 9, false, 12, 10}, {{5, 5, 5}, 0, false, 0, 11}};
  for (const auto& each : cases) {
    const Ref<Mesh> mesh = Create<Mesh>();
    mesh->SetVertices(std::vector<Vector3>(each.vertices));
    mesh->SetBounds({Vector3::Zero, each.size});
    MeshRenderer& renderer = Shape(Primitive::Cube, Glowing(Color::White), {}, Vector3::One);
    renderer.RequireComponent<MeshFilter>().SetSharedMesh(mesh);
    renderer.SharedMaterial()->SetKeyword("ENABLE_ALPHA_TEST", each.alphaTested);
    renderer.GetGameObject().SetLayer(each.layer);
    EXPECT_EQ(static_cast<int>(SizeClassOf(renderer.GetGameObject())), each.expected);
  }
}

// A pass handles 500 props a frame, so after one step prop 499 is off and prop 500 still on. The
// quads stand 10 units away in class 2, the third entry: 20 keeps them, while 20 * 0.25 = 5 hides
// them.
TEST_F(SceneryTest, PropsVanishBeyondTheirClassDistanceASliceAtATime) {
  EXPECT_EQ(SceneOptimizeMgr::GetCullDistanceFactor(), -1);
  MakeRoot();
  const std::vector<MeshRenderer*> props = Plant(600, Glowing(Color::White));
  Begin();
  EXPECT_THAT(infos, Contains("total CullingObj 600"));

  Run("SceneOptimizeMgr.SetCullDistances({0, 0, 20})");
  Step(2);
  EXPECT_THAT(SeenNext(), IsColor(Color::White));
  Run("SceneOptimizeMgr.SetCullDistanceFactor(0.25)");
  Step();
  EXPECT_FALSE(props[499]->IsActiveAndEnabled());
  EXPECT_TRUE(props[500]->IsActiveAndEnabled());
  // Destroyed between the two slices, so the second has to get past a missing prop. Props 512,
  // 537, 562 and 587 stand in the middle of the view, so black there proves that the second slice
  // ran.
  DestroyImmediate(props[550]->GetGameObject());
  EXPECT_THAT(SeenNext(), IsColor(Color::Black));

  Run("SceneOptimizeMgr.SetCullEnable(false, true)");
  EXPECT_TRUE(props[599]->IsActiveAndEnabled());
  EXPECT_THAT(SeenNext(), IsColor(Color::White));
}

// The rows share one table that keeps its values, so their order counts. Layers 40 and -1 lie
// outside its 32 entries, a distance of -1 leaves the props shown, and layer 3 writes an entry for
// another class.
TEST_F(SceneryTest, TheCameraCullingDistanceTableHidesFarPropsOfItsClass) {
  MakeRoot();
  const std::vector<MeshRenderer*> props = Plant(10, Glowing(Color::White));
  const Vector3 prop = props[7]->GetTransform().Position();
  Begin();
  CameraCullingDistance& distances = camera.GetGameObject().AddComponent<CameraCullingDistance>();
  SetGlobal("distances", distances);
  Step(2);
  EXPECT_THAT(SeenNext(prop), IsColor(Color::White));

  // The props stand 10 units before the camera and belong to the third class.
  const struct {
    int layer;
    float distance;
    bool shown;
  } cases[] = {{2, 5, false}, {2, 20, true}, {40, 5, true}, {2, -1, true}, {-1, 5, true}, {3, 5, true}};
  for (const auto& each : cases) {
    Run(fmt::format("distances:SetDistance({}, {})", each.layer, each.distance));
    Step(2);
    EXPECT_THAT(SeenNext(prop), IsColor(each.shown ? Color::White : Color::Black))
        << each.layer << " " << each.distance;
    EXPECT_EQ(props[9]->IsActiveAndEnabled(), each.shown) << each.layer << " " << each.distance;
  }
  EXPECT_EQ(Eval<float>("distances.cullDistances[3]"), 5);
  EXPECT_EQ(Eval<int>("distances.cullDistances.Count"), 32);

  // The optimiser shares the table, so a plain write shows once the next pass comes round.
  Run("distances.cullDistances[2] = 5");
  Step(2);
  EXPECT_THAT(SeenNext(prop), IsColor(Color::Black));
}

// Walks levels 2, 3, 4 and 0 so that the cheap materials are put on, kept across a second cheap
// level and taken off again. Reflections are stricter: at level 2 the good materials show, yet the
// reflection is off.
TEST_F(SceneryTest, MaterialQualityChangesAndRestoresSceneryWaterAndReflections) {
  const Ref<Material> rock = Glowing(Color::Red);
  const Ref<Material> water = Glowing(Color::Blue);
  water->SetName("water");
  Provide("rock", rock);
  Provide("water", water);
  Provide("cheap", Glowing(Color::Green));
  MakeRoot(R"({"type": "SceneOptimize", "materialList": [{"highMaterial": "rock", "lowMaterial": "cheap"}],
               "waterMatList": [{"maxMaterial": "water", "lowMaterial": "cheap"}]})");
  Quad(rock, {-2, 0, 0}, models);
  MeshRenderer& pool = Quad(water, {2, 0, 0}, root->GetTransform().Find("Waters"));
  const auto& reflection = pool.GetGameObject().AddComponent<PlanarReflection>();
  Begin();
  Step();
  const Ref<Material> poolsOwn = pool.SharedMaterial();

  for (const auto& [level, cheap] : {std::pair{2, false}, {3, true}, {4, true}, {0, false}}) {
    SceneOptimizeMgr::SetMaterialQuality(level);
    SceneOptimizeMgr::UpdatePlanarReflectionShow(level);
    EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(cheap ? Color::Green : Color::Red));
    EXPECT_THAT(Seen({2, 0, 0}), IsColor(cheap ? Color::Green : Color::Blue));
    EXPECT_EQ(reflection.Enabled(), level == 0);
  }
  EXPECT_EQ(pool.SharedMaterial(), poolsOwn);
}

// Prop 11 has a mesh named as a level of detail and stays out of the batch. The other 11 props
// become one draw, which saves 10, and the picture must not change.
TEST_F(SceneryTest, BatchingKeepsThePictureAndLeavesLevelsOfDetailAlone) {
  SceneOptimizeMgr::StaticBatch();
  EXPECT_THAT(TakeErrors(), ElementsAre("没有找到SceneOptimize，将引发严重性能问题, Town_Main"));
  MakeRoot();
  const std::vector<MeshRenderer*> props = Plant(12, Glowing(Color::White));
  props[11]->RequireComponent<MeshFilter>().OwnMesh()->SetName("Tree_LOD1");
  Begin();
  const Bitmap separate = NextPicture();
  const int64_t separateDraws = CountDraws();

  SceneOptimizeMgr::StaticBatch();
  EXPECT_EQ(CountDraws(), separateDraws - 10);
  EXPECT_EQ(LargestDifference(ScreenPixels(), separate), 0);
  EXPECT_FALSE(props[11]->IsBatched());

  props[0]->SetLightmapIndex(3);
  // Prop 11 takes index 3 from prop 0, the first level of its group. The group on prop 1 has a
  // single level, which is reported as an abnormal component.
  props[0]->GetGameObject().AddComponent<LodGroup>().SetLevels({{0.5F, {props[0]}}, {0.1F, {props[11]}}});
  props[1]->GetGameObject().AddComponent<LodGroup>().SetLevels({{0.5F, {props[1]}}});
  SceneOptimizeMgr::SyncLODLightMap();
  EXPECT_EQ(props[11]->LightmapIndex(), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("结点上的LOD组件异常")));
}

TEST_F(SceneryTest, InstancedTuftsGiveTheSamePictureInOneDrawAndFollowTheViewAtOnce) {
  RenderSettings::Current().lightmaps = {QuartersTexture()};
  const Ref<Material> grass = Material::New(Shader::Find("Kyrn/KyrnStandardGrass"));
  grass->SetFloat("_WindStrength", 0);
  MakeRoot("");
  int planted = 0;
  for (MeshRenderer* tuft : Plant(25, grass)) {
    tuft->SetLightmapIndex(0);
    // A scale of zero makes a tuft read one point of the lightmap, and neighbours alternate
    // between 0.75 and 0.25. An instance drawn with another's lightmap values would therefore
    // change the picture.
    tuft->SetLightmapScaleOffset({0, 0, planted++ % 2 ? 0.25F : 0.75F, 0.25F});
  }
  Begin();
  const Bitmap separate = NextPicture();
  const int64_t separateDraws = CountDraws();

  root->AddComponent<SceneOpt>();
  EXPECT_EQ(CountDraws(), separateDraws - 24);
  EXPECT_EQ(LargestDifference(ScreenPixels(), separate), 0);

  const GInstancing& group = *root->GetComponentInChildren<GInstancing>();
  camera.GetTransform().SetPosition({6.5F, 0, -10});
  Step();
  EXPECT_EQ(group.InstanceCount(), 5);
  camera.GetTransform().SetPosition({50, 0, -10});
  Step();
  EXPECT_FALSE(group.IsActiveAndEnabled());
  EXPECT_TRUE(group.material->IsKeywordEnabled("_LightmapST_ON"));
  camera.GetTransform().SetPosition({0, 0, -10});
  EXPECT_EQ(LargestDifference(NextPicture(), separate), 0);
  // Four is the first set plus the three camera moves; rebuilding while the view stays the same
  // would give more.
  EXPECT_EQ(root->GetComponentInChildren<CullingGroupSpawn>()->RebuildCount(), 4);
}

// Groups 59 quads of one mesh under three materials, used 19, 20 and 20 times. The 19 are too few,
// and the glowing 20 are refused for their shader, so 20 objects move and 39 stay under Models.
TEST_F(SceneryTest, OnlyFrequentPairsWithAnInstancingShaderAreGroupedOnceForEachLightmap) {
  RenderSettings::Current().lightmaps = {Texture2D::White()};
  MakeRoot("");
  Plant(19, Material::New(Shader::Find("UjoStandard")));
  Plant(20, Glowing(Color::White));
  Plant(20, Material::New(Shader::Find("UjoStandard"))).front()->SetLightmapIndex(0);
  Begin();

  KyrnGInstancingPreProccess grouping(models->GetGameObject());
  grouping.Check(false);
  ASSERT_EQ(grouping.Meshes().size(), 1U);
  const KyrnGInstancingPreProccess::MeshItem& quads = grouping.Meshes().front().second;
  EXPECT_EQ(quads.vertexCount, 4);
  EXPECT_EQ(quads.meshSize, quads.mesh->MemorySize());
  std::vector<int> uses;
  for (const auto& [material, item] : quads.materialDic) uses.push_back(item.refCount);
  EXPECT_THAT(uses, ElementsAre(19, 20, 20));
  const KyrnGInstancingPreProccess::MaterialItem& lit = quads.materialDic.back().second;
  EXPECT_THAT(lit.lightMapDic.Keys(), ElementsAre(0, -1));
  EXPECT_EQ(lit.lightMapDic.front().second.renderObjList.size(), 1U);
  EXPECT_EQ(lit.lightMapDic.back().second.lightMapIndex, -1);
  GameObject& holder = KyrnGInstancingPreProccess::GetGo("GInstancing");
  grouping.MoveTo(holder);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bigRefCount20 notGInstancing shader name isVell/Lit"),
                                        HasSubstr("lightMapIndex == -1")));
  EXPECT_EQ(models->ChildCount(), 39);
  EXPECT_THAT(holder.GetTransform().GetChild(1).Name(), ::testing::EndsWith("_UjoStandard_-1"));

  // 19 quads of 4 vertices make 76, and 20 make 80. At a limit of 77 the count of 2 fits the two
  // materials used 20 times; at 76 the third reaches the limit too, and its 19 quads leave 20
  // children behind.
  grouping.MaxVertexCount = 77;
  grouping.Show(4);
  EXPECT_EQ(infos.back(), "no. is 2");
  grouping.MaxVertexCount = 76;
  grouping.MoveToNotBatch(holder);
  EXPECT_EQ(models->ChildCount(), 20);
}

// Two holders ask for the same detail scene. A second load would make three scenes instead of two,
// and a load that replaced the active scene would have destroyed the first holder.
TEST_F(AssetTest, ADetailSceneIsLoadedOnTopOnce) {
  RegisterScene();
  InstallGame({{"town/Flowers.scene", R"({"objects": [{"name": "Rose"}]})"}});
  const char* details = R"({"components": [{"type": "SceneDetails", "detailScene": "town:Flowers.scene"}]})";
  const Ref<GameObject> first = Spawn(details);
  ASSERT_TRUE(StepUntil([] { return GameObject::Find("Rose") != nullptr; }));
  Spawn(details);
  Step(10);
  EXPECT_TRUE(first);
  EXPECT_EQ(SceneManager::Scenes().size(), 2);
}

}  // namespace
}  // namespace Halcyra
