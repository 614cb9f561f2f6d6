/*
 * Checks how a character changes its looks at run time: ChangeSkin puts a part template's meshes,
 * materials and bones on the character's own renderers, and AttachSkin ties a separately made
 * object to a wearer's skeleton. Both match bones by name, so a mesh skinned to a skeleton of its
 * own ends up moving with the wearer's. The fixtures build the objects, while the tests add the
 * component themselves once the children it looks for exist. Results are read from renderer
 * fields, logged errors and pixels at world positions; templates are skinned around x = 30, so a
 * colour near the origin shows that the rebinding worked.
 */
#include "actors/Register.h"
#include "actors/render/ActorRender.h"
#include "actors/skins/AttachSkin.h"
#include "actors/skins/ChangeSkin.h"
#include "core/Register.h"
#include "engine/base/Error.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/PictureTest.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/cutscenes/AttachTransform.h"

namespace Halcyra {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A quad of 2 x 2 whose vertices all follow bone 0 of `boneCount`, drawn at that bone.
Ref<Mesh> QuadMesh(float x, int boneCount) {
  // The bind pose takes out the offset that the vertices carry, so the mesh can be made at one
  // place and drawn at another. With x = 30 a corner lies at 31, the bind pose brings it to 1, and
  // a bone at x = -2 draws it at -1.
  const Ref<Mesh> mesh = Mesh::New();
  const Mesh& quad = *PrimitiveMesh(Primitive::Quad);
  std::vector<Vector3> points;
  for (const Vector3& point : quad.Vertices()) points.push_back(point * 2 + Vector3(x, 0, 0));
  mesh->SetVertices(points);
  mesh->SetTriangles(quad.Triangles());
  // Bone 0 has the full weight and the remaining influences are zero. Bones from index 1 up only
  // add bind poses, so leaving their slots empty cannot change the picture.
  mesh->SetBoneWeights(std::vector<BoneWeight>(points.size(), {{0}, {1}}));
  mesh->SetBindPoses(std::vector<Matrix4x4>(static_cast<size_t>(boneCount), Matrix4x4::Translate({-x, 0, 0})));
  return mesh;
}

/// A character "Hero" with a hips bone at the origin and a hand bone at x = -2, wearing a body part bound to its
/// hips; and part templates made apart, each a quad of 2 x 2 skinned to its own bones, which sit far off screen.
class SkinSwapTest : public PictureTest {
 protected:
  SkinSwapTest() {
    RegisterCore();
    RegisterActors();
    // The pool is static and outlives a test, so it is emptied here; the tests below count its
    // arrays exactly.
    ChangeSkin::ClearBoneArray();
    hand.SetPosition({-2, 0, 0});
    body.SetBones({&hips});
    body.SetSharedMesh(QuadMesh(0, 1));
    // PartTemplate fills only highMaterial, so the hero needs this quality for a swapped part to
    // show its colour.
    render.SetMaterialQuality(ActorRender::MATERIAL_QUALITY_HIGH);
  }

  /// A part template: an `ActorRender` whose entries wear `colors` at high quality, over one skinned renderer per
  /// entry named `name` plus the entry's suffix, each with bones named `boneNames`.
  ActorRender& PartTemplate(const std::string& name, const std::vector<Color>& colors,
                            const std::vector<std::string>& boneNames,
                            const std::vector<std::string>& suffixes = {""}) {
    ActorRender& part = NewWith<ActorRender>(name);
    part.GetTransform().SetPosition({30, 0, 0});
    std::vector<Ref<Transform>> bones;
    // The bones are children at local zero and so stand at x = 30 like the part, which is where
    // the meshes below are made. The renderers of one part share this one list.
    for (const std::string& bone : boneNames) bones.emplace_back(&NewObject(bone, &part.GetTransform()).GetTransform());
    for (size_t i = 0; i < colors.size(); ++i) {
      // There must be a suffix for each colour; the default list serves exactly one. Entry i of
      // the render list belongs to skinned child i, and the tests use that index for both.
      SkinnedMeshRenderer& renderer = NewWith<SkinnedMeshRenderer>(name + suffixes[i], &part.GetTransform());
      renderer.SetSharedMesh(QuadMesh(30, static_cast<int>(bones.size())));
      renderer.SetBones(bones);
      part.GetRenderList()->push_back({.renderer = &renderer, .highMaterial = Glowing(colors[i])});
    }
    return part;
  }

