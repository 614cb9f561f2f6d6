/*
 * Supplies the scene test driver with editor-loaded templates and named animation states. The move
 * callbacks share isRun, which lets a continuing key move leave the running animation alone until
 * the move ends.
 */
#include "devtools/scene/SceneDriver.h"

#include "assets/loading/EditorResourceMgr.h"
#include "core/startup/GameRoot.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float fadeSeconds = 0.2F;

}  // namespace

void SceneDriver::OnCreate() {
  // Returns before the base class sets anything up, so a scene loaded by the running game gets no
  // test character.
  if (GameRoot::Instance()) return Destroy(Ref<GameObject>(&GetGameObject()));
  SceneTestDriver::OnCreate();
}

std::string SceneDriver::GetAnimatorOCPath(const std::string& asset, const std::string& /*single*/) {
  const std::optional<int64_t> number = CharacterNumber(asset);
  if (!number) return {};
  // For 1101001 the folder is "1101001" and the file "1101_Controller.animset", as the division
  // drops the last three digits.
  return Format("Assets/Game/Actors/Role/RoleMan/{0}/{1}_Controller.animset", *number, *number / 1000);
}

Ref<GameObject> SceneDriver::LoadTemplate(const std::string& bundle, const std::string& asset) {
  return EditorResourceMgr::LoadGameObject(bundle, asset);
}

void SceneDriver::CrossFade(const char* state) {
  if (animator) animator->CrossFade(NameHash(state), fadeSeconds);
}

void SceneDriver::OnKeyMove() {
  // Without this check, repeated calls during one move would restart the cross-fade each time.
  if (isRun) return;
  isRun = true;
  CrossFade(isFly ? "fly_idle" : "run");
}

void SceneDriver::OnTapMove() {
  // A tap fades to "run" even when already running, and regardless of isFly.
  isRun = true;
  CrossFade("run");
}

void SceneDriver::OnMoveEnded() {
  isRun = false;
  CrossFade("idle");
}

void SceneDriver::Describe(TypeBuilder<SceneDriver>& type) {
  type.PublicField("isRun", &SceneDriver::isRun)
      .Property("Player", &SceneDriver::Player, &SceneDriver::SetPlayer)
      .Method("GetAnimatorOCPath", [](SceneDriver&, const std::string& asset, const std::string& single) {
        return GetAnimatorOCPath(asset, single);
      });
}

}  // namespace Halcyra
