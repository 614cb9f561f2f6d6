/*
 * Checks the trail of fading copies that CharacterGhost leaves behind a skinned hero, mostly by
 * reading colours from the rendered picture. ShowGhost starts a trail of one kind, and the
 * following frames place its ghosts, each with a baked mesh and a material copy of its own. One
 * trail runs at a time, and CurrentGhostType() is -1 when none does. Finished ghosts are hidden
 * and kept in their kind's list for the next trail, until the renderer is replaced, their root
 * dies or the component is destroyed.
 */
#include "actors/ghosts/CharacterGhost.h"

#include "actors/Register.h"
#include "core/Register.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/PictureTest.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A hero at x = -3 whose body, a green quad of 1 x 1, reaches up to its second bone, and a red ghost material.
class CharacterGhostTest : public PictureTest {
 protected:
  CharacterGhostTest() {
    RegisterCore();
    RegisterActors();
    const Ref<Mesh> mesh = Mesh::New();
    mesh->CopyFrom(*PrimitiveMesh(Primitive::Quad));
    std::vector<BoneWeight> weights;
    // Vertices above the middle follow only the second bone, the others only the hero, so moving
    // the second bone stretches the quad.
    for (const Vector3& vertex : mesh->Vertices()) weights.push_back({{vertex.y > 0 ? 1 : 0}, {1}});
    mesh->SetBoneWeights(weights);
    // The second bind pose cancels the bone's rest height of 0.5, so the resting quad keeps its
    // shape. With the bone at 1.5, the top edge goes from 0.5 to 0.5 - 0.5 + 1.5 = 1.5.
    mesh->SetBindPoses(std::vector{Matrix4x4::Identity, Matrix4x4::Translate({0, -0.5F, 0})});
    hero.GetTransform().SetPosition({-3, 0, 0});
    top.SetLocalPosition({0, 0.5F, 0});
    body.SetSharedMesh(mesh);
    body.SetSharedMaterial(Glowing(Color::Green));
    body.SetBones({&hero.GetTransform(), &top});
    ghostMaterial->SetColor("_Color", Color::Red);
    ghosts.SetMaterial(ghostMaterial);
    SetGlobal("hero", Ref(&hero));
  }

  /// The ghosts' alpha as the screen shows it over black.
  float RedAt(Vector3 place) const { return Seen(place).r; }

  // The order of these members matters: the second bone and the renderer need the hero, and Bind
  // comes last, when the hero already has its renderer.
  GameObject& hero = NewObject("Hero");
  Transform& top = NewObject("Top", &hero.GetTransform()).GetTransform();
  SkinnedMeshRenderer& body = hero.AddComponent<SkinnedMeshRenderer>();
  Ref<Material> ghostMaterial = Material::New(Shader::Find("Halcyra/Ghost"));
  CharacterGhost& ghosts = CharacterGhost::Bind(hero);
};

TEST_F(CharacterGhostTest, AGhostStaysBehindTheDashingHeroInItsBakedPoseAndFades) {
  top.SetLocalPosition({0, 1.5F, 0});  // A raised arm, which the ghost keeps.
  ghosts.ShowGhost(0, 5, 5, 0.2F);
  // Places the first ghost, so it has to come before the hero moves and lowers the arm.
  Step();
  hero.GetTransform().SetPosition({3, 0, 0});
  top.SetLocalPosition({0, 0.5F, 0});
  Step();
  EXPECT_THAT(Seen({3, 0, 0}), IsColor(Color::Green)) << "the hero has moved on";
  EXPECT_GT(RedAt({-3, 1.2F, 0}), 0.9F) << "the ghost keeps the raised arm";
  // The lowered arm ends at 0.5, so only a body in the raised pose could colour this point.
  EXPECT_THAT(Seen({3, 1.2F, 0}), IsColor(Color::Black));

  Step(6, 0.025F);
  // The ghost's age is all the time stepped, two default frames and 6 x 0.025 s, less the frame
  // that placed it. Its alpha falls by 2.5 a second and so reaches 0 after 0.4 s.
  const float faded = 1 - (2 * frameTime + 0.15F - frameTime) * 2.5F;
  EXPECT_NEAR(RedAt({-3, 0, 0}), faded, 0.02F);
  Step(6, 0.05F);
  EXPECT_THAT(Seen({-3, 0, 0}), IsColor(Color::Black)) << "faded out after 0.4 s";
  EXPECT_EQ(ghosts.Ghosts(0).size(), 3U) << "one every 0.2 s, the later ones beside the hero";
  EXPECT_THAT(Seen({3, 1.2F, 0}), IsColor(Color::Black)) << "and it has the lowered arm";
}

