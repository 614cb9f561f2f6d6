/*
 * Checks footprints and blob shadows by drawing a grey floor from above and comparing colours at
 * chosen points, and by asking the footprint and shadow managers about the meshes behind the
 * picture. The fixture lays the floor, points the camera down and switches realtime shadows off;
 * its helpers make a material, a footprint or a shadow of known size. Both managers look their
 * mesh up by material, so tests that need a separate mesh create a separate material. Changes to
 * the scene show after a frame has run.
 */
#include "actors/Register.h"
#include "actors/shadows/Footprint.h"
#include "actors/shadows/SimpleShadow.h"
#include "core/Register.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/QualitySettings.h"
#include "scene/PictureTest.h"

namespace Halcyra {
namespace {

using namespace Testing;

// A fresh footprint is expected to halve this to 0.25 and a blob shadow to bring it to 0.5 * 0.4 =
// 0.2, so the expected colours move with it.
constexpr float ground = 0.5F;

/// A grey floor whose top lies at y = 0, seen from above: world x runs right and z up the screen.
class GroundDecalsTest : public PictureTest {
 protected:
  GroundDecalsTest() {
    RegisterCore();
    RegisterActors();
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    // The floor reaches from -4 to 4 in x and z. Points at x = -2 and 2 lie on it, while x = 20
    // has no ground.
    MeshRenderer& floor = Shape(Primitive::Cube, Glowing({ground, ground, ground}), {0, -0.1F, 0}, {8, 0.2F, 8});
    floor.GetGameObject().AddComponent<BoxCollider>();
    // Blob shadows leave their mesh while this is Hard, so the picture tests depend on None.
    QualitySettings::Current().shadows = ShadowQuality::None;
  }

  static Ref<Material> Decal(const char* shader) {
    const Ref<Material> material = Material::New(Shader::Find(shader));
    // The name ends up in the name of the footprint ring's object, which a test below compares.
    material->SetName(shader);
    return material;
  }

  static Ref<Footprint> Print(const Ref<Material>& material) {
    Ref<Footprint> print = DataAsset::CreateInstance<Footprint>();
    print->material = material;
    print->size = {2, 2};
    // With these two times a print is part faded after 0.75 s and gone after 1.25 s.
    print->duration = 1;
    print->fadeout = 0.5F;
    return print;
  }

  SimpleShadow& NewShadow(Vector3 position, const Ref<Material>& material) {
    SimpleShadow& shadow = NewWith<SimpleShadow>("Actor");
    shadow.GetTransform().SetPosition(position);
    shadow.SetShadowSize({2, 2});
    shadow.SetShadowMaterial(material);
    return shadow;
  }
};

TEST_F(GroundDecalsTest, AFootprintStampedFromLuaDarkensTheGroundUntilItExpires) {
  const Ref<Material> material = Decal("Halcyra/Footprint");
  SetGlobal("print", Print(material));
  Run(R"(FootprintManager.Instance:AddFootprint(Vell.Vector3.New(-2, 0, 0), Vell.Vector3.New(0, 0, 1),
                                              Vell.Vector3.New(1, 0, 0), print))");
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color(0.25F, 0.25F, 0.25F), 3));
  // The print is 2 wide around x = -2, so the floor at x = 2 must keep its colour.
  EXPECT_THAT(Seen({2, 0, 0}), IsColor(Color(ground, ground, ground)));
  Advance(0.75F);
  const float fading = Seen({-2, 0, 0}).r;
  // The bounds sit just inside the fresh 0.25 and the bare 0.5, so they prove that fading has
  // begun without fixing its exact course.
  EXPECT_GT(fading, 0.26F);
  EXPECT_LT(fading, 0.49F);
  Advance(0.5F);
  EXPECT_THAT(Seen({-2, 0, 0}), IsColor(Color(ground, ground, ground)));
}