  // Adds a new component on each call, so a test calls it once and keeps the reference. Children
  // such as a ribbon or a lower detail renderer are made before the call, because the component's
  // links to them are checked right after it.
  ChangeSkin& Skin() { return hero.AddComponent<ChangeSkin>(); }

  // Members are initialised in the order of declaration, and each of these uses one above it: the
  // hero must come before its bones and renderers, and the hips before the hand.
  GameObject& hero = NewObject("Hero");
  ActorRender& render = hero.AddComponent<ActorRender>();
  Transform& hips = NewObject("Hips", &hero.GetTransform()).GetTransform();
  Transform& hand = NewObject("Hand", &hips).GetTransform();
  SkinnedMeshRenderer& body = NewWith<SkinnedMeshRenderer>("Body", &hero.GetTransform());
};

TEST_F(SkinSwapTest, ASwappedBodyFromLuaFollowsTheWearersBone) {
  ChangeSkin& skin = Skin();
  EXPECT_EQ(skin.skinDic.find(ChangeSkin::SkinType::Body)->second, &body);
  EXPECT_EQ(skin.boneDic.find("Hand")->second, &hand);
  // The sword has a "Hand" of its own at x = 30. Only the name links it to the wearer's hand at x
  // = -2.
  ActorRender& sword = PartTemplate("Sword", {Color::Red}, {"Hand"});

  SetGlobal("skin", Ref(&skin));
  SetGlobal("part", Ref(&sword));
  Run("skin:ChangeBody(part)");
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_EQ(body.SharedMesh(), sword.GetComponentsInChildren<SkinnedMeshRenderer>()[0]->SharedMesh());
  ASSERT_EQ(body.Bones().size(), ChangeSkin::kPooledBones) << "a short part borrows a pooled array of 100";
  EXPECT_EQ(body.Bones()[0], &hand);

  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Red));
  EXPECT_THAT(Seen({0, 3, 0}), IsColor(Color::Black));
  // The hips stand at the origin, so this local position is also the world position looked at
  // next.
  hand.SetPosition({0, 3, 0});
  EXPECT_THAT(SeenNext({0, 3, 0}), IsColor(Color::Red)) << "the swapped mesh follows the wearer's hand";
  EXPECT_THAT(Seen({-2, 0, 0}), IsColor(Color::Black));
  // The body still draws by the hand while slot 0 of the pooled array is empty, so the renderer
  // does not depend on the array it was filled from.
  EXPECT_EQ(ChangeSkin::useBonesPool().size(), 1U) << "the array went back to the pool, emptied";
  EXPECT_FALSE(ChangeSkin::useBonesPool()[0][0]);
}

TEST_F(SkinSwapTest, ABoneTheWearerLacksAndAnEmptyBoneLeaveEmptySlotsWithOneMessage) {
  ChangeSkin& skin = Skin();
  ActorRender& part = PartTemplate("Armour", {Color::Green}, {"Hand", "Tail"});
  // The list has to be written back with SetBones after the change. The source bones are then
  // Hand, Tail and an empty one, and only the first has a counterpart on the hero.
  std::vector<Ref<Transform>> bones = part.GetComponentsInChildren<SkinnedMeshRenderer>()[0]->Bones();
  bones.emplace_back();  // An empty source bone has no name to read.
  part.GetComponentsInChildren<SkinnedMeshRenderer>()[0]->SetBones(bones);
  skin.ChangeBody(&part);
  // The message says that the model has more bones than the initial one and that the art resource
  // needs checking. One message covers both unmatched slots and names the part.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("该模型的bone, 比初始模型的多，找美术检查资源:Armour")));
  EXPECT_EQ(body.Bones()[0], &hand);
  EXPECT_FALSE(body.Bones()[1]);
  EXPECT_FALSE(body.Bones()[2]);
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Green)) << "the swap completes with the slots empty";
}