TEST_F(CharacterGhostTest, ATrailPlacesCountLessOneGhostsAtItsIntervalThenHidesThemAll) {
  // Frames of 1/16 s, which the clock adds up exactly.
  ghosts.ShowGhost(0, 5, 5, 0.25F);
  std::vector<int> placed;
  for (int frame = 0; frame < 15; ++frame) {
    Step(1, 0.0625F);
    placed.push_back(ghosts.PlacedGhostCount());
  }
  // An interval of 0.25 s is four frames, so ghosts appear in frames 1, 5, 9 and 13.
  EXPECT_EQ(placed, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4}));
  EXPECT_EQ(ghosts.CurrentGhostType(), 0);
  // The 16th frame completes 16 x 0.0625 = 1 s, which is four intervals, and the trail ends there.
  Step(1, 0.0625F);
  EXPECT_EQ(ghosts.CurrentGhostType(), -1) << "ended at 1 s, without a fifth ghost";
  ASSERT_EQ(ghosts.Ghosts(0).size(), 4U);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ghosts.Ghosts(0)[i].ghost->Name(), "ghost" + std::to_string(i));
    // The ghosts are only hidden at the end; they stay in the list for reuse.
    EXPECT_FALSE(ghosts.Ghosts(0)[i].ghost->ActiveSelf());
    EXPECT_FALSE(ghosts.Ghosts(0)[i].ghost->RequireComponent<MeshRenderer>().CastShadows());
  }
  // With a shared material, fading one ghost would fade all of them, and the caller's material
  // too.
  EXPECT_NE(ghosts.Ghosts(0)[0].Material, ghostMaterial) << "each ghost fades its own copy";
}

TEST_F(CharacterGhostTest, ALaterTrailOfTheKindReusesItsGhostsAndStopAndACountOfOneEndAtOnce) {
  ghosts.ShowGhost(1, 3, 3, 0.09F);
  Advance(0.3F, 0.05F);
  // A count of 3 gives two ghosts, and the 0.3 s are enough for this trail to end.
  ASSERT_EQ(ghosts.Ghosts(1).size(), 2U);
  const Ref<GameObject> first = ghosts.Ghosts(1)[0].ghost;
  const Ref<Mesh> pose = ghosts.Ghosts(1)[0].mesh;

  hero.GetTransform().SetPosition({2, 0, 0});
  ghosts.ShowGhost(1, 5, 5, 0.09F);
  Step();
  EXPECT_EQ(ghosts.Ghosts(1)[0].ghost, first);
  // The reused ghost keeps its mesh: it is moved to the hero but not baked again.
  EXPECT_EQ(ghosts.Ghosts(1)[0].mesh, pose);
  EXPECT_GT(RedAt({2, 0, 0}), 0.9F) << "moved to the hero, with the old pose";
  // The running trail is of kind 1, yet Stop(0) ends it, so the argument does not select a kind.
  ghosts.Stop(0);
  Step();
  EXPECT_EQ(ghosts.CurrentGhostType(), -1);
  EXPECT_FALSE(first->ActiveSelf());

  // One less than a count of 1 is none, so the trail ends in its first frame with an empty list.
  ghosts.ShowGhost(2, 1, 1, 0.1F);
  Step();
  EXPECT_EQ(ghosts.CurrentGhostType(), -1);
  EXPECT_TRUE(ghosts.Ghosts(2).empty());
}

TEST_F(CharacterGhostTest, AKindAboveTheMaximumIsRefusedAndTheRunningTrailGoesOn) {
  ghosts.ShowGhost(2, 5, 5, 0.2F);
  Step();
  // The maximum is the highest kind allowed, so 0 to 2 pass and 3 does not. The refusal has to
  // come before the running trail is touched.
  ghosts.ShowGhost(3, 5, 5, 0.2F);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error ghost type, max:2 type:3")));
  EXPECT_EQ(ghosts.CurrentGhostType(), 2);
  EXPECT_TRUE(ghosts.Ghosts(2)[0].ghost->ActiveSelf());
  ghosts.SetMaxGhostTypeNum(3);
  ghosts.ShowGhost(3, 5, 5, 0.2F);
  // The kind changes within the call, before any frame has run.
  EXPECT_EQ(ghosts.CurrentGhostType(), 3);
  EXPECT_FALSE(ghosts.Ghosts(2)[0].ghost->ActiveSelf()) << "a new trail hides the last one's ghosts";
}

