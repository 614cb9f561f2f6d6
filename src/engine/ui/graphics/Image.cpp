/*
 * Turns a sprite or a plain colour into quads according to the image's kind, and works out the
 * sizes that layout asks for. `PopulateMesh` chooses among a partial fill, a bordered grid and a
 * single quad; the grid comes from crossing the strips of both axes. Sizes in sprite pixels are
 * divided by `PixelsPerUnit` to become canvas units, and the override sprite, while set, stands in
 * for the sprite throughout.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/ImageFill.h"

namespace Vell::UI {
namespace {

/// Tiles grow beyond their own size rather than exceed this count along an axis.
constexpr float MostTiles = 100;

// The edges come as left, bottom, right, top; a sprite's border has the same order, so `axis` and
// `axis + 2` are the two ends of one axis.
Rect ToRect(const Vector4& edges) { return Rect::MinMax(edges.x, edges.y, edges.z, edges.w); }

/// A strip of a bordered image along one axis: where it lies and what it shows.
struct Strip {
  // Positions are in the rectangle's own space, the uv range in the sprite's texture.
  float from = 0;
  float to = 0;
  float uvFrom = 0;
  float uvTo = 0;
  bool isMiddle = false;
};

/// Visits the near border, the middle (stretched, or as tiles of that size) and the far border.
void ForEachStrip(const Sprite& sprite, const Rect& area, int axis, float pixelsPerUnit, bool tiled,
                  FunctionRef<void(const Strip&)> visit) {
  const float length = area.Size()[axis];
  const Vector2 border = Vector2(sprite.Border()[axis], sprite.Border()[axis + 2]) / pixelsPerUnit;
  // Borders that do not fit shrink in proportion: 10 and 30 in a length of 20 become 5 and 15,
  // which leaves no middle.
  const Vector2 fitted = border.x + border.y > length ? border * (length / (border.x + border.y)) : border;
  const float start = area.Min()[axis] + fitted.x;
  const float end = area.Max()[axis] - fitted.y;
  const Vector4 outer = sprite.OuterUv();
  const Vector4 inner = sprite.InnerUv();

  // A border of no width is skipped, so that it adds no empty quads.
  if (fitted.x > 0) visit({area.Min()[axis], start, outer[axis], inner[axis]});
  const float ownSize = sprite.Region().Size()[axis] / pixelsPerUnit - border.x - border.y;
  // A middle of 1000 units with tiles of 4 would need 250 of them, so the tile grows to 10. A
  // sprite without a middle of its own is stretched instead.
  const float tile = tiled && ownSize > 0 ? std::max(ownSize, (end - start) / MostTiles) : end - start;
  // The test of `tile` also keeps an empty middle from dividing by zero.
  for (int index = 0; tile > 0 && index < Math::CeilToInt((end - start) / tile); ++index) {
    const float from = start + tile * static_cast<float>(index);
    // The last tile is cut, not squeezed: over 25 units with tiles of 10, the third runs from 20
    // to 25 and shows only the first half of the middle's uv range.
    const float to = std::min(from + tile, end);
    visit({from, to, inner[axis], Math::Lerp(inner[axis], inner[axis + 2], (to - from) / tile), true});
  }
  if (fitted.y > 0) visit({end, area.Max()[axis], inner[axis + 2], outer[axis + 2]});
}

}  // namespace

void Image::SetSprite(const Ref<Sprite>& value) {
  // A new sprite can change the texture and the preferred size as well as the mesh, so more than
  // the vertices is marked.
  if (Assign(sprite, value)) SetAllDirty();
}

void Image::SetOverrideSprite(const Ref<Sprite>& value) {
  if (Assign(overrideSprite, value)) SetAllDirty();
}

// A NaN fails the comparison and becomes 0.
void Image::SetFillAmount(float value) { Reshape(fillAmount, value > 0 ? Math::Clamp01(value) : 0); }

float Image::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  // With a sprite of 200 and a canvas of 100 this gives 2, so 64 pixels of the sprite take 32
  // units. A missing sprite or canvas counts as 100.
  return (ShownSprite() ? ShownSprite()->PixelsPerUnit() : 100) / (canvas ? canvas->ReferencePixelsPerUnit() : 100);
}

Ref<Texture> Image::MainTexture() const { return ShownSprite() ? ShownSprite()->GetTexture() : nullptr; }

void Image::SetNativeSize() {
  if (!ShownSprite()) return;
  RectTransform& rect = GetRectTransform();
  // The anchors are brought together first, so that the size delta alone gives the size.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(NativeSize());
}

Vector2 Image::NativeSize() const {
  return ShownSprite() ? ShownSprite()->Region().Size() / PixelsPerUnit() : Vector2();
}

Vector2 Image::PreferredSize() const {
  // Sliced and tiled images can give up their whole middle, so they ask only for the borders: 10
  // and 30 pixels at 2 to a unit make 20.
  if (!ShownSprite() || (kind != Kind::Sliced && kind != Kind::Tiled)) return NativeSize();
  const Vector4& border = ShownSprite()->Border();
  return Vector2(border.x + border.z, border.y + border.w) / PixelsPerUnit();
}

Rect Image::DrawnRect() const {
  const Rect rect = PixelAdjustedRect();
  const Vector2 native = preserveAspect ? NativeSize() : Vector2();
  // Also the way out when the aspect is not to be kept or there is no sprite, and it avoids a
  // division by zero below.
  if (native.x <= 0 || native.y <= 0) return rect;
  // The smaller ratio fits both axes. A 50 by 50 sprite in 200 by 100 gets the factor 2 and draws
  // 100 by 100; the pivot shares out the 100 units left over, so 0.5 puts 50 on either side.
  const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  return {rect.Min() + Vector2::Scale(rect.Size() - size, GetRectTransform().Pivot()), size};
}

void Image::PopulateMesh(VertexBuilder& builder) {
  const Rect uv = ShownSprite() ? ToRect(ShownSprite()->OuterUv()) : Rect(0, 0, 1, 1);
  // A full fill needs no cutting and ends in the single quad, as does a sliced or tiled image
  // without a sprite.
  if (kind == Kind::Filled && fillAmount < 1) {
    AddFilledRect(builder, DrawnRect(), GetColor(), uv, {fillMethod, fillOrigin, fillClockwise, fillAmount});
  } else if (ShownSprite() && (kind == Kind::Sliced || kind == Kind::Tiled)) {
    AddBordered(builder);
  } else {
    builder.AddRect(DrawnRect(), GetColor(), uv);
  }
}

void Image::AddBordered(VertexBuilder& builder) const {
  const Sprite& shown = *ShownSprite();
  // Takes the whole rectangle and not `DrawnRect`, so `preserveAspect` has no effect on bordered
  // images.
  const Rect area = PixelAdjustedRect();
  const float pixelsPerUnit = PixelsPerUnit();
  // Each strip across meets each strip up: a sliced image with all four borders gives 3 by 3
  // quads. When tiled, the edges repeat along with the middle.
  ForEachStrip(shown, area, 0, pixelsPerUnit, kind == Kind::Tiled, [&](const Strip& x) {
    ForEachStrip(shown, area, 1, pixelsPerUnit, kind == Kind::Tiled, [&](const Strip& y) {
      // Only quads in the middle of both axes are left out; the edges are middle along one axis
      // and stay.
      if (x.isMiddle && y.isMiddle && !fillCenter) return;
      builder.AddRect(Rect::MinMax(x.from, y.from, x.to, y.to), GetColor(),
                      Rect::MinMax(x.uvFrom, y.uvFrom, x.uvTo, y.uvTo));
    });
  });
}

void Image::Describe(TypeBuilder<Image>& type) {
  RegisterEnum<Kind>(
      {{"Simple", Kind::Simple}, {"Sliced", Kind::Sliced}, {"Tiled", Kind::Tiled}, {"Filled", Kind::Filled}});
  RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                            {"Vertical", FillMethod::Vertical},
                            {"Radial90", FillMethod::Radial90},
                            {"Radial180", FillMethod::Radial180},
                            {"Radial360", FillMethod::Radial360}});
  // The override sprite has a property below but no field, unlike the sprite itself.
  type.Field("sprite", &Image::sprite)
      .Field("kind", &Image::kind)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillOrigin", &Image::fillOrigin)
      .Property("Sprite", &Image::GetSprite, &Image::SetSprite)
      .Property("Kind", &Image::GetKind, &Image::SetKind)
      .Property("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
      .Property("FillCenter", &Image::FillCenter, &Image::SetFillCenter)
      .Property("FillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property("FillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Property("FillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
      .Property("FillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Property("OverrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite)
      .Property("PixelsPerUnit", &Image::PixelsPerUnit)
      .Property("PreferredWidth", &Image::PreferredWidth)
      .Property("PreferredHeight", &Image::PreferredHeight);
}

}  // namespace Vell::UI
