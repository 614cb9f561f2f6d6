/*
 * Binds the skinned meshes of an attached object to a wearer's skeleton by bone name. OnCreate
 * indexes the transforms under the root bone once, and Attach and Bind look names up in that map,
 * so bones added later are not found. The object comes either from AttachMesh or, with isCG set,
 * from an instance that OnEnable makes and DropWeapon destroys. AttachSkinObject holds the bones
 * the meshes had when it was created, and ClearMeshes gives them back through it.
 */
#include "actors/skins/AttachSkin.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/logging/LogSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/cutscenes/AttachTransform.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& AttachLog() { return LogSystem::GetLogger("AttachSkin"); }

/// Depth-first; a name seen before hides its transform's whole subtree.
void AddBones(OrderedMap<std::string, Ref<Transform>>& map, Transform& bone) {
  // The first transform with a name wins: if two children are called "Hand", the second and
  // everything below it stay out of the map.
  if (!map.try_emplace(bone.Name(), &bone).second) return;
  for (Transform* child : bone.Children()) AddBones(map, *child);
}

}  // namespace

void AttachSkin::OnCreate() {
  if (!rootBone) rootBone = &GetTransform();
  boneDict.clear();
  AddBones(boneDict, *rootBone);
}

void AttachSkin::OnEnable() {
  if (!isCG) return;
  // An instance already held is used again instead of making a second one.
  if (!weapon && attachPrefab) weapon = Instantiate(attachPrefab);
  attachObj = weapon;
  if (attachObj) Attach(*attachObj);
}

void AttachSkin::OnDisable() { DropWeapon(); }
void AttachSkin::OnDestroy() { DropWeapon(); }

// Runs on disable and again on destroy; emptying the reference makes the second call do nothing.
void AttachSkin::DropWeapon() {
  if (weapon) Vell::Destroy(weapon);
  weapon = {};
}

void AttachSkin::AttachMesh(const Ref<GameObject>& object) {
  attachObj = object;
  if (object) Attach(*object);
}

// Binds the meshes first, then hooks the holders. An unknown parent name ends the pass: holders
// hooked before it keep their target, and later ones are not reached.
void AttachSkin::Attach(GameObject& object) {
  for (SkinnedMeshRenderer* renderer : object.GetComponentsInChildren<SkinnedMeshRenderer>()) Bind(*renderer);
  for (GameObjectAttach* holder : object.GetComponentsInChildren<GameObjectAttach>()) {
    // A holder without a parent has the empty name as its parent's, which no bone has.
    const Transform* parent = holder->GetTransform().Parent();
    const std::string name = parent ? parent->Name() : std::string();
    const auto bone = boneDict.find(name);
    if (bone == boneDict.end()) {
      AttachLog().LogError("Error bone name: " + name);
      return;
    }
    ComponentExtensions::GetOrAddComponent<AttachTransform>(*holder).target = bone->second;
  }
}

// Slot i of the new list must stand for slot i of the old one, because skin weights address bones
// by index. A missing or unknown bone therefore leaves an empty slot instead of shortening the
// list.
void AttachSkin::Bind(SkinnedMeshRenderer& renderer) {
  const std::vector<Ref<Transform>>& own = renderer.Bones();
  std::vector<Ref<Transform>> bones(own.size());
  for (size_t i = 0; i < own.size(); ++i) {
    if (!own[i]) {
      AttachLog().LogWarning(fmt::format("The skinned mesh missing a bone at index: {}", i));
      continue;
    }
    const auto found = boneDict.find(own[i]->Name());
    if (found == boneDict.end()) {
      AttachLog().LogError("Can not find the bone: " + own[i]->Name());
    } else {
      bones[i] = found->second;
    }
  }
  renderer.SetBones(bones);
  // First choice is attachRootBone, but only with isCG set; then headBone, then rootBone, which
  // OnCreate has filled.
  renderer.SetRootBone(isCG && attachRootBone ? attachRootBone : headBone ? headBone : rootBone);
}

// Leaves the rootBone field alone, so ResetRootBone can still return to the wearer's own.
void AttachSkin::SetRootBone(const Ref<Transform>& bone) {
  if (!attachObj) return;
  for (SkinnedMeshRenderer* renderer : attachObj->GetComponentsInChildren<SkinnedMeshRenderer>()) {
    renderer->SetRootBone(bone);
  }
}

void AttachSkin::ResetRootBone() { SetRootBone(rootBone); }

void AttachSkin::ClearMeshes(const Ref<GameObject>& object) {
  if (!object) return;
  if (AttachSkinObject* own = object->GetComponent<AttachSkinObject>()) own->ResetBone();
}

void AttachSkin::Describe(TypeBuilder<AttachSkin>& type) {
  type.PublicField("rootBone", &AttachSkin::rootBone)
      .PublicField("attachPrefab", &AttachSkin::attachPrefab)
      .PublicField("headBone", &AttachSkin::headBone)
      .PublicField("isCG", &AttachSkin::isCG)
      .PublicField("attachRootBone", &AttachSkin::attachRootBone)
      .ReadOnly("boneDict", &AttachSkin::boneDict)
      .ReadOnly("weapon", &AttachSkin::weapon)
      .ReadOnly("attachObj", &AttachSkin::attachObj)
      .Method("AttachMesh", &AttachSkin::AttachMesh)
      .Method("ClearMeshes", &AttachSkin::ClearMeshes)
      .Method("SetRootBone", &AttachSkin::SetRootBone)
      .Method("ResetRootBone", &AttachSkin::ResetRootBone)
      .Property("AttachPrefab", &AttachSkin::AttachPrefab)
      .Property("AttachRootBone", &AttachSkin::AttachRootBone);
}

// A list that already has entries is kept. Otherwise this must run before AttachSkin binds the
// meshes, or it would record the wearer's bones.
void AttachSkinObject::OnCreate() {
  if (!boneList.empty()) return;
  for (SkinnedMeshRenderer* renderer : GetComponentsInChildren<SkinnedMeshRenderer>()) {
    boneList.push_back({.mesh = renderer, .bones = renderer->Bones(), .rootBone = renderer->RootBone()});
  }
}

void AttachSkinObject::ResetBone() {
  for (const Bone& record : boneList) {
    if (!record.mesh) continue;
    record.mesh->SetBones(record.bones);
    record.mesh->SetRootBone(record.rootBone);
  }
}

void AttachSkinObject::Bone::Describe(TypeBuilder<Bone>& type) {
  type.ScriptName("AttachSkinObject.Bone")
      .PublicField("mesh", &Bone::mesh)
      .PublicField("bones", &Bone::bones)
      .PublicField("rootBone", &Bone::rootBone);
}

void AttachSkinObject::Describe(TypeBuilder<AttachSkinObject>& type) {
  type.PublicField("boneList", &AttachSkinObject::boneList).Method("ResetBone", &AttachSkinObject::ResetBone);
}

void LookTarget::OnLateUpdate() {
  if (target) GetTransform().LookAt(target->Position());
}

void LookTarget::Describe(TypeBuilder<LookTarget>& type) { type.Field("target", &LookTarget::target); }

}  // namespace Halcyra
