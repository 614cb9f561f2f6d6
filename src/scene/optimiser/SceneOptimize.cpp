/*
 * Hides scenery that is too far from a centre point, a slice of the list each frame. `OnCreate`
 * fills the list once, `OnUpdate` walks it in a circle, and `DistanceFor` supplies each item's
 * limit. The settings are read anew at each check, so a change takes hold as the walk comes round.
 */
#include "scene/optimiser/SceneOptimize.h"

#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/List.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "scene/optimiser/SceneGroups.h"

namespace Halcyra {

using namespace Vell;

constexpr size_t itemsPerFrame = 500;

void SceneOptimize::SetCullEnable(bool enable, bool immediately) {
  isCullEnable = enable;
  // Without `immediately`, `OnUpdate` brings the objects back slice by slice, since nothing counts
  // as too far while culling is off.
  if (enable || !immediately) return;
  for (const CullingItem& item : cullingList) {
    if (DistanceFor(item)) item.transform->GetGameObject().SetActive(true);
  }
}

void SceneOptimize::OnCreate() {
  if (Name() != SceneGroups::Main) {
    Log::Error("请将SceneOptimize脚本挂在Main节点上");
    return;
  }
  // Only direct children become items, each classed and switched together with all below it.
  // Inactive ones are classed `MAX` and stay out, so culling never activates what was hidden at
  // this point.
  for (const std::string_view path : {SceneGroups::Models, SceneGroups::Animations, SceneGroups::Waters}) {
    const GameObject* group = GameObject::Find(path);
    if (!group) continue;
    for (Transform* child : group->GetTransform().Children()) {
      const CameraCullingDisType sizeClass = SizeClassOf(child->GetGameObject());
      if (sizeClass != CameraCullingDisType::MAX) cullingList.push_back({child, sizeClass});
    }
  }
  Log::Info("total CullingObj {}", cullingList.size());
}

void SceneOptimize::OnUpdate() {
  const Camera* camera = cullingDistance ? Camera::Main() : nullptr;
  if (!camera) return;
  // The first update without a centre only adopts the camera's transform; culling starts with the
  // next one.
  if (!centerPoint) {
    centerPoint = camera->GetTransform();
    return;
  }

  const Vector3 center = centerPoint->Position();
  // With 1200 items the slices start at 0, 500 and 1000, and the last holds 200, so each item is
  // checked every third frame.
  const size_t end = std::min(curCheckCullingIndex + itemsPerFrame, cullingList.size());
  for (size_t i = curCheckCullingIndex; i < end; ++i) {
    const CullingItem& item = cullingList[i];
    const std::optional<float> distance = DistanceFor(item);
    if (!distance) continue;
    const float limit = *distance * *distance;
    const bool tooFar = isCullEnable && limit != 0 && (item.transform->Position() - center).SqrMagnitude() > limit;
    GameObject& object = item.transform->GetGameObject();
    // The two are equal just when the state is wrong, active but too far or inactive but near, so
    // `SetActive` is called only for a change.
    if (object.ActiveSelf() == tooFar) object.SetActive(!tooFar);
  }
  curCheckCullingIndex = end == cullingList.size() ? 0 : end;
}

std::optional<float> SceneOptimize::DistanceFor(const CullingItem& item) const {
  const auto index = static_cast<size_t>(item.cullingDisType);
  if (!item.transform || item.cullingDisType == CameraCullingDisType::CullNone) return std::nullopt;
  // The table comes from outside and may have fewer entries than there are classes; a class beyond
  // its end is not culled.
  if (!cullingDistance || index >= cullingDistance->size()) return std::nullopt;
  return (*cullingDistance)[index] * cullingDistanceFactor;
}

void SceneOptimize::Describe(TypeBuilder<SceneOptimize>& type) {
  type.Unnamed()
      .Field("materialList", &SceneOptimize::materialList)
      .Field("waterMatList", &SceneOptimize::waterMatList)
      .Field("cullingDistance", &SceneOptimize::cullingDistance)
      .Field("cullingDistanceFactor", &SceneOptimize::cullingDistanceFactor)
      .Field("centerPoint", &SceneOptimize::centerPoint);
}

}  // namespace Halcyra
