#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace Vell::UI {

/// Draws a coloured, shifted copy of the graphic beneath it.
class Shadow : public MeshEffect {
 public:
  static void Describe(TypeBuilder<Shadow>& type);

  /// The colour of the copy, half transparent black unless set.
  const Color& EffectColor() const { return effectColor; }
  void SetEffectColor(const Color& value);
  /// How far the copy is shifted, in the graphic's units; (1, -1) puts it right and below.
  Vector2 EffectDistance() const { return effectDistance; }
  void SetEffectDistance(Vector2 value);
  /// Whether the copy fades with the graphic's own alpha.
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexBuilder& mesh) override;

 protected:
  /// Puts one copy beneath the mesh for each offset.
  void AddCopies(VertexBuilder& mesh, std::span<const Vector2> offsets) const;

 private:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};

/// A shadow towards each of the four corners.
class Outline final : public Shadow {
 public:
  static void Describe(TypeBuilder<Outline>& type);

  void ModifyMesh(VertexBuilder& mesh) override;
};

}  // namespace Vell::UI
