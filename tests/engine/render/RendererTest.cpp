/*
 * Checks how renderers reach the screen: which material and properties they use, in what order
 * they are drawn, when they are culled and how skinned meshes follow their bones. Many tests place
 * coloured quads, call Step and read single pixels, with colours chosen so that a wrong choice or
 * order gives a different one. A small component records visibility callbacks, and a custom
 * drawable joins the sorted list with a draw of its own. The last tests share a quad skinned to
 * two bones.
 */
#include <algorithm>

#include "RenderTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/LodGroup.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VisibilityGroup.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using RendererTest = RenderTest;

// Keeps the callbacks in order of arrival, so a repeated or missing one shows up.
class Watcher final : public Component {
 public:
  void OnBecameVisible() override { changes.push_back(true); }
  void OnBecameInvisible() override { changes.push_back(false); }

  std::vector<bool> changes;
};

/// Fills the viewport at its turn.
class Curtain final : public Drawable {
 public:
  // Construction alone brings it into the picture; the sorting test does nothing else to show it.
  Curtain() { SetDrawn(true); }

  void AddDraws(DrawList& list) override {
    DrawItem item;
    item.custom = this;
    item.sortingOrder = 5;
    list.Add(item);
  }
  void DrawCustom(const CameraView&, int) override {
    Graphics::Clear(Color::Blue, false);
    // Leaves the scissor changed. The red quad drawn after it in the sorting test shows only if
    // that draw does not inherit this state.
    Graphics::SetScissor(PixelRect{});
  }
};

TEST_F(RendererTest, OwnMaterialsAreCopiedOnceAndBlocksOutrankThem) {
  const Ref<Material> shared = Paint(Color::Red);
  shared->SetName("Brick");
  Quad(shared, {-2, 0, 0});
  MeshRenderer& renderer = Quad(shared, {2, 0, 0});
  const Ref<Material> own = renderer.OwnMaterial();
  EXPECT_EQ(own->Name(), "Brick (Instance)");
  own->SetMainColor(Color::Green);
  // Taking the copy off and putting it back must not make a copy of the copy: OwnMaterials has to
  // recognise it as the renderer's own.
  renderer.SetSharedMaterial(shared);
  renderer.SetSharedMaterial(own);
  EXPECT_THAT(renderer.OwnMaterials(), ElementsAre(own));
  Step();
  EXPECT_THAT(Seen(-2, 0), IsColor(Color::Red));
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Green));

  PropertyBlock block;
  block.SetColor("_Color", Color::Blue);
  renderer.SetProperties(block);
  // The renderer holds its own copy of the block, so this white must not appear.
  block.SetColor("_Color", Color::White);
  Step();
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Blue));
}

TEST_F(RendererTest, AMaterialSwappedJustBeforeRenderingCountsForThatDraw) {
  MeshRenderer& renderer = Quad(Paint(Color::Red));
  renderer.GetGameObject().AddComponent<WillRender>().run = [&] { renderer.SetSharedMaterial(Paint(Color::Green)); };
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Green));
}

TEST_F(RendererTest, TransparentThingsSortByOrderThenQueueThenDistance) {
  // With equal order and queue the farther quad is drawn first and the nearer red one covers it. A
  // later queue then puts green on top, and the lowest possible sorting order sends it back below,
  // whatever its queue.
  MeshRenderer& nearer = Quad(Paint(Color::Red, "Vell/Transparent"));
  MeshRenderer& farther = Quad(Paint(Color::Green, "Vell/Transparent"), {0, 0, 1});
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
  farther.SharedMaterial()->SetRenderQueue(3001);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Green));
  farther.SetSortingOrder(INT32_MIN);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));

  // Its order of 5 comes after both quads, so it covers them until the red one moves beyond it.
  const Curtain curtain;
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Blue));
  nearer.SetSortingOrder(999999);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
}

TEST_F(RendererTest, ALongListSortsByTheSameRules) {
  const CameraView view(camera);
  Curtain curtain;
  DrawList list;
  list.Begin(view);
  for (int i = 0; i < 500; ++i) {
    DrawItem item;
    item.custom = &curtain;
    // Orders of -70000, 0 and 70000 meet 41 depths, which makes 123 combinations for 500 items.
    // Many items therefore tie on both and must keep the order they were added in.
    item.sortingOrder = (i % 3 - 1) * 70000;
    item.bounds.center.z = static_cast<float>(i * 37 % 41) * 1.3F - 20;
    list.Add(item);
  }
  list.Sort();
  ASSERT_EQ(list.Transparent().size(), 500U);
  EXPECT_TRUE(std::ranges::is_sorted(list.Transparent(), {}, [&](const DrawList::Entry& entry) {
    const DrawItem& item = list.Items()[entry.index];
    // The camera looks along +z, so negating z puts the farthest first; the index settles ties.
    return std::tuple(item.sortingOrder, -item.bounds.center.z, entry.index);
  }));
}

