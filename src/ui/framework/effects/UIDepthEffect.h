#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

/// Gives a text a solid extrusion: four coloured copies of its glyphs at a quarter, half, three quarters and all of the
/// depth, the shallowest drawn first, optionally pulled in by perspective.
class UIDepthEffect : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<UIDepthEffect>& type);

  const Vell::Color& EffectColor() const { return effectColor; }
  /// Colours closer than a squared distance of 1e-10 count as equal; so do two-float values.
  void SetEffectColor(const Vell::Color& value);
  Vell::Vector2 DirectionAndDepth() const { return directionAndDepth; }
  void SetDirectionAndDepth(Vell::Vector2 value);
  Vell::Vector2 DepthPerspectiveStrength() const { return depthPerspectiveStrength; }
  void SetDepthPerspectiveStrength(Vell::Vector2 value);
  bool OnlyInitialCharactersGenerateDepth() const { return onlyInitialCharactersGenerateDepth; }
  void SetOnlyInitialCharactersGenerateDepth(bool value);
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// The layers and then everything the stream held; none, which leaves the mesh as it is, when there is nothing to
  /// extrude: no glyphs, no text to count them by, or fewer stream vertices than glyphs.
  std::vector<Vell::UI::Vertex>* Modify(std::vector<Vell::UI::Vertex>& list);
  /// Turns [start, end) into a layer moved by (x, y) × `factor`, and appends its untouched vertices.
  void ApplyShadowZeroAlloc(std::vector<Vell::UI::Vertex>& list, Vell::Color32 color, size_t start, size_t end, float x,
                            float y, float factor) const;

 private:
  void MeasureArea(const std::vector<Vell::UI::Vertex>& source);

  /// The colour of the extruded layers; their alpha multiplies the text's with `useGraphicAlpha`.
  Vell::Color effectColor{0, 0, 0, 1};
  /// Offset of the deepest layer, in the graphic's units.
  Vell::Vector2 directionAndDepth{-1, 1};
  /// Perspective pull per axis; 0 is none.
  Vell::Vector2 depthPerspectiveStrength;
  /// Extrudes only the text's own glyphs, not the copies that earlier effects put in front of them.
  bool onlyInitialCharactersGenerateDepth = true;
  bool useGraphicAlpha = true;  ///< Whether the layers fade with the text's own vertex alpha.
  // The extruded area at the last rebuild with perspective.
  Vell::Vector2 overallTextSize;  ///< Width and height of the extruded area at the last rebuild with perspective.
  Vell::Vector2 topLeftPos;       ///< Smallest x, largest y.
  Vell::Vector2 bottomRightPos;   ///< Largest x, smallest y.
  std::vector<Vell::UI::Vertex> source;  ///< The glyphs and their layers, kept for the next rebuild.
};

}  // namespace Halcyra
