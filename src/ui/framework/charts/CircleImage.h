#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"

namespace Halcyra {

/// Adds a disc of that many slices, of which `fillPercent` percent are drawn, as one quad per rim point: the radius is
/// minus the pivot's distance from the left edge, so a centred pivot starts the rim left of the centre. `uv` maps a
/// position to texture coordinates. No slices, or a zero width or height, leave the mesh empty.
void AddDisc(Vell::UI::VertexBuilder& builder, const Vell::UI::RectTransform& rect, Vell::Color color, int segmentCount,
             int fillPercent, Vell::FunctionRef<Vell::Vector2(Vell::Vector2)> uv);

/// A disc, or a pie slice of it, that shows the image's sprite; the whole rectangle maps onto the sprite, centred
/// on the pivot.
class CircleImage final : public Vell::UI::Image {
 public:
  static void Describe(Vell::TypeBuilder<CircleImage>& type);

  int SegmentCount() const { return segmentCount; }
  /// A different count rebuilds the mesh.
  void SetSegmentCount(int value);

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;

 private:
  int segmentCount = 36;  ///< Slices of the full circle.
  int fillPercent = 100;  ///< The share of the circle that is drawn, in percent.
};

/// A disc, or a pie slice of it, that shows a texture; the whole rectangle maps onto it, centred on the pivot.
class CircleRawImage final : public Vell::UI::RawImage {
 public:
  static void Describe(Vell::TypeBuilder<CircleRawImage>& type);

  int SegmentCount() const { return segmentCount; }
  /// A different count rebuilds the mesh.
  void SetSegmentCount(int value);

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;

 private:
  int segmentCount = 36;  ///< Slices of the full circle.
  int fillPercent = 100;  ///< The share of the circle that is drawn, in percent.
};

/// A graphic's colour as vertices carry it: each channel clamped to 0..1 and rounded to the nearest 255th, halves
/// to even.
Vell::Color32 VertexColorOf(Vell::Color color);

}  // namespace Halcyra