TEST_F(RendererTest, BlendedShadersMixWithWhatIsBehind) {
  Quad(Paint(Color::Red), {0, 0, 1}, 8);
  // Over red, half-transparent blue gives (0.5, 0, 0.5) when blended, but (1, 0, 0.5) when added,
  // since the red behind is kept in full.
  Quad(Paint(Color(0, 0, 1, 0.5F), "Vell/Transparent"), {-2, 0, 0});
  Quad(Paint(Color(0, 0, 1, 0.5F), "Vell/Additive"), {2, 0, 0});
  Step();
  EXPECT_THAT(Seen(-2, 0), IsColor(Color(0.5F, 0, 0.5F)));
  EXPECT_THAT(Seen(2, 0), IsColor(Color(1, 0, 0.5F)));

  const Ref<Material> soft = Paint(Color::Green, "Vell/Additive");
  soft->EnableKeyword("ENABLE_SOFT_EDGE");
  // The quad is 1 unit in front of the red wall, so a soft distance of 4 lets 1 / 4 of its green
  // through. The test also turns on the camera's depth texture and the quality setting for this.
  soft->SetFloat("_SoftDistance", 4);
  Quad(soft, {0, 3, 0});
  camera.SetDepthTextureMode(DepthTextureMode::Depth);
  QualitySettings::Current().softParticles = true;
  Step();
  EXPECT_THAT(Seen(0, 3), IsColor(Color(1, 0.25F, 0)));
}

TEST_F(RendererTest, DrawsEachSubMeshWithItsMaterialAndLinesAsLines) {
  MeshRenderer& renderer = Quad({}, {}, 1);
  renderer.SetSharedMaterials({Paint(Color::Red), Paint(Color::Green)});
  // OwnMesh gives this renderer a mesh of its own. Rebuilding the shared primitive instead would
  // change every other quad, which the vertex count at the end guards against.
  const Ref<Mesh> mesh = renderer.RequireComponent<MeshFilter>().OwnMesh();
  mesh->Clear();
  mesh->SetVertices(std::vector<Vector3>{{-3, -3, 0}, {-3, 0, 0}, {0, -3, 0}, {-3, 2.1F, 0}, {3, 2.1F, 0}});
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::vector{0, 1, 2});
  mesh->SetIndices(std::vector{3, 4}, Topology::Lines, 1);
  Step();
  EXPECT_THAT(Seen(-2, -2), IsColor(Color::Red));
  EXPECT_THAT(Seen(0, 2.1F), IsColor(Color::Green));
  // One pixel row below the line: it must not be filled in or thickened.
  EXPECT_THAT(Seen(0, 1.8F), IsColor(Color::Black));
  EXPECT_EQ(PrimitiveMesh(Primitive::Quad)->VertexCount(), 4);
}

TEST_F(RendererTest, ReportsWhenItComesIntoViewAndLeavesIt) {
  MeshRenderer& renderer = Quad(Paint(Color::Red), {9, 0, 0});
  const Watcher& watcher = renderer.GetGameObject().AddComponent<Watcher>();
  EXPECT_EQ(CountDraws(), 0);
  // The quad is 2 wide, so its left edge at 3.9 is just inside the view, which ends at 4. Two
  // frames in view must report only one change.
  renderer.GetTransform().SetPosition({4.9F, 0, 0});
  Step(2);
  EXPECT_TRUE(renderer.IsVisible());

  // The quad lies 10 units deep along the view, so 9.9 hides it and 10.1 does not, although its
  // nearest point is about 10.7 away in a straight line.
  camera.SetLayerCullDistances({9.9F});
  EXPECT_EQ(CountDraws(), 0);
  EXPECT_FALSE(renderer.IsVisible());
  camera.SetLayerCullDistances({10.1F});
  Step();
  // No frame follows, so disabling has to report the last change at once.
  renderer.SetEnabled(false);
  EXPECT_THAT(watcher.changes, ElementsAre(true, false, true, false));
}

