#pragma once

#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
class Material;
class MeshFilter;
class MeshRenderer;
class Texture2D;
}  // namespace Vell

namespace Halcyra {

/// Draws the first sub-mesh of many like renderers in one go, for every camera, while it is enabled.
class GInstancing final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<GInstancing>& type);

  /// Takes the mesh, the places and the lightmap places of those renderers that the statuses mark visible.
  void Init(std::span<const Vell::Ref<Vell::MeshRenderer>> listMeshRenderer,
            const Vell::OrderedMap<Vell::Ref<Vell::MeshRenderer>, bool>& dicMeshListStatus);
  int InstanceCount() const { return static_cast<int>(materix.size()); }

  Vell::Ref<Vell::Material> material;  ///< Other groups may share it, but no renderer.
  /// The lightmap that the drawn copies share; none draws them unlit by it (white).
  Vell::Ref<Vell::Texture2D> lightmapTexture;

 private:
  void OnEnable() override;
  void OnDisable() override { beforeCamera.Reset(); }

  void Draw(Vell::Camera& camera);

  Vell::Ref<Vell::MeshFilter> meshfilter;  ///< That of the first visible renderer.
  std::vector<Vell::Matrix4x4> materix;
  /// Each copy's lightmap scale (x, y) and offset (z, w), in the order of the places.
  std::vector<Vell::Vector4> lightmapOffset;
  Vell::PropertyBlock block;
  Vell::Subscription beforeCamera;
  int servedFrame = -1;
  std::vector<int32_t> servedCameras;  ///< Those that already have this frame's draw.
};

}  // namespace Halcyra
