#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace Vell

namespace Halcyra {

/// Makes an attached object (a weapon, a cloak) follow its wearer's skeleton: its skinned meshes are bound, bone by
/// bone name, to the wearer's bones, and its effect holders are hooked to the wearer's bone named like their parent.
class AttachSkin final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AttachSkin>& type);

  /// Binds `attachObj` to the wearer and remembers it as the object in use.
  void AttachMesh(const Vell::Ref<Vell::GameObject>& attachObj);
  /// Gives the attached object's meshes their own bones back, when it carries an `AttachSkinObject`.
  void ClearMeshes(const Vell::Ref<Vell::GameObject>& attachObj);
  /// Gives every active skinned mesh of the object in use this root bone.
  void SetRootBone(const Vell::Ref<Vell::Transform>& rootBone);
  /// Gives every active skinned mesh of the object in use the wearer's root bone.
  void ResetRootBone();

  const Vell::Ref<Vell::GameObject>& AttachPrefab() const { return attachPrefab; }
  const Vell::Ref<Vell::Transform>& AttachRootBone() const { return attachRootBone; }

  Vell::Ref<Vell::Transform> rootBone;  ///< Without one, the component's own transform.
  Vell::Ref<Vell::GameObject> attachPrefab;
  Vell::Ref<Vell::Transform> headBone;
  bool isCG = false;  ///< The component makes, and owns, its own instance of `attachPrefab` while enabled.
  Vell::Ref<Vell::Transform> attachRootBone;
  Vell::OrderedMap<std::string, Vell::Ref<Vell::Transform>> boneDict;
  Vell::Ref<Vell::GameObject> weapon;
  Vell::Ref<Vell::GameObject> attachObj;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Attach(Vell::GameObject& object);
  void Bind(Vell::SkinnedMeshRenderer& renderer);
  void DropWeapon();
};

/// Remembers the bones that an attached object's skinned meshes came with, so that they can be given back.
class AttachSkinObject final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AttachSkinObject>& type);

  /// One skinned mesh of the attached object, with the bones and root bone it had before it was bound to the body.
  struct Bone {
    static void Describe(Vell::TypeBuilder<Bone>& type);

    Vell::Ref<Vell::SkinnedMeshRenderer> mesh;
    std::vector<Vell::Ref<Vell::Transform>> bones;
    Vell::Ref<Vell::Transform> rootBone;
  };

  void ResetBone();

  std::vector<Bone> boneList;

 private:
  void OnCreate() override;
};

/// Turns its object's forward axis towards `target` after all per-frame updates, while editing too.
class LookTarget final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LookTarget>& type);

  Vell::Ref<Vell::Transform> target;

 private:
  void OnLateUpdate() override;
};

}  // namespace Halcyra
