#pragma once

#include "engine/graphics/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Halcyra {

/// Holds the sphere of a sky: the mesh filter and the renderer of its object.
class KyrnSphereCreator final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnSphereCreator>& type);

  /// The renderer's shared material; none without a renderer.
  Vell::Ref<Vell::Material> Material() const { return MeshRenderer ? MeshRenderer->SharedMaterial() : nullptr; }

  void OnCreate() override {
    MeshFilter = GetComponent<Vell::MeshFilter>();
    MeshRenderer = GetComponent<Vell::MeshRenderer>();
  }

  Vell::Ref<Vell::MeshFilter> MeshFilter;      ///< The sphere's mesh on the same object, found when it is created.
  Vell::Ref<Vell::MeshRenderer> MeshRenderer;  ///< What draws the sphere, on the same object, found when it is created.
};

}  // namespace Halcyra
