#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace Halcyra {

/// Wraps a graphic around a vertical cylinder whose axis lies `radius` behind it: x = 0 stays in front, and a quarter
/// of the circumference to the right comes forward to the cylinder's side.
class UICylinderText : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<UICylinderText>& type);

  /// Works on the mesh's own vertices. A radius of 0 leaves them as they are.
  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;

 private:
  float radius = 220;  ///< In the graphic's units.
};

}  // namespace Halcyra