TEST_F(CharacterGhostTest, ScriptsBindAGhostTrailToTheirHeroAndSlowItsFade) {
  SetGlobal("ghostMaterial", ghostMaterial);
  // The fixture has already bound the hero, so this Bind must return the existing component and
  // not add a second one.
  Run("local ghost = CharacterGhost.Bind(hero)\n"
      "ghost.Material = ghostMaterial\n"
      "ghost:SetSpeedFactor(0.5)\n"
      "ghost:ShowGhost(0, 3, 3, 1)");
  Step();
  hero.GetTransform().SetPosition({3, 0, 0});
  Advance(0.5F, 0.05F);
  // At factor 0.5 the ghost loses 0.5 of its alpha a second, so after 0.5 s it shows 1 - 0.25 =
  // 0.75.
  EXPECT_NEAR(RedAt({-3, 0, 0}), 1 - 0.5F * 0.5F, 0.02F);
  EXPECT_EQ(hero.GetComponents<CharacterGhost>().size(), 1U);
}

TEST_F(CharacterGhostTest, WithoutMaterialOrMeshNothingIsPlacedUntilOneIsGiven) {
  ghosts.SetMaterial({});
  ghosts.ShowGhost(0, 5, 5, 0.2F);
  Step(3);
  EXPECT_EQ(ghosts.PlacedGhostCount(), 0);
  EXPECT_TRUE(ghosts.Ghosts(0).empty());
  // The trail is still waiting, so the next frame places its first ghost without another
  // ShowGhost.
  ghosts.SetMaterial(ghostMaterial);
  Step();
  EXPECT_EQ(ghosts.PlacedGhostCount(), 1);
  EXPECT_EQ(ghosts.Ghosts(0).size(), 1U);
}

TEST_F(CharacterGhostTest, ARendererGivenBeforeTheStartIsKept) {
  GameObject& holder = NewObject("Holder");
  // Keeps the component from starting until its renderer has been set.
  holder.SetActive(false);
  CharacterGhost& given = holder.AddComponent<CharacterGhost>();
  given.SetSkinnedMeshRenderer(&body);
  // A renderer on the object itself, which the search at the start would find if it ignored the
  // one given.
  holder.AddComponent<SkinnedMeshRenderer>();
  holder.SetActive(true);
  Step();
  EXPECT_EQ(given.GetSkinnedMeshRenderer(), &body);
  EXPECT_EQ(ghosts.GetSkinnedMeshRenderer(), &body) << "the first one found under the object";
}

TEST_F(CharacterGhostTest, GhostsThatDiedWithTheirRootAreReleasedAndMadeAgain) {
  GameObject& trailRoot = NewObject("Trail");
  ghosts.SetRoot(&trailRoot.GetTransform());
  ghosts.ShowGhost(0, 3, 3, 0.09F);
  Advance(0.3F, 0.05F);
  // A copy, so that its references can still be tested after the list has dropped the entry.
  const CharacterGhost::GhostInfo old = ghosts.Ghosts(0)[0];
  EXPECT_EQ(old.ghost->GetTransform().Parent(), &trailRoot.GetTransform());

  // This destroys the ghost objects with their parent, but their meshes and materials are separate
  // and remain for the component to release.
  DestroyImmediate(trailRoot);
  ghosts.ShowGhost(0, 3, 3, 0.09F);
  Step();
  EXPECT_FALSE(old.mesh) << "the lost ghost's mesh is released";
  EXPECT_FALSE(old.Material);
  ASSERT_TRUE(ghosts.Ghosts(0)[0].ghost);
  EXPECT_TRUE(ghosts.Ghosts(0)[0].ghost->ActiveSelf());
  EXPECT_GT(RedAt({-3, 0, 0}), 0.9F);
}

TEST_F(CharacterGhostTest, ReplacingTheMeshEndsTheTrailAndDestructionReleasesEveryGhost) {
  ghosts.ShowGhost(0, 5, 5, 0.1F);
  Advance(0.15F, 0.05F);
  const CharacterGhost::GhostInfo first = ghosts.Ghosts(0)[0];
  // Even the same renderer counts as a replacement: the trail ends and the list is emptied at
  // once, while the objects themselves are checked some frames later.
  ghosts.SetSkinnedMeshRenderer(&body);
  EXPECT_EQ(ghosts.CurrentGhostType(), -1);
  EXPECT_TRUE(ghosts.Ghosts(0).empty());
  Step(3);
  EXPECT_FALSE(first.ghost);
  EXPECT_FALSE(first.mesh);
  EXPECT_FALSE(first.Material);

  ghosts.ShowGhost(0, 5, 5, 0.1F);
  Step();
  const CharacterGhost::GhostInfo second = ghosts.Ghosts(0)[0];
  // Only the component goes and the hero stays, so the ghosts must be released by the component's
  // own destruction.
  DestroyImmediate(ghosts);
  Step();
  EXPECT_FALSE(second.ghost);
  EXPECT_FALSE(second.mesh);
  EXPECT_FALSE(second.Material);
}

}  // namespace
}  // namespace Halcyra
