/*
 * Checks that a renderer can be given clones of its materials, have them changed, and be put back
 * on the materials it shared before. The fixture shows one white quad, and the tests judge by
 * pixels, by the renderer's own list and by the manager's record count. The manager comes from
 * Instance() rather than being made here, so the exact counts hold only if no record is left over
 * from another test.
 */
#include "scene/materials/MaterialMgr.h"

#include "scene/PictureTest.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

class MaterialMgrTest : public PictureTest {
 protected:
  MaterialMgr& manager = MaterialMgr::Instance();
  Ref<Material> white = Glowing(Color::White);
  Ref<Material> blue = Glowing(Color::Blue);
  Renderer* renderer = &Quad(white);
};

TEST_F(MaterialMgrTest, AScriptTintsACloneAndResumes) {
  // Shares the white material with the fixture's quad, so it would turn red too if the tint
  // reached the shared material instead of a clone.
  Quad(white, {2, 2, 0});
  SetGlobal("renderer", Ref(renderer));
  Run(R"(manager = Halcyra.Singleton_MaterialMgr.Instance
         clone = manager:GetClonedMaterial(renderer)
         clone:SetColor('_EmissionColor', {1, 0, 0, 1})
         assert(manager:GetClonedMaterial(nil) == nil and #manager:GetClonedMaterials(nil) == 0))");
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));
  EXPECT_THAT(Seen({2, 2, 0}), IsColor(Color::White));
  Run("manager:ResumeSharedMaterials(renderer)");
  EXPECT_THAT(SeenNext(), IsColor(Color::White));
  EXPECT_TRUE(Eval<bool>("Qelua.IsNull(clone)"));
}

TEST_F(MaterialMgrTest, BothRecordsAgreeOnTheFirstSlotInEitherOrder) {
  for (const bool singleFirst : {true, false}) {
    renderer->SetSharedMaterials({white, blue});
    // The first pass records the single clone before the list, the second after it; slot 0 must be
    // the same clone both ways.
    if (singleFirst) manager.GetClonedMaterial(renderer);
    const MaterialMgr::MaterialList clones = manager.GetClonedMaterials(renderer);
    EXPECT_EQ(manager.GetClonedMaterial(renderer), clones[0]);
    EXPECT_EQ(manager.GetSharedMaterial(renderer), white);
    EXPECT_THAT(manager.GetSharedMaterials(renderer), ElementsAre(white, blue));

    clones[1]->EnableKeyword("ENABLE_RIM");
    clones[1]->SetRenderQueue(3000);
    // Resets the keyword and queue to those of the recorded blue material, but leaves the clone in
    // use.
    manager.ResumeMaterialsKeywordsAndRenderQueue(renderer);
    EXPECT_FALSE(clones[1]->IsKeywordEnabled("ENABLE_RIM"));
    EXPECT_EQ(clones[1]->RenderQueue(), blue->RenderQueue());

    manager.ResumeSharedMaterials(renderer);
    Step();
    EXPECT_THAT(renderer->SharedMaterials(), ElementsAre(white, blue));
    EXPECT_FALSE(clones[0] || clones[1]);
    EXPECT_EQ(manager.RecordCount(), 0);
  }
}

TEST_F(MaterialMgrTest, ReplacingDestroysClonesButNoGivenOrRecordedMaterial) {
  renderer->SetSharedMaterials({white, white, white});
  const Ref<Material> dropped = manager.GetClonedMaterial(renderer);
  manager.SetSharedMaterials(renderer, {});
  EXPECT_EQ(manager.RecordCount(), 1);
  manager.SetSharedMaterial(renderer, blue);
  EXPECT_THAT(renderer->SharedMaterials(), ElementsAre(blue));

  // A clone set as the shared material counts as given from then on, so it must survive the later
  // resume.
  const Ref<Material> given = manager.GetClonedMaterials(renderer)[0];
  manager.SetSharedMaterial(renderer, given);
  manager.GetClonedMaterial(renderer);
  manager.ResumeSharedMaterials(renderer);
  Step();
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(given && white && blue);
}

TEST_F(MaterialMgrTest, DestroyedRenderersAreForgottenOneAtATime) {
  for (int i = 0; i < 3; ++i) {
    MeshRenderer& doomed = Quad(white);
    manager.GetClonedMaterials(&doomed);
    DestroyImmediate(doomed.GetGameObject());
  }
  // Three renderers are gone, and an Update() drops one record, so the count runs 2, 1, 0.
  for (const int left : {2, 1, 0}) {
    manager.Update();
    EXPECT_EQ(manager.RecordCount(), left);
  }
}

}  // namespace
}  // namespace Halcyra