TEST_F(GroundDecalsTest, FootprintsOfOneMaterialShareARingThatWrapsAndIsMadeAgainAfterItsObjectWent) {
  const Ref<Material> material = Decal("Halcyra/Footprint");
  const Ref<Footprint> left = Print(material);
  const Ref<Footprint> right = Print(material);
  FootprintManager& manager = FootprintManager::Instance();
  // Two footprint assets take turns, yet both fill one ring, because the material and not the
  // asset selects it. After 64 prints the index is back at 0.
  for (int i = 0; i < 64; ++i)
    manager.AddFootprint({0, 0, 0}, Vector3::Forward, Vector3::Right, i % 2 ? *left : *right);
  FootprintMesh* ring = manager.MeshOf(material);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->GetGameObject().Name(), "Footprint: Halcyra/Footprint");
  EXPECT_EQ(ring->FootprintIndex(), 0);
  // The 65th print reuses slot 0 and moves the index on to 1.
  manager.AddFootprint({0, 0, 0}, Vector3::Forward, Vector3::Right, *left);
  EXPECT_EQ(ring->FootprintIndex(), 1);
  EXPECT_EQ(ring->Mesh()->Name(), "Footprints Mesh");

  // The raw pointer `ring` must not be used after this, so the lines below ask the manager again.
  // An index of 1 after one more print shows a new ring; the old one would stand at 2.
  DestroyImmediate(ring->GetGameObject());
  Step();
  manager.AddFootprint({0, 0, 0}, Vector3::Forward, Vector3::Right, *left);
  ASSERT_NE(manager.MeshOf(material), nullptr);
  EXPECT_EQ(manager.MeshOf(material)->FootprintIndex(), 1);
}

TEST_F(GroundDecalsTest, ABlobShadowFollowsItsActorAndComesBackAfterLeavingTheGround) {
  const Ref<Material> material = Decal("Halcyra/BlobShadow");
  SimpleShadow& shadow = NewShadow({-2, 0, 0}, material);
  const Color grey(ground, ground, ground);
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(grey * 0.4F, 3));
  EXPECT_THAT(Seen({2, 0, 0}), IsColor(grey));

  shadow.GetTransform().SetPosition({2, 0, 0});
  EXPECT_THAT(SeenNext({2, 0, 0}), IsColor(grey * 0.4F, 3));
  // The old place must be bare again: the shadow's quad moves with the actor and leaves no copy
  // behind.
  EXPECT_THAT(Seen({-2, 0, 0}), IsColor(grey));

  SimpleShadowMesh* mesh = SimpleShadowManager::Instance().MeshOf(material);
  ASSERT_NE(mesh, nullptr);
  // The mesh is asked for its count while it holds no shadow, so it has to outlive its last one.
  shadow.GetTransform().SetPosition({20, 0, 0});
  Step();
  EXPECT_EQ(mesh->ShadowCount(), 0) << "no ground below";
  EXPECT_FALSE(shadow.Visible());
  shadow.GetTransform().SetPosition({2, 0, 0});
  EXPECT_THAT(SeenNext({2, 0, 0}), IsColor(grey * 0.4F, 3)) << "ground found again";
}

TEST_F(GroundDecalsTest, StillShadowsFollowTheCameraAsItLooksAwayAndBack) {
  const Ref<Material> material = Decal("Halcyra/BlobShadow");
  const SimpleShadow& left = NewShadow({-2, 0, 0}, material);
  const SimpleShadow& right = NewShadow({2, 0, 0}, material);
  Step();
  EXPECT_TRUE(left.Visible());
  EXPECT_TRUE(right.Visible());

  // Every shadow tests the view of the frame it is in, not one that an earlier frame or shadow saw.
  camera.GetTransform().SetEulerAngles({-90, 0, 0});
  Step();
  EXPECT_FALSE(left.Visible());
  EXPECT_FALSE(right.Visible());
  // Looking down again, now through a narrow view above x = -2, the camera takes in the left
  // shadow only. Neither shadow has moved, so the difference must come from the camera.
  camera.GetTransform().SetPosition({-2, 10, 0});
  camera.GetTransform().SetEulerAngles({90, 0, 0});
  camera.SetOrthographicSize(0.5F);
  Step();
  EXPECT_TRUE(left.Visible());
  EXPECT_FALSE(right.Visible());
  // A shadow out of view adds no quad, though its component is still enabled.
  EXPECT_EQ(SimpleShadowManager::Instance().MeshOf(material)->QuadCount(), 1);
}

