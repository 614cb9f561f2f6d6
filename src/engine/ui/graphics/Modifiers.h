#pragma once

#include "engine/object/Ref.h"

namespace Vell {
class Material;
}

namespace Vell::UI {

class VertexBuilder;

/// A component that changes the mesh of the graphic on its object. All are called in component order, disabled too.
class MeshModifier {
 public:
  virtual void ModifyMesh(VertexBuilder& mesh) = 0;

 protected:
  ~MeshModifier() = default;
};

/// A component that swaps the material of the graphic on its object. All are called in component order, disabled too.
/// Masking is no matter of materials: any material whose shader uses UI.glsl is masked as it is.
class MaterialModifier {
 public:
  virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) = 0;

 protected:
  ~MaterialModifier() = default;
};

}  // namespace Vell::UI
