/*
 * Checks the joining of separately made skinned parts on one skeleton, and the packing of their
 * textures. SkinnedMeshBinder first collects renderers, then Bind replaces their bones by those of
 * the same name in the skeleton, and only then can the parts be merged into one mesh on a given
 * object. Merging renumbers bone indices to the skeleton's list and moves texture coordinates into
 * an atlas from TextureCombiner. That combiner is one shared instance whose cache goes by texture
 * names, so the names chosen in the tests matter.
 */
#include "actors/skins/SkinnedMeshBinder.h"

#include "actors/Register.h"
#include "actors/skins/TextureCombiner.h"
#include "core/Register.h"
#include "engine/base/Error.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/PictureTest.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A skeleton with a left bone at x = -2 and a right one at x = 2, and parts made apart: each a quad of 2 x 2 around
/// its own copy of one bone, in a texture of its own colour.
class SkinnedMeshBinderTest : public PictureTest {
 protected:
  SkinnedMeshBinderTest() {
    RegisterCore();
    RegisterActors();
    left.SetPosition({-2, 0, 0});
    right.SetPosition({2, 0, 0});
  }

  // The name is what the combiner's cache goes by, so two textures of one name count as the same
  // whatever their colour.
  static Ref<Texture2D> Named(Color color, const std::string& name) {
    Ref<Texture2D> texture = SolidTexture(color);
    texture->SetName(name);
    return texture;
  }

  /// A part of `vertices` vertices (the quad's four first) bound to its own bone named `bone`, standing at `x`.
  SkinnedMeshRenderer& Part(const std::string& bone, float x, const Ref<Texture2D>& texture, int vertices = 4) {
    Transform& own = NewObject(bone).GetTransform();
    own.SetPosition({x + 10, 0, 0});  // The part's own skeleton is elsewhere; binding replaces it.
    const Ref<Mesh> mesh = Mesh::New();
    const Mesh& quad = *PrimitiveMesh(Primitive::Quad);
    // Vertices past the fourth belong to no triangle and draw nothing. They pad the count, and
    // their coordinate of (0.5, 0.5) lands on the centre of whatever atlas place the part gets.
    std::vector<Vector3> points(static_cast<size_t>(vertices), Vector3(x, 0, 0));
    std::vector<Vector2> uvs(points.size(), Vector2(0.5F, 0.5F));
    for (size_t i = 0; i < 4 && i < points.size(); ++i) {
      points[i] = quad.Vertices()[i] * 2 + Vector3(x, 0, 0);
      uvs[i] = quad.Uvs2(0)[i];
    }
    mesh->SetVertices(points);
    mesh->SetUvs(0, uvs);
    mesh->SetTriangles(quad.Triangles());
    mesh->SetBoneWeights(std::vector<BoneWeight>(points.size(), {{0}, {1}}));
    mesh->SetBindPoses(std::vector{Matrix4x4::Translate({-x, 0, 0})});
    SkinnedMeshRenderer& renderer = NewWith<SkinnedMeshRenderer>("Part " + bone);
    renderer.SetSharedMesh(mesh);
    const Ref<Material> material = Material::New(Shader::Find("Vell/Unlit"));
    // With an empty texture the material's main texture is left unset, which gives the tests an
    // untextured part.
    if (texture) material->SetMainTexture(texture);
    renderer.SetSharedMaterial(material);
    renderer.SetBones({&own});
    return renderer;
  }

  Transform& skeleton = NewObject("Root").GetTransform();
  Transform& left = NewObject("Left", &skeleton).GetTransform();
  Transform& right = NewObject("Right", &skeleton).GetTransform();
  SkinnedMeshBinder binder;
};

TEST_F(SkinnedMeshBinderTest, BoundPartsFollowTheSkeletonAndAMissingBoneLeavesAnEmptySlot) {
  SkinnedMeshRenderer& arm = Part("Left", -2, Named(Color::Red, "arm"));
  Transform& extra = NewObject("Tail").GetTransform();
  // This form takes the bone list explicitly, so a bone can be named that the skeleton lacks; the
  // shorter form in the other tests leaves the list to the renderer's own bones.
  binder.AddRenderer(&arm, {arm.Bones()[0], &extra}, {});
  binder.Bind(skeleton);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Can not find the bone: Tail")));
  EXPECT_THAT(arm.Bones(), ElementsAre(Ref<Transform>(&left), Ref<Transform>()));
  EXPECT_EQ(arm.RootBone(), &skeleton);

  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Red));
  left.SetPosition({-2, 3, 0});
  EXPECT_THAT(SeenNext({-2, 3, 0}), IsColor(Color::Red)) << "the part follows the skeleton's bone";
  EXPECT_THAT(Seen({-2, 0, 0}), IsColor(Color::Black));

  // Bones are found by name alone, so a second "Left" anywhere below the root makes the match
  // ambiguous and Bind refuses it.
  NewObject("Left", &right);
  EXPECT_THROW(binder.Bind(skeleton), Error) << "two bones named Left";
}