TEST_F(SkinSwapTest, BoneArraysOfUpToAHundredArePooledAndLongerOnesAreNot) {
  ChangeSkin::BoneArray small = ChangeSkin::GetUseBonesArray(60);
  EXPECT_EQ(small.size(), 100U);
  // Slot 59 is marked so that the check on the array taken out again can tell a cleared array from
  // one returned with old contents.
  small[59] = &hand;
  ChangeSkin::ReleaseUseBonesArray(small);
  ChangeSkin::BoneArray large = ChangeSkin::GetUseBonesArray(150);
  EXPECT_EQ(large.size(), 150U);
  ChangeSkin::ReleaseUseBonesArray(large);
  ASSERT_EQ(ChangeSkin::useBonesPool().size(), 1U);
  // Asking for a single bone still gives 100 slots, and taking the array removes it from the pool.
  // It is not released again, so the pool is empty when the swap below starts.
  const ChangeSkin::BoneArray again = ChangeSkin::GetUseBonesArray(1);
  EXPECT_EQ(again.size(), 100U);
  EXPECT_FALSE(again[59]) << "a pooled array comes back empty";
  EXPECT_TRUE(ChangeSkin::useBonesPool().empty());

  std::vector<std::string> names;
  // Only bone 0 has a name the hero knows; B1 to B149 exist to push the count past 100.
  for (int i = 0; i < 150; ++i) names.push_back(i == 0 ? "Hand" : "B" + std::to_string(i));
  ChangeSkin& skin = Skin();
  skin.ChangeBody(&PartTemplate("Big", {Color::Red}, names));
  EXPECT_EQ(body.Bones().size(), 150U);
  EXPECT_TRUE(ChangeSkin::useBonesPool().empty()) << "a 150-slot array is dropped";
  // The 149 unmatched bones log an error that is not the subject here, so it is taken without a
  // check.
  TakeErrors();
}

TEST_F(SkinSwapTest, TheRibbonFollowsTheBodysRenderList) {
  GameObject& ribbonObject = NewObject("Ribbon", &hero.GetTransform());
  SkinnedMeshRenderer& ribbon = NewWith<SkinnedMeshRenderer>("Hero_PiaoDai", &ribbonObject.GetTransform());
  ribbon.SetBones({&hips});
  ChangeSkin& skin = Skin();
  skin.piaodaiObj = &ribbonObject;
  EXPECT_EQ(skin.skinDic.find(ChangeSkin::SkinType::PiaoDai)->second, &ribbon);

  // One entry means the part brings no ribbon, and the swap then hides the ribbon object instead
  // of leaving the old ribbon on the new body.
  ActorRender& plain = PartTemplate("Plain", {Color::Red}, {"Hand"});
  skin.ChangeBody(&plain);
  EXPECT_FALSE(ribbonObject.ActiveSelf());

  // Entry 0 dresses the body and entry 1 the ribbon. Both hang on the hips, so the two quads cover
  // the same place and the drawing order decides which colour is seen.
  ActorRender& robe = PartTemplate("Robe", {Color::Red, Color::Blue}, {"Hips"}, {"_Body", "_PiaoDai"});
  skin.ChangeBody(&robe);
  EXPECT_TRUE(ribbonObject.ActiveSelf());
  EXPECT_EQ(ribbon.SharedMesh(), robe.GetComponentsInChildren<SkinnedMeshRenderer>()[1]->SharedMesh());
  EXPECT_EQ(ribbon.SharedMaterial(), (*robe.GetRenderList())[1].highMaterial);
  EXPECT_EQ(body.SharedMaterial(), (*robe.GetRenderList())[0].highMaterial);
  EXPECT_THAT(SeenNext({0, 0, 0}), IsColor(Color::Blue)) << "the ribbon comes after the body and draws over it";

  // An empty part must not count as a part without a ribbon, so the ribbon stays visible.
  skin.ChangeBody({});
  EXPECT_TRUE(ribbonObject.ActiveSelf());
}

