#include "engine/ui/graphics/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace Vell::UI {
namespace {

/// A sector of the unit square: its centre, and the angles that a full fill covers, in eighths of a turn clockwise from
/// up.
struct Sweep {
  Vector2 center;
  Vector2 reach;  ///< From the centre to the edges.
  float start = 0;
  float length = 0;
};

Sweep SweepOf(const Fill& fill) {
  const int origin = fill.origin & 3;
  const auto quarter = static_cast<float>(origin * 2);
  if (fill.method == Image::FillMethod::Radial90) {
    constexpr Vector2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return {Corners[origin], {1, 1}, quarter, 2};
  }
  if (fill.method == Image::FillMethod::Radial180) {
    constexpr Vector2 Edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    return {Edges[origin], origin % 2 == 0 ? Vector2(0.5f, 1) : Vector2(1, 0.5f), quarter - 2, 4};
  }
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, 4 - quarter, 8};
}

/// Where the ray at that angle leaves the square.
Vector2 EdgePoint(const Sweep& sweep, float eighths) {
  const Vector2 direction(std::sin(eighths * Math::Pi / 4), std::cos(eighths * Math::Pi / 4));
  return sweep.center + Vector2::Scale(direction / std::max(std::abs(direction.x), std::abs(direction.y)), sweep.reach);
}

Rect PartOf(const Rect& whole, const Rect& share) {
  return Rect::MinMax(whole.NormalizedToPoint(share.Min()), whole.NormalizedToPoint(share.Max()));
}

}  // namespace

void AddFilledRect(VertexBuilder& builder, const Rect& rect, Color32 color, const Rect& uv, const Fill& fill) {
  if (fill.amount <= 0) return;
  if (fill.method == Image::FillMethod::Horizontal || fill.method == Image::FillMethod::Vertical) {
    const float start = fill.origin == 1 ? 1 - fill.amount : 0;
    const Rect share =
        fill.method == Image::FillMethod::Horizontal ? Rect(start, 0, fill.amount, 1) : Rect(0, start, 1, fill.amount);
    return builder.AddRect(PartOf(rect, share), color, PartOf(uv, share));
  }

  const auto vertexAt = [&](Vector2 share) {
    const Vector2 point = rect.NormalizedToPoint(share);
    const Vector2 texel = uv.NormalizedToPoint(share);
    return Vertex{.position = {point.x, point.y, 0}, .color = color, .uv0 = {texel.x, texel.y, 0, 0}};
  };
  // One quad for each quarter: the centre, the two ends of the arc, and between them the square's corner.
  const Sweep sweep = SweepOf(fill);
  const float from = fill.clockwise ? sweep.start : sweep.start + sweep.length * (1 - fill.amount);
  const float to = from + sweep.length * fill.amount;
  for (int quarter = 0; quarter < static_cast<int>(sweep.length) / 2; ++quarter) {
    const float corner = sweep.start + static_cast<float>(quarter * 2 + 1);
    const float first = std::max(from, corner - 1);
    const float last = std::min(to, corner + 1);
    if (first >= last) continue;
    builder.AddQuad(std::array{vertexAt(sweep.center), vertexAt(EdgePoint(sweep, first)),
                               vertexAt(EdgePoint(sweep, std::clamp(corner, first, last))),
                               vertexAt(EdgePoint(sweep, last))});
  }
}

}  // namespace Vell::UI
