/*
 * Tests the helpers that extend engine types: transform searches, components, constraints, layers,
 * field listing, meshes, textures and colours. The fixture builds a small tree, root with arm and
 * leg, and hand under arm, which the search test uses. The other tests make their own objects.
 * Colour arithmetic needs no engine and runs without the fixture.
 */
#include "core/CoreTest.h"
#include "core/constraints/FollowConstraint.h"
#include "core/extensions/ColorExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/GraphicsExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/extensions/TypeExtensions.h"
#include "core/layers/GameLayers.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/Layers.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace testing;

class ExtensionsTest : public Testing::CoreTest {
 protected:
  // Members are initialised in the order they are declared, so each parent must stand above its
  // children.
  Transform& root = NewObject("root").GetTransform();
  Transform& arm = NewObject("arm", &root).GetTransform();
  Transform& hand = NewObject("hand", &arm).GetTransform();
  Transform& leg = NewObject("leg", &root).GetTransform();
};

TEST_F(ExtensionsTest, SearchesReachInactiveObjects) {
  using namespace TransformExtensions;
  // Switching off arm makes hand inactive in the hierarchy too, so the searches below must look
  // past both.
  arm.GetGameObject().SetActive(false);
  // An empty path is the root itself, and each part must match a direct child exactly: "hand"
  // alone fails, as do a trailing slash, ".." and another case.
  const std::pair<const char*, Transform*> paths[] = {{"", &root},       {"arm/hand", &hand}, {"hand", nullptr},
                                                      {"arm/", nullptr}, {"arm/..", nullptr}, {"Arm", nullptr}};
  for (const auto& [path, found] : paths) EXPECT_EQ(FindHard(root, path), found) << path;

  // The walk goes down the tree and stops at the first object bearing any of the names. It meets
  // hand before leg, so the order of the names does not matter.
  EXPECT_EQ(FindByName(root, {"leg", "hand"}), &hand);
  EXPECT_EQ(FindByName(root, {"leg", "root"}), &root);
  EXPECT_EQ(FindByName(root, "tail"), nullptr);

  auto& added = ComponentExtensions::GetOrAddComponentDontSave<FollowConstraint>(arm);
  EXPECT_TRUE(added.HasHideFlag(HideFlags::DontSave));
  // The component sits on the inactive arm and is still found from its child.
  EXPECT_EQ(ComponentExtensions::GetComponentInParentHard<FollowConstraint>(hand), &added);
  EXPECT_EQ(&ComponentExtensions::GetOrAddComponent(arm, TypeOf<FollowConstraint>()), &added);
  EXPECT_FALSE(ComponentExtensions::HasComponent(hand, TypeOf<FollowConstraint>()));

  GameObjectExtensions::SetLayerRecursively(root.GetGameObject(), 9);
  EXPECT_EQ(hand.GetGameObject().Layer(), 9);
}

TEST_F(ExtensionsTest, ConstraintsTrackTheirTargetWithinTheFrame) {
  // The last child has both constraints but no target, and must get through the step without one.
  const Transform& rig = Spawn(R"({"children": [
    {"name": "target"},
    {"components": [{"type": "FollowConstraint", "target": "@target", "offset": [0, 0, 2], "rotation": [30, 0, 0]}]},
    {"components": [{"type": "LookAtConstraint", "target": "@target"}]},
    {"components": [{"type": "LookAtConstraint"}, {"type": "FollowConstraint"}]}]})")
                             .GetTransform();
  // The target moves only in the PostUpdate phase, so the constraints have to act after it to be
  // right within the same frame.
  const Subscription move = Engine::Phase(FramePhase::PostUpdate).Add([&] {
    rig.GetChild(0).SetPositionAndRotation({-5, 0, 0}, Quaternion::Euler({0, 90, 0}));
  });
  Step();
  // The target's quarter turn swings the offset (0, 0, 2) to (2, 0, 0), and added to (-5, 0, 0)
  // that gives (-3, 0, 0).
  EXPECT_LT((rig.GetChild(1).Position() - Vector3(-3, 0, 0)).Magnitude(), 1e-4);
  EXPECT_LT((rig.GetChild(1).EulerAngles() - Vector3(30, 90, 0)).Magnitude(), 1e-2);
  // This child stays at the origin, so looking at the target means facing along negative x.
  EXPECT_LT((rig.GetChild(2).Forward() - Vector3(-1, 0, 0)).Magnitude(), 1e-4);
}

TEST_F(ExtensionsTest, ALayerIsLookedUpOnceEvenWhenMissing) {
  Layers::SetName(11, "Walkable");
  EXPECT_EQ(GameLayers::Walkable(), 11);
  EXPECT_EQ(GameLayers::Invisible(), -1);
  Layers::SetName(12, "Invisible");
  // The failed lookup is remembered as well, so naming the layer afterwards changes nothing.
  EXPECT_EQ(GameLayers::Invisible(), -1);
}

TEST_F(ExtensionsTest, FieldsAreListedFromTheClassOutwards) {
  std::vector<std::string_view> names;
  for (const auto& info : TypeExtensions::GetFieldInfosIncludingBaseClasses(TypeOf<FollowConstraint>())) {
    names.push_back(info.field->name);
  }
  // The class's own three fields come first, followed by "enabled" from a base class.
  EXPECT_THAT(names, ElementsAre("target", "offset", "rotation", "enabled"));
  EXPECT_FALSE(TypeExtensions::IsStruct(TypeOf<FollowConstraint>()));
}

TEST_F(ExtensionsTest, ADuplicateMeshKeepsEachSubMeshAndTheBounds) {
  const auto origin = Mesh::New();
  origin->SetName("rock");
  origin->SetVertices(std::vector<Vector3>(4));
  origin->SetSubMeshCount(2);
  origin->SetTriangles(std::vector{0, 1, 2}, 0);
  origin->SetTriangles(std::vector{1, 2, 3}, 1);
  // All vertices lie at the origin, so these bounds cannot come from them; the copy must take them
  // over and not compute its own.
  origin->SetBounds({Vector3::Up, Vector3::One});

  const auto copy = MeshExtensions::Duplicate(*origin);
  // Clearing the original first shows that the copy holds its own data.
  origin->Clear();
  EXPECT_EQ(copy->Name(), "rock (Clone)");
  EXPECT_THAT(copy->Indices(0), ElementsAre(0, 1, 2));
  EXPECT_THAT(copy->Indices(1), ElementsAre(1, 2, 3));
  EXPECT_EQ(copy->GetBounds(), Bounds(Vector3::Up, Vector3::One));
}

TEST_F(ExtensionsTest, ATexturesFormatTellsWhetherItHasAlpha) {
  EXPECT_FALSE(Texture2DExtensions::HasAlpha(*Texture2D::New(1, 1, TextureFormat::RGB24)));
  EXPECT_TRUE(Texture2DExtensions::HasAlpha(*Texture2D::New(1, 1, TextureFormat::RGBA32)));
}

TEST(ColorExtensions, ClampTamesNonNumbersAndLerpKeepsTheFirstAlpha) {
  // Not-a-number and negative infinity become 0, while infinity and 2 become 1.
  EXPECT_EQ(ColorExtensions::Clamp({NAN, -INFINITY, INFINITY, 2}), Color(0, 0, 1, 1));
  // The factor 3 is held to 1, which gives full white, and the alpha of 0.25 stays that of the
  // first colour.
  EXPECT_EQ(ColorExtensions::LerpRGB({0, 0, 0, 0.25F}, Color::White, 3), Color(1, 1, 1, 0.25F));
}

}  // namespace
}  // namespace Halcyra