TEST_F(RendererTest, ALodGroupShowsOneLevelByItsHeightOnTheScreen) {
  LodGroup& group = NewWith<LodGroup>();
  // The additive shader would show both levels at once as yellow. At 90 degrees the view is twice
  // as high as its distance, so the 8 unit quads fill 8 / 15.8 = 0.506 of it from 7.9, 0.494 from
  // 8.1 and 0.199 from 20.1, below the last level.
  group.SetLevels({{0.5F, {Quad(Paint(Color::Red, "Vell/Additive"), {}, 8)}},
                   {0.2F, {Quad(Paint(Color::Green, "Vell/Additive"), {}, 8)}}});
  group.RecalculateBounds();
  camera.SetOrthographic(false);
  camera.SetFieldOfView(90);
  const auto seenFrom = [&](float distance) {
    camera.GetTransform().SetPosition({0, 0, -distance});
    Step();
    return Seen();
  };
  EXPECT_THAT(seenFrom(7.9F), IsColor(Color::Red));
  EXPECT_THAT(seenFrom(8.1F), IsColor(Color::Green));
  EXPECT_THAT(seenFrom(20.1F), IsColor(Color::Black));
  // From 15 the height is 8 / 30 = 0.267; doubled to 0.533 it passes 0.5 again.
  QualitySettings::Current().lodBias = 2;
  EXPECT_THAT(seenFrom(15), IsColor(Color::Red));
  // Now the first level is barred even though the height would still select it.
  QualitySettings::Current().maximumLodLevel = 1;
  EXPECT_THAT(seenFrom(15), IsColor(Color::Green));
  // Without the group nothing holds either quad back, and red plus green is yellow.
  group.SetEnabled(false);
  EXPECT_THAT(seenFrom(15), IsColor(Color::Yellow));
}

TEST_F(RendererTest, AVisibilityGroupReportsFirstResultsAndThenChanges) {
  const Owned<VisibilityGroup> group = VisibilityGroup::New();
  group->SetTargetCamera(camera);
  // The first sphere reaches in to x = 3.5, the second is outside. The third is in front of the
  // other camera only, which must not count.
  group->SetSpheres(std::vector<BoundingSphere>{{{4.5F, 0, 0}, 1}, {{10, 0, 0}, 1}, {{0, 90, 0}, 1}});
  NewCamera().GetTransform().SetPosition({0, 90, -10});
  std::vector<std::pair<int, bool>> changes;
  int reports = 0;
  group->stateChanged.Add([&](int index, bool visible) { changes.emplace_back(index, visible); });
  group->changesReported.Add([&] { ++reports; });
  Step(2);
  EXPECT_THAT(std::exchange(changes, {}), ElementsAre(Pair(0, true), Pair(1, false), Pair(2, false)));
  camera.GetTransform().SetPosition({10, 0, -10});
  // The view now spans x from 6 to 14. The third sphere stays hidden and is not reported again,
  // and four frames make just two reports.
  Step(2);
  EXPECT_THAT(changes, ElementsAre(Pair(0, false), Pair(1, true)));
  EXPECT_EQ(reports, 2);
}

TEST_F(RendererTest, ALongSkeletonOutOfTreeOrderBakesEachVertexWhereItsBoneHoldsIt) {
  // More bones than the palette fetches in one go, children listed before their parents, one bone missing.
  constexpr int count = 70;
  constexpr int missing = 45;
  SkinnedMeshRenderer& renderer = NewWith<SkinnedMeshRenderer>();
  renderer.GetTransform().SetPosition({0.5F, 0, 0});
  std::vector<Ref<Transform>> bones;
  std::vector<Vector3> vertices;
  std::vector<BoneWeight> weights;
  std::vector<Matrix4x4> bindPoses;
  Transform* parent = nullptr;
  for (int i = 0; i < count; ++i) {
    const auto step = static_cast<float>(i);
    // Each fourth bone starts a new chain, so the skeleton is many short trees rather than one.
    Transform& bone = NewObject("Bone", i % 4 == 0 ? nullptr : parent).GetTransform();
    bone.SetLocalPose({0.1F * step, 1, 0}, Quaternion::Euler({0, 0, 5 * step}), Vector3::One * (1 + 0.01F * step));
    parent = &bone;
    bones.emplace_back(&bone);
    vertices.emplace_back(step, 0.5F, 0);
    weights.push_back({{count - 1 - i}, {1}});
    bindPoses.push_back(Matrix4x4::Translate({-step, 0, 0}));
  }
  // Weights were stored as count - 1 - i, so after the reversal vertex i follows the bone made in
  // round i. Bind poses are not reversed; they go with the index in the list.
  std::ranges::reverse(bones);
  bones[missing] = {};
  const Ref<Mesh> mesh = Mesh::New();
  mesh->SetVertices(vertices);
  mesh->SetBoneWeights(weights);
  mesh->SetBindPoses(bindPoses);
  renderer.SetSharedMesh(mesh);
  renderer.SetBones(bones);

  const auto expectBakedWhereBonesAre = [&] {
    const Ref<Mesh> baked = Mesh::New();
    renderer.BakeMesh(*baked);
    ASSERT_EQ(baked->Vertices().size(), vertices.size());
    for (int i = 0; i < count; ++i) {
      const auto at = static_cast<size_t>(i);
      const auto bone = static_cast<size_t>(weights[at].bones[0]);
      // The renderer is only moved, not turned or scaled, so subtracting its position is enough to
      // get into its space. The vertex of the missing bone, number 69 - 45 = 24, stays as it was.
      const Vector3 expected = bones[bone]
                                   ? bones[bone]->TransformPoint(bindPoses[bone].MultiplyPoint3x4(vertices[at])) -
                                         renderer.GetTransform().Position()
                                   : vertices[at];
      EXPECT_LT((baked->Vertices()[at] - expected).Magnitude(), 1e-4F) << "vertex " << i;
    }
  };
  expectBakedWhereBonesAre();
  // A bone moved between two palettes carries those below it along.
  bones.back()->SetLocalRotation(Quaternion::Euler({0, 40, 0}));
  // These are bones 0 and 1 of the first chain, so the vertices of bones 2 and 3 must move too.
  bones[count - 2]->SetLocalPosition({0, 2, 1});
  expectBakedWhereBonesAre();
}

