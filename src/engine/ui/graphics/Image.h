#pragma once

#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell {
class Sprite;
}

namespace Vell::UI {

/// Shows a sprite, or a plain colour without one. Its quads run clockwise from bottom left.
class Image : public MaskableGraphic, public LayoutProvider {
 public:
  /// How the sprite fills the rectangle.
  enum class Kind {
    Simple,  ///< Stretched over the whole rectangle.
    Sliced,  ///< The sprite's border keeps its size.
    Tiled,   ///< The same, and the middle repeats instead of stretching.
    Filled,  ///< Only a share of it shows.
  };
  /// How a filled image grows with its amount.
  enum class FillMethod {
    Horizontal,  ///< From one side to the other.
    Vertical,    ///< From the bottom or the top.
    Radial90,    ///< A quarter turn about a corner.
    Radial180,   ///< A half turn about the middle of an edge.
    Radial360,   ///< A whole turn about the centre.
  };

  static void Describe(TypeBuilder<Image>& type);

  const Ref<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(const Ref<Sprite>& value);
  /// Shown in place of the sprite while it is set.
  const Ref<Sprite>& OverrideSprite() const { return overrideSprite; }
  void SetOverrideSprite(const Ref<Sprite>& value);
  Kind GetKind() const { return kind; }
  void SetKind(Kind value) { Reshape(kind, value); }
  /// Whether a simple or filled image keeps the sprite's shape.
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value) { Reshape(preserveAspect, value); }
  /// Whether a sliced or tiled image draws what is inside its border.
  bool FillCenter() const { return fillCenter; }
  void SetFillCenter(bool value) { Reshape(fillCenter, value); }
  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod value) { Reshape(fillMethod, value); }
  /// Held between 0 and 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);
  bool FillClockwise() const { return fillClockwise; }
  void SetFillClockwise(bool value) { Reshape(fillClockwise, value); }
  /// Where the fill starts. Horizontal: left, right. Vertical: bottom, top. Radial90: the corners clockwise from bottom
  /// left. Radial180: the edges clockwise from the bottom. Radial360: bottom, right, top, left.
  int FillOrigin() const { return fillOrigin; }
  void SetFillOrigin(int value) { Reshape(fillOrigin, value); }
  /// The sprite's pixels to a unit of the canvas.
  float PixelsPerUnit() const;

  Ref<Texture> MainTexture() const override;
  void SetNativeSize() override;
  /// The sprite's width in canvas units; for sliced and tiled images the width of its borders alone. 0 without a
  /// sprite.
  float PreferredWidth() override { return PreferredSize().x; }
  /// The sprite's height in canvas units; for sliced and tiled images the height of its borders alone. 0 without a
  /// sprite.
  float PreferredHeight() override { return PreferredSize().y; }

 protected:
  void PopulateMesh(VertexBuilder& builder) override;

 private:
  template <class T>
  void Reshape(T& field, T value) {
    if (Assign(field, value)) SetVerticesDirty();
  }

  const Ref<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  Vector2 NativeSize() const;
  Vector2 PreferredSize() const;
  Rect DrawnRect() const;
  void AddBordered(VertexBuilder& builder) const;

  Ref<Sprite> sprite;  ///< What it shows; none shows its colour alone.
  Ref<Sprite> overrideSprite;
  Kind kind = Kind::Simple;                       ///< How the sprite fills the rectangle.
  bool preserveAspect = false;                    ///< Whether a simple or filled image keeps the sprite's shape.
  bool fillCenter = true;                         ///< Whether a sliced or tiled image draws inside its border.
  FillMethod fillMethod = FillMethod::Radial360;  ///< How a filled image grows with its amount.
  float fillAmount = 1;                           ///< The share of a filled image that shows, from 0 to 1.
  bool fillClockwise = true;                      ///< Whether a radial fill turns clockwise.
  int fillOrigin = 0;                             ///< Where the fill starts; see `FillOrigin`.
};

}  // namespace Vell::UI