TEST_F(SkinnedMeshBinderTest, CombinedPartsDrawTheSamePictureInOneCallAndFollowTheSkeleton) {
  binder.AddRenderer(&Part("Left", -2, Named(Color::Red, "red")), {});
  binder.AddRenderer(&Part("Right", 2, Named(Color::Blue, "blue")), {});
  binder.Bind(skeleton);
  EXPECT_EQ(CountDraws(), 2);
  // The picture must be taken before merging, because merging removes the parts that draw it.
  const Bitmap apart = ScreenPixels();

  GameObject& body = NewObject("Body");
  SkinnedMeshRenderer& combined = binder.CombineSkinedMeshes(body);
  // Without padding, filtering blends the neighbour's colour in at the parts' borders.
  combined.SharedMaterial()->MainTexture()->SetFilter(FilterMode::Point);
  EXPECT_EQ(CountDraws(), 1);
  EXPECT_LE(LargestDifference(ScreenPixels(), apart), 2);
  EXPECT_THAT(Seen({-2, 0, 0}), IsColor(Color::Red));
  EXPECT_THAT(Seen({2, 0, 0}), IsColor(Color::Blue));
  EXPECT_EQ(combined.SharedMesh()->Name(), "Combined Skin Mesh");
  EXPECT_EQ(combined.SharedMaterial()->MainTexture()->Name(), "Combined Atlas");
  // The parts' objects are counted only after a frame has passed; the renderer that remains is the
  // merged one on the body.
  Step();
  EXPECT_EQ(FindComponents<SkinnedMeshRenderer>().size(), 1U) << "the parts' objects are gone";

  // Only the right bone moves. The blue quad goes with it and the red one stays, so the merged
  // vertices kept their separate bones.
  right.SetPosition({2, -3, 0});
  EXPECT_THAT(SeenNext({2, -3, 0}), IsColor(Color::Blue));
  EXPECT_THAT(Seen({2, 0, 0}), IsColor(Color::Black));
  EXPECT_THAT(Seen({-2, 0, 0}), IsColor(Color::Red));
}

TEST_F(SkinnedMeshBinderTest, EachPartsCoordinatesMoveIntoItsOwnTexturesPlace) {
  // A part whose root names no bone adds nothing, and one without a texture keeps its coordinates.
  SkinnedMeshRenderer& lost = Part("Left", 0, Named(Color::Green, "green"), 30);
  Transform& lostRoot = NewObject("Nowhere").GetTransform();
  // The differing vertex counts make a shifted range visible. The merged order is a with 100, the
  // untextured part with 60, b with 200 and c with 50; the 30 of the lost part would move
  // everything after the first.
  binder.AddRenderer(&Part("Left", 0, Named(Color::Red, "a"), 100), {});
  binder.AddRenderer(&lost, &lostRoot);
  binder.AddRenderer(&Part("Right", 0, {}, 60), {});
  binder.AddRenderer(&Part("Left", 0, Named(Color::Blue, "b"), 200), {});
  binder.AddRenderer(&Part("Right", 0, Named(Color::White, "c"), 50), {});
  binder.Bind(skeleton);
  warnings.clear();

  GameObject& body = NewObject("Body");
  const Mesh& mesh = *binder.CombineSkinedMeshes(body).SharedMesh();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The bone Nowhere is not existed.")));
  EXPECT_TRUE(lost.GetGameObject().ActiveSelf()) << "the skipped part stays";
  ASSERT_EQ(mesh.VertexCount(), 100 + 60 + 200 + 50);

  const std::vector<Ref<Texture2D>> textures = {Named(Color::Red, "a"), Named(Color::Blue, "b"),
                                                Named(Color::White, "c")};
  // These are new textures with the old names in the old order, so the cache returns the atlas
  // used by the merge along with its places, which the mesh itself does not tell.
  const auto [atlas, rects] = TextureCombiner::Instance().Combine(textures);
  EXPECT_EQ(atlas, body.RequireComponent<SkinnedMeshRenderer>().SharedMaterial()->MainTexture())
      << "the cache gives the same atlas";
  const auto centre = [](const Rect& rect) { return Vector2(rect.x + rect.width / 2, rect.y + rect.height / 2); };
  const std::vector<Vector2> uvs = mesh.Uvs2(0);
  const struct {
    // Each range starts four past its part's first vertex, skipping the quad's corners. The part b
    // starts at 100 + 60 = 160, so its padding runs from 164 to 359, and its centre is x + width /
    // 2, y + height / 2.
    int first, last;
    Vector2 uv;
  } ranges[] = {
      {4, 99, centre(rects[0])}, {104, 159, {0.5F, 0.5F}}, {164, 359, centre(rects[1])}, {364, 409, centre(rects[2])}};
  for (const auto& [first, last, uv] : ranges) {
    EXPECT_EQ(uvs[first], uv) << first;
    EXPECT_EQ(uvs[last], uv) << last;
  }

  // Every bone index counts in the skeleton's list: Root, Left, Right.
  EXPECT_EQ(mesh.BoneWeights()[0].bones[0], 1);
  // Vertex 100 is the first of the untextured part on "Right". Both parts used index 0 in their
  // own meshes, and the merge turned that into 1 and 2.
  EXPECT_EQ(mesh.BoneWeights()[100].bones[0], 2);
  EXPECT_EQ(mesh.BindPoses().size(), 3U);
}