/// A quad of 1 x 1 whose upper edge follows a second bone.
class SkinTest : public RenderTest {
 protected:
  SkinTest() {
    const Ref<Mesh> mesh = Mesh::New();
    mesh->CopyFrom(*PrimitiveMesh(Primitive::Quad));
    std::vector<BoneWeight> weights;
    for (const Vector3& vertex : mesh->Vertices()) weights.push_back({{vertex.y > 0 ? 1 : 0}, {1}});
    mesh->SetBoneWeights(weights);
    // The second pose puts the upper edge at the origin of `top`. With `top` at y = 3 the quad
    // stretches from -0.5 to 3.
    mesh->SetBindPoses(std::vector{Matrix4x4::Identity, Matrix4x4::Translate({0, -0.5F, 0})});
    top.SetLocalPosition({0, 3, 0});
    renderer.SetSharedMesh(mesh);
    renderer.SetSharedMaterial(Paint(Color::Red));
    // The two empty entries at the end are used by no vertex and must do no harm.
    renderer.SetBones({root, top, {}, {}});
    renderer.SetRootBone(root);
  }

  SkinnedMeshRenderer& renderer = NewWith<SkinnedMeshRenderer>();
  // Must stay above `top`, which takes it as parent while the members are initialised.
  Transform& root = NewObject("Root").GetTransform();
  Transform& top = NewObject("Top", &root).GetTransform();
};

TEST_F(SkinTest, FollowsItsBonesRatherThanItsObject) {
  renderer.GetTransform().SetPosition({100, 0, 0});
  root.SetPosition({2, 0, 0});
  // A scale of -1 reverses the winding of the triangles; the quad must not be culled for it.
  for (const float mirror : {1.0F, -1.0F}) {
    root.SetLocalScale({mirror, 1, 1});
    Step();
    EXPECT_THAT(Seen(2, 2.5F), IsColor(Color::Red));
    EXPECT_THAT(Seen(0, 0), IsColor(Color::Black));
  }
  // Culling, too, has to go by the bones and not by the object.
  root.SetPosition({50, 0, 0});
  EXPECT_EQ(CountDraws(), 0);
}

TEST_F(SkinTest, TheVerticesOfAMissingBoneStayWithTheObject) {
  // The upper edge falls back to y = 0.5 beside the object, which leaves a plain 1 x 1 quad around
  // the origin.
  DestroyImmediate(top.GetGameObject());
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
  EXPECT_THAT(Seen(0, 2.5F), IsColor(Color::Black));
}

TEST_F(SkinTest, ABakedPoseStaysBehindAndCoversTheSamePixels) {
  renderer.GetTransform().SetLocalPose({1, 0, 0}, Quaternion::Euler({0, 0, 30}), Vector3::One * 2);
  Step();
  const Bitmap posed = ScreenPixels();

  MeshRenderer& ghost = Quad(renderer.SharedMaterial(), {}, 1);
  renderer.BakeMesh(*ghost.RequireComponent<MeshFilter>().OwnMesh());
  // The ghost takes over position and rotation but keeps a scale of 1, so the baked vertices must
  // not be divided by the renderer's scale of 2.
  ghost.GetTransform().SetPositionAndRotation(renderer.GetTransform().Position(), renderer.GetTransform().Rotation());
  // Takes the skinned quad out of view, so that the ghost alone makes the second picture.
  root.SetPosition({50, 0, 0});
  Step();
  // Rules out that two black pictures are found equal.
  EXPECT_THAT(Seen(0, 2.5F), IsColor(Color::Red));
  EXPECT_LE(LargestDifference(ScreenPixels(), posed), 1);
}

}  // namespace
}  // namespace Testing
