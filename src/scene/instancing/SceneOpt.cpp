/*
 * Groups the much repeated renderers below the models object once, at creation, and hands the
 * moved renderers with their groups to a culling component on the holder.
 */
#include "scene/instancing/SceneOpt.h"

#include "engine/base/Log.h"
#include "scene/instancing/CullingGroupSpawn.h"
#include "scene/instancing/KyrnGInstancingPreProccess.h"
#include "scene/optimiser/SceneGroups.h"

namespace Halcyra {

using namespace Vell;

void SceneOpt::OnCreate() {
  GameObject* models = GameObject::Find(SceneGroups::Models);
  if (!models) {
    Log::Info("Main/Models 不存在");
    return;
  }
  GameObject& holder = KyrnGInstancingPreProccess::GetGo("GInstancing");
  KyrnGInstancingPreProccess::GetGo("NotBatch");

  KyrnGInstancingPreProccess grouping(*models);
  grouping.Check(false);
  grouping.MoveTo(holder);

  auto& culling = holder.AddComponent<CullingGroupSpawn>();
  // Needs `MoveTo` to have run, since that fills both lists.
  culling.OnAwake(grouping.listMesh, grouping.listObjParent);
  culling.OnStart();
}

}  // namespace Halcyra