TEST_F(SkinSwapTest, TheMaterialFollowsTheCharactersQuality) {
  const Ref<Material> pbr = Glowing(Color::Red);
  const Ref<Material> ui = Glowing(Color::Green);
  const Ref<Material> high = Glowing(Color::Blue);
  const Ref<Material> low = Glowing(Color::White);
  // Quality 0 takes the pbr material and falls back to the high one when that is empty; 1, 2 and 3
  // take ui, high and low. The row with -1 sets no quality at all and expects one slot with no
  // material in it.
  const struct {
    int quality;
    Ref<Material> expected;
    bool withPbr;
  } cases[] = {{0, pbr, true}, {0, high, false}, {1, ui, true}, {2, high, true}, {3, low, true}, {-1, {}, true}};
  for (const auto& row : cases) {
    // A fresh character per row keeps the quality and materials of one row from reaching the next.
    GameObject& character = NewObject("Character");
    ActorRender& own = character.AddComponent<ActorRender>();
    if (row.quality >= 0) own.SetMaterialQuality(row.quality);
    SkinnedMeshRenderer& renderer = NewWith<SkinnedMeshRenderer>("Body", &character.GetTransform());
    ChangeSkin& skin = character.AddComponent<ChangeSkin>();
    ActorRender& part = PartTemplate("Part", {Color::Red}, {"Hand"});
    (*part.GetRenderList())[0] = {.renderer = (*part.GetRenderList())[0].renderer,
                                  .pbrMaterial = row.withPbr ? pbr : Ref<Material>(),
                                  .uiMaterial = ui,
                                  .highMaterial = high,
                                  .lowMaterial = low};
    skin.ChangeBody(&part);
    ASSERT_EQ(renderer.SharedMaterials().size(), 1U);
    EXPECT_EQ(renderer.SharedMaterials()[0], row.expected) << "quality " << row.quality;
    // The character has no "Hand" bone, so the swap logs an error in each row; it is dropped
    // before the next.
    TakeErrors();
  }
}

TEST_F(SkinSwapTest, HexTextsBecomeColours) {
  // The text is read in pairs of digits, as red, green, blue and alpha, and alpha is 1 when
  // absent. In "00FF00AA11" the pair AA gives 170 / 255 and the trailing 11 is ignored. In "0
  // 80ff40" the first pair is "0 " and reads as 0, then 80, ff and 40 give 128, 255 and 64.
  const struct {
    std::string text;
    Color expected;
  } cases[] = {{"", {0, 0, 0, 1}},
               {"FF0000", {1, 0, 0, 1}},
               {"FF", {1, 1, 1, 1}},
               {"00FF00AA11", {0, 1, 0, 170.0F / 255}},
               {"0 80ff40", {0, 128.0F / 255, 1, 64.0F / 255}}};
  for (const auto& row : cases) {
    const Color color = ChangeSkin::HexToColor(row.text);
    // One step of a channel is 1 / 255, about 0.004, so this tolerance still tells neighbouring
    // values apart.
    EXPECT_NEAR(color.r, row.expected.r, 1e-4) << row.text;
    EXPECT_NEAR(color.g, row.expected.g, 1e-4) << row.text;
    EXPECT_NEAR(color.b, row.expected.b, 1e-4) << row.text;
    EXPECT_NEAR(color.a, row.expected.a, 1e-4) << row.text;
  }
  EXPECT_THROW(ChangeSkin::HexToColor("GG0000"), Error);
  EXPECT_THAT(ErrorOf("ChangeSkin.HexToColor('zz')"), HasSubstr("not hexadecimal"));
}

