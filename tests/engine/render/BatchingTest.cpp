/*
 * Checks that merged draws give the same picture as separate ones, by comparing the draw count
 * with pixel colours. Objects come from Row or are submitted for one frame through FrameDraws. The
 * two-texel lightmap makes mistakes in per-object data visible, since a renderer that gets
 * another's place turns the wrong colour. CountDraws also renders a frame, so it uses up pending
 * frame draws and refreshes what Seen reads.
 */
#include "RenderTest.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatching.h"

namespace Testing {
namespace {

/// Full ambient light, and a lightmap that is red on the left and green on the right.
class BatchingTest : public RenderTest {
 protected:
  // The first two numbers scale the lightmap coordinates and the last two shift them. With scale 0
  // a whole quad reads one point: x = 0.25 is the middle of the left texel, 0.75 that of the
  // right.
  static constexpr Vector4 redHalf{0, 0, 0.25F, 0.5F};
  static constexpr Vector4 greenHalf{0, 0, 0.75F, 0.5F};

  BatchingTest() {
    lightmap->SetPixels(std::vector{Color::Red, Color::Green});
    lightmap->Apply();
    RenderSettings::Current().lightmaps = {lightmap};
    RenderSettings::Current().ambientMode = AmbientMode::Flat;
    RenderSettings::Current().ambientLight = Color::White;
  }

  /// Quads at x = -3, -1, 1 and 3.
  std::vector<Ref<GameObject>> Row() {
    std::vector<Ref<GameObject>> row;
    for (const float x : {-3.0F, -1.0F, 1.0F, 3.0F}) row.emplace_back(Quad(material, {x, 0, 0}, 1).GetGameObject());
    return row;
  }

  Ref<Texture2D> lightmap = Texture2D::New(2, 1);
  Ref<Material> material = Paint(Color::White, "Vell/Lit");
  Ref<Mesh> quad = PrimitiveMesh(Primitive::Quad);
};

TEST_F(BatchingTest, AStaticBatchGivesTheSamePictureInOneDrawAndItsObjectsStaySwitchable) {
  const std::vector<Ref<GameObject>> row = Row();
  for (size_t i = 0; i < row.size(); ++i) {
    row[i]->RequireComponent<Renderer>().SetLightmapIndex(0);
    row[i]->RequireComponent<Renderer>().SetLightmapScaleOffset(i % 2 == 0 ? redHalf : greenHalf);
  }
  EXPECT_EQ(CountDraws(), 4);
  EXPECT_THAT(Seen(-3, 0), IsColor(Color::Red));
  EXPECT_THAT(Seen(-1, 0), IsColor(Color::Green));
  const Bitmap separate = ScreenPixels();

  StaticBatching::Combine(row);
  EXPECT_EQ(CountDraws(), 1);
  // Combined vertices may round differently, so one colour level of difference is allowed.
  EXPECT_LE(LargestDifference(ScreenPixels(), separate), 1);

  // Hiding, repainting and moving after the merge must each affect one object and leave no copy at
  // its old place.
  row[1]->SetActive(false);
  row[2]->RequireComponent<Renderer>().SetSharedMaterial(Paint(Color::Blue));
  row[3]->GetTransform().SetPosition({3, 2, 0});
  Step();
  EXPECT_THAT(Seen(-1, 0), IsColor(Color::Black));
  EXPECT_THAT(Seen(1, 0), IsColor(Color::Blue));
  EXPECT_THAT(Seen(3, 0), IsColor(Color::Black));
  EXPECT_THAT(Seen(3, 2), IsColor(Color::Green));
}

TEST_F(BatchingTest, RenderersOfAnInstancingMaterialShareADrawUnlessTheyDiffer) {
  const std::vector<Ref<GameObject>> row = Row();
  material->SetInstancing(true);
  // Only one lightmap exists, so index 7 refers to none and must not split the draw.
  row[0]->RequireComponent<Renderer>().SetLightmapIndex(7);
  EXPECT_EQ(CountDraws(), 1);

  PropertyBlock block;
  block.SetColor("_Color", Color::Red);
  row[1]->RequireComponent<Renderer>().SetProperties(block);
  // A negative scale reverses the winding. Sharing culling state with the others would make this
  // quad vanish as a back face.
  row[2]->GetTransform().SetLocalScale({-1, 1, 1});
  Step();
  EXPECT_THAT(Seen(-1, 0), IsColor(Color::Red));
  for (const float x : {-3.0F, 1.0F, 3.0F}) EXPECT_THAT(Seen(x, 0), IsColor(Color::White));
}

TEST_F(BatchingTest, AFrameDrawShowsOnceAndOnlyToItsCameraAndLayer) {
  Camera& other = NewCamera();
  other.SetEnabled(false);
  camera.SetCullingMask(Layers::Mask(0));
  FrameDraws::DrawMesh(quad, Matrix4x4::Identity, material);
  FrameDraws::DrawMesh(quad, Matrix4x4::Identity, material, 3);
  FrameDraws::DrawMesh(quad, Matrix4x4::Identity, material, 0, other);
  // The second draw is on layer 3, which the camera does not show, and the third belongs to the
  // other camera. Just the first remains, and it is gone in the next frame.
  EXPECT_EQ(CountDraws(), 1);
  EXPECT_THAT(Seen(), IsColor(Color::White));
  EXPECT_EQ(CountDraws(), 0);
}

TEST_F(BatchingTest, ALongInstancedDrawIsSplitWithItsLightmapPlaces) {
  std::vector<Matrix4x4> matrices(600, Matrix4x4::Translate({-2, 0, 0}));
  std::vector<Vector4> places(600, redHalf);
  // Only the last of the 600 instances stands on the right, so the probe there shows whether the
  // end of the list was drawn.
  matrices.back() = Matrix4x4::Translate({2, 0, 0});
  places.back() = greenHalf;
  FrameDraws::DrawMeshInstanced(quad, 0, material, matrices);
  EXPECT_LE(CountDraws(), 3);
  EXPECT_THAT(Seen(2, 0), IsColor(Color::White));

  PropertyBlock block;
  block.SetTexture("_Lightmap", lightmap);
  // The array must be split at the same places as the matrices. If a later part began again at the
  // array's start, the last instance would read red instead of green.
  block.SetVectorArray("_LightmapST", places);
  material->SetKeywordNames({"LIGHTMAP_ON", "_LightmapST_ON"});
  FrameDraws::DrawMeshInstanced(quad, 0, material, matrices, &block);
  Step();
  EXPECT_THAT(Seen(-2, 0), IsColor(Color::Red));
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Green));
}

}  // namespace
}  // namespace Testing
