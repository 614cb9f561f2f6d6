/*
 * Fills in the steps of the scene test driver for bundles fetched at run time. Templates come
 * through the developer bundle loader, while the animator controller comes from packaged
 * resources, by a path built from the character's number. Movement is reported to the animator as
 * an integer parameter.
 */
#include "devtools/scene/RuntimeSceneDriver.h"

#include "devtools/login/RuntimeGUIResMgr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Format.h"
#include "engine/bundles/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

std::string RuntimeSceneDriver::GetAnimatorOCPath(const std::string& asset, const std::string& single) {
  const std::optional<int64_t> number = CharacterNumber(asset);
  if (!number) return {};
  // Integer division drops the last three digits: 1201001 with "2" gives
  // "TestController/Role/1201_ Controller2". The space after the underscore belongs to the path.
  return Format("TestController/Role/{0}_ Controller{1}", *number / 1000, single);
}

Ref<GameObject> RuntimeSceneDriver::LoadTemplate(const std::string& bundle, const std::string& asset) {
  return RuntimeGUIResMgr::Instance().LoadPrefab(bundle, asset);
}

AssetID RuntimeSceneDriver::ActorToSpawn() {
  if (actorAsset.IsEmpty()) return {"actors/role/1201001_prefab", "1201001.prefab"};
  return actorAsset;
}

void RuntimeSceneDriver::GiveController() {
  const std::string path = GetAnimatorOCPath(actorAsset.AssetName(), "2");
  // An empty path leaves the animator's controller as it was. The animator must be set before this
  // runs.
  if (!path.empty()) animator->SetController(Resources::Load<AnimatorController>(path));
}

void RuntimeSceneDriver::SetStatus(int value) {
  if (animator) animator->SetInteger(NameHash("status"), value);
}

void RuntimeSceneDriver::Describe(TypeBuilder<RuntimeSceneDriver>& type) {
  type.Method("GetAnimatorOCPath", [](RuntimeSceneDriver&, const std::string& asset, const std::string& single) {
    return GetAnimatorOCPath(asset, single);
  });
}

}  // namespace Halcyra