TEST_F(SkinSwapTest, TheLowerDetailRendererTakesLevelOneOrIsEmptiedWithoutAGroup) {
  SkinnedMeshRenderer& lod = NewWith<SkinnedMeshRenderer>("Body_LOD", &hero.GetTransform());
  const Ref<Mesh> oldMesh = QuadMesh(0, 1);
  const Ref<Material> oldMaterial = Glowing(Color::White);
  // A swap overwrites or empties this renderer, so each case starts by restoring a known mesh,
  // material and bone list; without it the last case could not show that nothing changed.
  const auto reset = [&] {
    lod.SetSharedMesh(oldMesh);
    lod.SetSharedMaterial(oldMaterial);
    lod.SetBones({&hips});
  };
  reset();
  ChangeSkin& skin = Skin();
  EXPECT_EQ(skin.bodyLODMesh, &lod);
  EXPECT_EQ(skin.skinDic.find(ChangeSkin::SkinType::Body)->second, &body) << "the body's own renderer comes first";

  ActorRender& bare = PartTemplate("Bare", {Color::Red}, {"Hand"});
  skin.ChangeBody(&bare);
  EXPECT_FALSE(lod.SharedMesh());
  EXPECT_TRUE(lod.SharedMaterials().empty());
  EXPECT_TRUE(lod.Bones().empty());

  reset();
  ActorRender& grouped = PartTemplate("Grouped", {Color::Red}, {"Hand"});
  // This renderer is reached only through the group, as it is not in the part's render list. It
  // has no bones of its own, which shows that the bones used come from the main mesh.
  SkinnedMeshRenderer& low = NewWith<SkinnedMeshRenderer>("Low", &grouped.GetTransform());
  low.SetSharedMesh(QuadMesh(30, 1));
  low.SetSharedMaterial(Glowing(Color::Blue));
  LodGroup& group = grouped.GetGameObject().AddComponent<LodGroup>();
  // Level 0 is left empty, so the mesh can only have come from the first renderer of level 1.
  group.SetLevels(
      {{.screenHeight = 0.5F, .renderers = {}}, {.screenHeight = 0.1F, .renderers = {Ref<Renderer>(&low)}}});
  skin.ChangeBody(&grouped);
  EXPECT_EQ(lod.SharedMesh(), low.SharedMesh());
  EXPECT_EQ(lod.SharedMaterial(), low.SharedMaterial());
  EXPECT_EQ(lod.Bones().size(), ChangeSkin::kPooledBones);
  EXPECT_EQ(lod.Bones()[0], &hand) << "the bones of the part's main mesh";

  reset();
  MeshRenderer& flat = Quad(Glowing(Color::Green), {30, 0, 0}, &grouped.GetTransform());
  group.SetLevels(
      {{.screenHeight = 0.5F, .renderers = {}}, {.screenHeight = 0.1F, .renderers = {Ref<Renderer>(&flat)}}});
  skin.ChangeBody(&grouped);
  EXPECT_EQ(lod.SharedMesh(), oldMesh) << "a first renderer that is not skinned leaves it alone";
  EXPECT_EQ(lod.SharedMaterial(), oldMaterial);
}

