#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace Halcyra {

/// Flips a graphic's vertices about the centre of its rectangle, horizontally, vertically or both. It flips whether or
/// not it is enabled, and writing its flags marks nothing: the flip shows at the graphic's next rebuild.
class UIFlippable : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<UIFlippable>& type);

  /// Whether left and right are swapped.
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  /// Whether top and bottom are swapped; stored under the name "veritical".
  bool Vertical() const { return veritical; }
  void SetVertical(bool value) { veritical = value; }

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;

 private:
  bool horizontal = false;
  bool veritical = false;
};

}  // namespace Halcyra
