/*
 * Watches one bounding sphere per renderer and turns changes in their visibility into active or
 * inactive groups. The same index stands for a renderer, its group and its sphere throughout, and
 * each report of a change leads to a full recount from the visibility group. Renderers must be
 * handed over before watching can begin.
 */
#include "scene/instancing/CullingGroupSpawn.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scene/instancing/GInstancing.h"

namespace Halcyra {

using namespace Vell;

void CullingGroupSpawn::OnAwake(std::span<const Ref<MeshRenderer>> renderers,
                                std::span<const Ref<GameObject>> groupOfEach) {
  listMesh.assign(renderers.begin(), renderers.end());
  listObjParent.clear();
  dicGoListMesh.clear();
  for (int i = 0; i < std::ssize(listMesh); ++i) {
    const Ref<GameObject>& group = At(groupOfEach, i);
    listObjParent.push_back(group);
    // Several renderers may share a group: its list grows with each, while `try_emplace` leaves
    // the one status entry as it is.
    dicGoListMesh[group].push_back(listMesh[i]);
    dicGoStatus.try_emplace(group, false);
    dicMeshListStatus.try_emplace(listMesh[i], false);
  }
}

void CullingGroupSpawn::OnStart() {
  // Once `bInit` is set the camera is no longer looked up, so the call from each update ends here.
  Camera* camera = bInit || listMesh.empty() ? nullptr : Camera::Main();
  if (!camera) return;

  positions.clear();
  std::vector<BoundingSphere> spheres(listMesh.size());
  for (size_t i = 0; i < spheres.size(); ++i) {
    // A missing renderer still takes a slot, or the indices after it would no longer match
    // `listMesh` and `listObjParent`.
    positions.emplace_back(listMesh[i] ? &listMesh[i]->GetTransform() : nullptr);
    if (!positions[i]) continue;
    // The radius is the length of the local scale vector: a scale of (1, 1, 1) gives about 1.73.
    spheres[i] = {positions[i]->Position(), positions[i]->LocalScale().Magnitude()};
  }
  Log::Info(camera->Name());
  cullingGroup = VisibilityGroup::New();
  cullingGroup->SetTargetCamera(camera);
  cullingGroup->SetSpheres(spheres);
  cullingGroup->changesReported.Add([this] { OnStateChange(); });
  bInit = true;
}

bool CullingGroupSpawn::IsVisible(const Ref<GameObject>& group) const {
  const bool* visible = dicGoStatus.Find(group);
  return visible && *visible;
}

void CullingGroupSpawn::OnStateChange() {
  if (!cullingGroup) return;
  ++rebuildCount;
  // Everything starts as hidden, so a single visible renderer is enough to show its group, and a
  // group without one stays hidden.
  for (auto& [group, visible] : dicGoStatus) visible = false;
  for (auto& [renderer, visible] : dicMeshListStatus) visible = false;
  for (int i = 0; i < std::ssize(listMesh); ++i) {
    if (!cullingGroup->IsVisible(i)) continue;
    dicGoStatus[listObjParent[i]] = true;
    dicMeshListStatus[listMesh[i]] = true;
  }
  // Activation may run scripts, so each group is looked up afresh rather than walked by reference.
  for (const Ref<GameObject>& group : dicGoStatus.Keys()) {
    if (!group) continue;
    if (IsVisible(group)) {
      group->SetActive(true);
      // The full list is passed with the statuses; `Init` itself leaves out the hidden renderers.
      const auto* renderers = dicGoListMesh.Find(group);
      if (auto* instancing = group->GetComponent<GInstancing>(); instancing && renderers) {
        instancing->Init(*renderers, dicMeshListStatus);
      }
    } else {
      group->SetActive(false);
    }
  }
}

void CullingGroupSpawn::Describe(TypeBuilder<CullingGroupSpawn>& type) {
  type.Unnamed()
      .Field("positions", &CullingGroupSpawn::positions)
      .Field("listMesh", &CullingGroupSpawn::listMesh)
      .Field("listObjParent", &CullingGroupSpawn::listObjParent)
      .Field("bInit", &CullingGroupSpawn::bInit);
}

}  // namespace Halcyra