TEST_F(SkinSwapTest, DyesTexturesAndMaterialsReachThePart) {
  ChangeSkin& skin = Skin();
  // The keyword is set before the swap because ChangeBody is what hands the template's material to
  // the body.
  ActorRender& robe = PartTemplate("Robe", {Color::Red}, {"Hand"});
  (*robe.GetRenderList())[0].highMaterial->EnableKeyword("ENABLE_DYE");
  skin.ChangeBody(&robe);
  SetGlobal("skin", Ref(&skin));
  Run("skin:ChangePartColor(ChangeSkin.SkinType.Body, 'FF0000', '00FF0080')");
  ASSERT_EQ(body.SharedMaterials().size(), 1U);
  // Dyeing works on a copy, so other wearers of the same template keep their colours. The second
  // text ends in 80, which gives the alpha of 128 / 255 checked below.
  const Ref<Material> clone = body.SharedMaterial();
  EXPECT_NE(clone, (*robe.GetRenderList())[0].highMaterial) << "the part's own clone is dyed";
  EXPECT_EQ(clone->GetColor("_DyeMaskColor"), Color(1, 0, 0, 1));
  EXPECT_NEAR(clone->GetColor("_SecondaryDyeMaskColor").a, 128.0F / 255, 1e-4);

  const Ref<Texture2D> texture = SolidTexture(Color::Blue);
  skin.ChangeBodyColorByTex(texture);
  EXPECT_EQ(body.SharedMaterial()->GetTexture("_MainTex"), texture);

  const Ref<Material> plain = Glowing(Color::Green);
  Run("skin:ChangeHairMat(nil)");  // No hair is mapped: nothing happens.
  // The given material itself is put on the body, not a copy, as the comparison shows.
  skin.ChangeBodyMat(plain);
  EXPECT_EQ(body.SharedMaterial(), plain);
  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Green));
}

TEST_F(SkinSwapTest, ATemplateWithoutSkinnedRenderersOrAnEmptyCharacterBoneIsReported) {
  // The empty bone must be there before Skin() adds the component, since adding it is what logs
  // the error that names the body as a part to be dealt with.
  body.SetBones({&hips, {}});
  ChangeSkin& skin = Skin();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("需要处理的部位:Body")));
  ActorRender& empty = NewWith<ActorRender>("Empty");
  const Ref<Mesh> before = body.SharedMesh();
  // A template with no skinned renderer is refused with an error saying that the replacing model
  // is faulty, and the body keeps its mesh.
  skin.ChangeBody(&empty);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("替换的模型有问题")));
  EXPECT_EQ(body.SharedMesh(), before);
}

/// A wearer "Hero" whose skeleton has two bones named "Hand": the second with a child "Finger".
class AttachSkinTest : public PictureTest {
 protected:
  AttachSkinTest() {
    RegisterCore();
    RegisterActors();
    // Only the first "Hand" is moved, so a blade bound to the second would be drawn at the origin
    // instead.
    hand.SetPosition({-2, 0, 0});
  }

  Transform& root = NewObject("Hero").GetTransform();
  // The order of these two siblings matters, because the first bone found under a name is the one
  // kept.
  Transform& hand = NewObject("Hand", &root).GetTransform();
  Transform& other = NewObject("Hand", &root).GetTransform();
  Transform& finger = NewObject("Finger", &other).GetTransform();
};

