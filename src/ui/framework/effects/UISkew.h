#pragma once

#include <vector>

#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

/// Moves the four corners of a graphic's area and drags every vertex along with the blend of the corners around it.
class UISkew : public Vell::UI::MeshEffect {
 public:
  /// Which area the corners belong to.
  enum class SkewMode {
    FullRect = 0,  ///< The object's rectangle.
    TextArea = 1,  ///< The bounds of the vertices.
  };

  static void Describe(Vell::TypeBuilder<UISkew>& type);

  Vell::Vector2 UpperLeftOffset() const { return upperLeftOffset; }
  /// Offsets closer than a squared distance of 1e-10 count as equal.
  void SetUpperLeftOffset(Vell::Vector2 value) { SetOffset(upperLeftOffset, value); }
  Vell::Vector2 UpperRightOffset() const { return upperRightOffset; }
  void SetUpperRightOffset(Vell::Vector2 value) { SetOffset(upperRightOffset, value); }
  Vell::Vector2 LowerLeftOffset() const { return lowerLeftOffset; }
  void SetLowerLeftOffset(Vell::Vector2 value) { SetOffset(lowerLeftOffset, value); }
  Vell::Vector2 LowerRightOffset() const { return lowerRightOffset; }
  void SetLowerRightOffset(Vell::Vector2 value) { SetOffset(lowerRightOffset, value); }

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// The same list, skewed; none, which leaves the mesh as it is, when the area has no width or no height.
  std::vector<Vell::UI::Vertex>* Modify(std::vector<Vell::UI::Vertex>& list) const;

 private:
  void SetOffset(Vell::Vector2& field, Vell::Vector2 value);

  /// Whether the corners are those of the rectangle or of the vertices' bounds.
  SkewMode skewMode = SkewMode::FullRect;
  // How far each corner of the area moves, in the graphic's units.
  Vell::Vector2 lowerLeftOffset;   ///< The lower left corner's.
  Vell::Vector2 lowerRightOffset;  ///< The lower right corner's.
  Vell::Vector2 upperLeftOffset;
  Vell::Vector2 upperRightOffset;  ///< The upper right corner's.
};

}  // namespace Halcyra
