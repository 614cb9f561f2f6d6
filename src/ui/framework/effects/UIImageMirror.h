#pragma once

#include <vector>

#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell::UI {
class Image;
}

namespace Halcyra {

/// Lets an image hold one half or one quarter of a symmetric picture: it squeezes the image into that part of its
/// rectangle, fills the rest with mirrored copies, and asks the layout for a size that shows the image's native size
/// in each part. Mirroring comes from moving the corners that carry the texture coordinates.
class UIImageMirror : public Vell::UI::MeshEffect, public Vell::UI::LayoutProvider {
 public:
  /// Which mirror is built.
  enum class MirrorModeType {
    Horizontal = 0,  ///< The left half shown, the right half mirrored.
    Vertical = 1,    ///< The top half shown, the bottom half mirrored.
    Quad = 2,        ///< The top-left quarter shown, the other three mirrored.
  };

  static void Describe(Vell::TypeBuilder<UIImageMirror>& type);

  /// Which part of the rectangle the image fills and how the rest is mirrored; `Horizontal` unless set.
  MirrorModeType MirrorMode() const { return mirrorMode; }
  void SetMirrorMode(MirrorModeType value);

  void CalculateLayoutInputHorizontal() override {}
  /// Does nothing: the sizes are worked out when they are asked for.
  void CalculateLayoutInputVertical() override {}
  /// Always 0: the mirror asks for no least width.
  float MinWidth() override { return 0; }
  /// Twice the image's in `Horizontal` and `Quad` mode, the image's in `Vertical` mode; 0 without an image.
  float PreferredWidth() override;
  float FlexibleWidth() override { return -1; }
  /// Always 0: the mirror asks for no least height.
  float MinHeight() override { return 0; }
  /// Twice the image's in `Vertical` and `Quad` mode, the image's in `Horizontal` mode; 0 without an image.
  float PreferredHeight() override;
  /// Always -1: the mirror takes no share of the leftover height.
  float FlexibleHeight() override { return -1; }
  /// 0, that of a graphic, so that a layout element on the object wins over the mirror.
  int LayoutPriority() override { return 0; }

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// Mirrors a simple image; other kinds, and a graphic that is no image, come back as they are.
  std::vector<Vell::UI::Vertex>& Modify(std::vector<Vell::UI::Vertex>& list);
  /// Ends with two copies of the stream, or four in `Quad` mode, each in its part of the rectangle.
  std::vector<Vell::UI::Vertex>& ModifySimple(std::vector<Vell::UI::Vertex>& list) const;
  /// Moves the left and right corners of [start, end) by x1 and x2 and the top and bottom ones by y1 and y2, after
  /// appending an unchanged copy of each vertex unless `self` is set.
  static void ApplyMirrorDouble(std::vector<Vell::UI::Vertex>& list, size_t start, size_t end, float x1, float y1,
                                float x2, float y2, bool self);

  void OnEnable() override;

 private:
  Vell::UI::Image* TheImage();

  MirrorModeType mirrorMode = MirrorModeType::Horizontal;
  Vell::Ref<Vell::UI::Image> image;  ///< The image on its object, found at first use.
  Vell::Vector2 xy;                  ///< The rectangle's width and height as last taken.
};

}  // namespace Halcyra