TEST_F(AttachSkinTest, AWeaponFollowsTheWearerAndGetsItsOwnBonesBack) {
  AttachSkin& attach = root.GetGameObject().AddComponent<AttachSkin>();
  EXPECT_EQ(attach.rootBone, &root);
  EXPECT_EQ(attach.boneDict.find("Hand")->second, &hand) << "the first of a name wins";
  EXPECT_FALSE(attach.boneDict.contains("Finger")) << "the second's subtree is hidden";

  GameObject& weapon = NewObject("Weapon");
  Transform& grip = NewObject("Hand", &weapon.GetTransform()).GetTransform();
  grip.SetPosition({30, 0, 0});
  Transform& tip = NewObject("Tip", &weapon.GetTransform()).GetTransform();
  SkinnedMeshRenderer& blade = NewWith<SkinnedMeshRenderer>("Blade", &weapon.GetTransform());
  blade.SetSharedMesh(QuadMesh(30, 3));
  blade.SetSharedMaterial(Glowing(Color::Red));
  // The three slots cover a bone the wearer has, an empty one and a bone it lacks. Slots keep
  // their index when a bone is not found, as the vertex weights refer to them by number.
  blade.SetBones({&grip, {}, &tip});
  GameObjectAttach& holder = NewWith<GameObjectAttach>("Glow", &grip);
  NewWith<GameObjectAttach>("Spark", &tip);
  // Added once the blade has its own bones, which ClearMeshes has to give back later.
  AttachSkinObject& own = weapon.AddComponent<AttachSkinObject>();

  SetGlobal("attach", Ref(&attach));
  SetGlobal("weapon", Ref(&weapon));
  Run("attach:AttachMesh(weapon)");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("The skinned mesh missing a bone at index: 1")));
  // Tip is a bone of the blade and also the parent of "Spark"; the wearer has no bone of that
  // name, and two errors report it.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can not find the bone: Tip"), HasSubstr("Error bone name: Tip")));
  EXPECT_THAT(blade.Bones(), ElementsAre(Ref<Transform>(&hand), Ref<Transform>(), Ref<Transform>()));
  EXPECT_EQ(blade.RootBone(), &root);
  // An effect holder below a weapon bone is made to follow the wearer's matching bone too, so
  // "Glow" moves with the hand.
  ASSERT_TRUE(holder.GetGameObject().GetComponent<AttachTransform>());
  EXPECT_EQ(holder.GetGameObject().GetComponent<AttachTransform>()->target, &hand);

  EXPECT_THAT(SeenNext({-2, 0, 0}), IsColor(Color::Red));
  hand.SetPosition({2, 2, 0});
  EXPECT_THAT(SeenNext({2, 2, 0}), IsColor(Color::Red)) << "the blade follows the wearer's hand";

  Run("attach:SetRootBone(weapon.Transform)");
  EXPECT_EQ(blade.RootBone(), &weapon.GetTransform());
  Run("attach:ResetRootBone()");
  EXPECT_EQ(blade.RootBone(), &root);

  Run("attach:ClearMeshes(weapon)");
  // Tip returns although its slot was empty while attached, so the list comes from a record and
  // not from the bones in use.
  EXPECT_THAT(blade.Bones(), ElementsAre(Ref<Transform>(&grip), Ref<Transform>(), Ref<Transform>(&tip)));
  EXPECT_EQ(own.boneList.size(), 1U);
}

TEST_F(AttachSkinTest, ACutsceneWearerOwnsItsWeaponWhileEnabled) {
  GameObject& prefab = NewObject("Prop");
  NewObject("Hand", &prefab.GetTransform());
  prefab.SetActive(false);
  GameObject& wearer = NewObject("Wearer");
  // The wearer is inactive while the component is added and its fields are set, so that enabling
  // it below finds isCG and the prefab in place.
  wearer.SetActive(false);
  AttachSkin& attach = wearer.AddComponent<AttachSkin>();
  attach.isCG = true;
  attach.attachPrefab = &prefab;
  wearer.SetActive(true);
  const Ref<GameObject> weapon = attach.weapon;
  ASSERT_TRUE(weapon);
  EXPECT_EQ(attach.attachObj, weapon);
  wearer.SetActive(false);
  // A frame passes before the checks. The local reference turns empty as well, which shows that
  // the weapon was destroyed and not just dropped from the field.
  Step();
  EXPECT_FALSE(attach.weapon);
  EXPECT_FALSE(weapon);
}

TEST_F(AttachSkinTest, LookTargetTurnsTowardsItsTargetAfterTheFrame) {
  LookTarget& look = NewWith<LookTarget>("Eye");
  // One frame runs without a target first, which must do no harm.
  Step();
  look.target = &hand;
  Step();
  // The eye is at the origin and the hand at (-2, 0, 0), so the unit direction is (-1, 0, 0).
  const Vector3 forward = look.GetTransform().Forward();
  EXPECT_NEAR(forward.x, -1, 1e-4);
  EXPECT_NEAR(forward.y, 0, 1e-4);
}

}  // namespace
}  // namespace Halcyra