TEST_F(GroundDecalsTest, AShadowShrinksWithHeightAndHidesWhileRealtimeShadowsDrawTheActor) {
  const Ref<Material> material = Decal("Halcyra/BlobShadow");
  SimpleShadow& shadow = NewShadow({0, 1 + 0.01F, 0}, material);
  Step();
  SimpleShadowMesh& mesh = *SimpleShadowManager::Instance().MeshOf(material);
  EXPECT_EQ(mesh.QuadCount(), 1);
  // These are the bounds of the whole shared mesh. They equal this shadow's size only because the
  // check above found a single quad.
  const Bounds bounds = mesh.Mesh()->GetBounds();
  EXPECT_NEAR(bounds.Size().x, 1, 1e-4) << "half the size one unit up";
  EXPECT_NEAR(bounds.Size().z, 1, 1e-4);

  QualitySettings::Current().shadows = ShadowQuality::Hard;
  Step();
  EXPECT_FALSE(shadow.InMesh());
  QualitySettings::Current().shadows = ShadowQuality::None;
  Step();
  EXPECT_TRUE(shadow.InMesh());
}

TEST_F(GroundDecalsTest, AShadowMeshGoesOnceItsMaterialHasBeenUnloaded) {
  const Ref<Material> unloaded = Decal("Halcyra/BlobShadow");
  const Ref<SimpleShadow> first = &NewShadow({-2, 0, 0}, unloaded);
  Step();
  // Held as a Ref and not a raw pointer, because the test looks at it again after the mesh is
  // gone, when it must read as false.
  const Ref<SimpleShadowMesh> stale = SimpleShadowManager::Instance().MeshOf(unloaded);
  ASSERT_TRUE(stale);
  // As a restart does: the scene goes, and with the bundles the material.
  DestroyImmediate(first->GetGameObject());
  DestroyImmediate(unloaded);

  // This material has the same shader and name as the destroyed one but is another object, so it
  // needs a mesh of its own.
  const Ref<Material> reloaded = Decal("Halcyra/BlobShadow");
  NewShadow({2, 0, 0}, reloaded);
  const Color grey(ground, ground, ground);
  EXPECT_THAT(SeenNext({2, 0, 0}), IsColor(grey * 0.4F, 3));
  EXPECT_FALSE(stale);
  EXPECT_NE(SimpleShadowManager::Instance().MeshOf(reloaded), nullptr);
}

TEST_F(GroundDecalsTest, ShadowsOfOneMaterialShareAMeshThatGrowsByDoubling) {
  const Ref<Material> material = Decal("Halcyra/BlobShadow");
  std::vector<SimpleShadow*> shadows;
  // One shadow more than 32 makes a capacity that doubles land on 64. The x values run from -3.5
  // to 3.5, which keeps all of them above the floor.
  for (int i = 0; i < 33; ++i) shadows.push_back(&NewShadow({static_cast<float>(i % 8) - 3.5F, 0, 0}, material));
  Step();
  SimpleShadowMesh& mesh = *SimpleShadowManager::Instance().MeshOf(material);
  EXPECT_EQ(mesh.ShadowCapacity(), 64);
  EXPECT_EQ(mesh.QuadCount(), 33);
  EXPECT_EQ(CountDraws(), 2) << "the floor and every shadow in one draw";
  shadows.back()->SetEnabled(false);
  Step();
  EXPECT_EQ(mesh.QuadCount(), 32);
}

}  // namespace
}  // namespace Halcyra