TEST_F(SkinnedMeshBinderTest, ABoneOutsideTheSkeletonWeighsNothingAndUntexturedPartsCannotCombine) {
  SkinnedMeshRenderer& part = Part("Left", -2, {});
  binder.AddRenderer(&part, {});
  GameObject& body = NewObject("Body");
  EXPECT_THROW(binder.CombineSkinedMeshes(body), Error) << "not bound yet";
  binder.Bind(skeleton);
  // Binding worked, but with no texture among the parts there is nothing to make an atlas from.
  // The checks after the frame show that the call fails before it changes the part or the body.
  EXPECT_THROW(binder.CombineSkinedMeshes(body), Error);
  Step();
  EXPECT_TRUE(part.GetGameObject().ActiveSelf()) << "nothing was destroyed";
  EXPECT_EQ(body.GetComponent<SkinnedMeshRenderer>(), nullptr) << "and nothing added";

  SkinnedMeshBinder other;
  // A second binder is used so that the untextured part above is not merged too. The skeleton has
  // no "Stray", so the vertex gets index 0 with weight 0 and is not pulled by the root.
  SkinnedMeshRenderer& stray = Part("Stray", 2, Named(Color::Red, "stray"));
  other.AddRenderer(&stray, {});
  other.Bind(skeleton);
  warnings.clear();
  const Mesh& mesh = *other.CombineSkinedMeshes(body).SharedMesh();
  EXPECT_EQ(mesh.BoneWeights()[0], (BoneWeight{{0, 0, 0, 0}, {0, 0, 0, 0}}));
}

TEST_F(SkinnedMeshBinderTest, PackingTheSameNamesAgainGivesTheCachedAtlasInThisCallsOrderUntilItGoes) {
  TextureCombiner& combiner = TextureCombiner::Instance();
  const Ref<Texture2D> red = Named(Color::Red, "red");
  const Ref<Texture2D> blue = SolidTexture(Color::Blue, 8);
  blue->SetName("blue");
  const auto [atlas, rects] = combiner.Combine(std::vector{red, blue});
  EXPECT_EQ(atlas->Name(), "Combined Atlas");
  EXPECT_FALSE(atlas->IsReadable());
  EXPECT_NE(rects[0], rects[1]);

  // The places follow the order of this call, not that of the call which made the atlas.
  const auto [again, swapped] = combiner.Combine(std::vector{blue, red});
  EXPECT_EQ(again, atlas);
  EXPECT_THAT(swapped, ElementsAre(rects[1], rects[0])) << "matched by name";

  // A green texture named "red" still hits the cache, because contents are not compared.
  const Ref<Texture2D> otherRed = Named(Color::Green, "red");
  EXPECT_EQ(combiner.Combine(std::vector{otherRed, blue}).first, atlas) << "the name is the key";

  // The cache must notice that its atlas is gone. It packs again and replaces the dead entry, so
  // the count stays at 1.
  DestroyImmediate(atlas);
  const auto [remade, remadeRects] = combiner.Combine(std::vector{red, blue});
  EXPECT_TRUE(remade);
  EXPECT_NE(remade, atlas);
  EXPECT_EQ(combiner.CacheCount(), 1);
  EXPECT_THROW(combiner.Combine(std::vector<Ref<Texture2D>>{}), Error);
}

}  // namespace
}  // namespace Halcyra
