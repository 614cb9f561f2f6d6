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
  cullingGroup.Reset();
  listMesh.assign(renderers.begin(), renderers.end());
  groups.clear();
  for (int i = 0; i < std::ssize(listMesh); ++i) groups[At(groupOfEach, i)].push_back(i);
}

void CullingGroupSpawn::OnStart() {
  Camera* camera = cullingGroup || listMesh.empty() ? nullptr : Camera::Main();
  if (!camera) return;

  std::vector<BoundingSphere> spheres(listMesh.size());
  for (size_t i = 0; i < spheres.size(); ++i) {
    if (!listMesh[i]) continue;
    const Transform& place = listMesh[i]->GetTransform();
    spheres[i] = {place.Position(), place.LocalScale().Magnitude()};
  }
  Log::Info(camera->Name());
  cullingGroup = VisibilityGroup::New();
  cullingGroup->SetTargetCamera(camera);
  cullingGroup->SetSpheres(spheres);
  cullingGroup->changesReported.Add([this] { OnStateChange(); });
}

void CullingGroupSpawn::OnStateChange() {
  ++rebuildCount;
  for (const auto& [group, members] : groups) {
    if (!group || !cullingGroup) continue;
    visible.clear();
    for (const int index : members) {
      if (cullingGroup->IsVisible(index)) visible.push_back(listMesh[index]);
    }
    if (auto* instancing = group->GetComponent<GInstancing>()) instancing->Init(visible);
    group->SetActive(!visible.empty());
  }
}

void CullingGroupSpawn::Describe(TypeBuilder<CullingGroupSpawn>& type) { type.Unnamed(); }

}  // namespace Halcyra
