#pragma once

#include "engine/graphics/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Halcyra {

/// Holds the sphere of a sky: the mesh filter and the renderer of its object.
class KyrnSphereCreator final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnSphereCreator>& type) {
    type.PublicField("MeshFilter", &KyrnSphereCreator::MeshFilter)
        .PublicField("MeshRenderer", &KyrnSphereCreator::MeshRenderer)
        .Property("Material", &KyrnSphereCreator::Material);
  }

  /// The renderer's shared material; none without a renderer.
  Vell::Ref<Vell::Material> Material() const { return MeshRenderer ? MeshRenderer->SharedMaterial() : nullptr; }

  void OnCreate() override {
    MeshFilter = GetComponent<Vell::MeshFilter>();
    MeshRenderer = GetComponent<Vell::MeshRenderer>();
  }

  Vell::Ref<Vell::MeshFilter> MeshFilter;
  Vell::Ref<Vell::MeshRenderer> MeshRenderer;
};

}  // namespace Halcyra
