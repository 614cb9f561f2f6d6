#pragma once

#include <span>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/render/VisibilityGroup.h"

namespace Vell {
class MeshRenderer;
}

namespace Halcyra {

/// Keeps each `GInstancing` group drawing just the renderers that the main camera sees, and inactive when it sees none.
/// However many renderers come into view or leave it in a frame, the groups are rebuilt once.
class CullingGroupSpawn final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CullingGroupSpawn>& type);

  /// Takes the renderers and, for each, the object of its group, all of them not visible.
  void OnAwake(std::span<const Vell::Ref<Vell::MeshRenderer>> renderers,
               std::span<const Vell::Ref<Vell::GameObject>> groupOfEach);
  /// Begins to watch, once there are renderers and a main camera; it is tried every frame until then.
  void OnStart() override;
  /// How often the groups have been rebuilt.
  int RebuildCount() const { return rebuildCount; }
  bool IsVisible(const Vell::Ref<Vell::GameObject>& group) const;

 private:
  void OnUpdate() override { OnStart(); }
  void OnDestroy() override { cullingGroup.Reset(); }

  void OnStateChange();

  /// The watched renderers' transforms, in their order; each is a sphere as wide as its scale.
  std::vector<Vell::Ref<Vell::Transform>> positions;
  Vell::Owned<Vell::VisibilityGroup> cullingGroup;
  std::vector<Vell::Ref<Vell::MeshRenderer>> listMesh;     ///< The watched renderers.
  std::vector<Vell::Ref<Vell::GameObject>> listObjParent;  ///< The group object of each renderer, in the same order.
  Vell::OrderedMap<Vell::Ref<Vell::GameObject>, std::vector<Vell::Ref<Vell::MeshRenderer>>> dicGoListMesh;
  Vell::OrderedMap<Vell::Ref<Vell::GameObject>, bool> dicGoStatus;
  Vell::OrderedMap<Vell::Ref<Vell::MeshRenderer>, bool> dicMeshListStatus;
  bool bInit = false;  ///< Watching has begun.
  int rebuildCount = 0;
};

}  // namespace Halcyra
