#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

/// Surrounds a graphic with five offset copies of it: three in a shadow colour, then two in a highlight colour, all
/// beneath the graphic itself.
class UIOuterBevel : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<UIOuterBevel>& type);

  /// The colour of the two copies shifted towards the upper left, white unless set.
  const Vell::Color& HighlightColor() const { return highlightColor; }
  /// Colours closer than a squared distance of 1e-10 count as equal; so do two-float values.
  void SetHighlightColor(const Vell::Color& value);
  /// The colour of the three copies shifted mostly towards the lower right, black unless set.
  const Vell::Color& ShadowColor() const { return shadowColor; }
  void SetShadowColor(const Vell::Color& value);
  Vell::Vector2 BevelDirectionAndDepth() const { return bevelDirectionAndDepth; }
  void SetBevelDirectionAndDepth(Vell::Vector2 value);
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// Five layers of n vertices each, then the n vertices of the graphic; the same list.
  std::vector<Vell::UI::Vertex>& Modify(std::vector<Vell::UI::Vertex>& list) const;
  /// Turns [start, end) into a layer moved by (x, y), and appends its untouched vertices.
  void ApplyShadowZeroAlloc(std::vector<Vell::UI::Vertex>& list, Vell::Color32 color, size_t start, size_t end, float x,
                            float y) const;

 private:
  Vell::Color highlightColor{1, 1, 1, 1};
  Vell::Color shadowColor{0, 0, 0, 1};
  /// The bevel's offset, in the graphic's units.
  Vell::Vector2 bevelDirectionAndDepth{1, 1};
  bool useGraphicAlpha = true;
};

}  // namespace Halcyra
