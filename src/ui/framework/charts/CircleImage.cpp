/*
 * Builds the disc meshes for a sprite image and for a raw texture image. Both PopulateMesh methods
 * hand AddDisc their rectangle, colour and slice settings, with a function that turns a position
 * into texture coordinates, which AddDisc calls for the centre and for each rim point. The setters
 * mark the vertices dirty only when the count really changes.
 */
#include "ui/framework/charts/CircleImage.h"

#include <cmath>

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

namespace {

constexpr float FullTurn = 6.2831855f;

// Clamping comes first so that the result fits a byte. A channel of 0.5 gives 127.5, which rounds
// to 128.
uint8_t ChannelByte(float channel) { return Math::ToInt<uint8_t>(Math::RoundHalfEven(Math::Clamp01(channel) * 255)); }

}  // namespace

Color32 VertexColorOf(Color color) {
  return {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
}

void AddDisc(VertexBuilder& builder, const RectTransform& rect, Color color, int segmentCount, int fillPercent,
             FunctionRef<Vector2(Vector2)> uv) {
  const int segments = segmentCount;
  const Rect area = rect.LocalRect();
  // A divisor of zero would give positions or coordinates that are not numbers.
  if (segments <= 0 || !(area.width != 0) || !(area.height != 0)) return;
  // A pivot of 0.5 and a width of 100 give -50, so angle 0 lies at (-50, 0).
  const float radius = -(rect.Pivot().x * area.width);
  // A lower percentage narrows the slices and keeps their number: 36 slices at 50 percent are 5
  // degrees each.
  const float step = static_cast<float>(fillPercent) / 100 * FullTurn / static_cast<float>(segments);
  const Color32 shade = VertexColorOf(color);
  const auto corner = [&](Vector2 at) {
    const Vector2 texture = uv(at);
    return Vertex{
        .position = {at.x, at.y, 0}, .color = shade, .uv0 = {texture.x, texture.y, 0, 0}, .normal = {}, .tangent = {}};
  };
  const Vertex centre = corner({});
  Vertex previous = centre;
  // One pass more than there are slices: the first quad runs from the centre to the first rim
  // point and has no area.
  for (int k = 0; k <= segments; ++k) {
    const float angle = static_cast<float>(k) * step;
    const Vertex rim = corner({std::cos(angle) * radius, std::sin(angle) * radius});
    // The centre appears twice, so the quad collapses into a single triangle, one slice of the
    // disc.
    const Vertex quad[4] = {previous, rim, centre, centre};
    builder.AddQuad(quad);
    previous = rim;
  }
}

void CircleImage::SetSegmentCount(int value) {
  if (Assign(segmentCount, value)) SetVerticesDirty();
}

void CircleImage::PopulateMesh(VertexBuilder& builder) {
  const Ref<Sprite>& shown = OverrideSprite() ? OverrideSprite() : GetSprite();
  const Vector4 outer = shown ? shown->OuterUv() : Vector4();
  const Rect area = GetRectTransform().LocalRect();
  // Position 0 maps to the middle of the sprite's outer rectangle, and x = width / 2 to outer.z.
  // AddDisc rules out a zero width or height before it calls this, so the divisions hold.
  AddDisc(builder, GetRectTransform(), GetColor(), segmentCount, fillPercent, [&](Vector2 at) {
    return Vector2((outer.x + outer.z) / 2 + at.x * (outer.z - outer.x) / area.width,
                   (outer.y + outer.w) / 2 + at.y * (outer.w - outer.y) / area.height);
  });
}

void CircleRawImage::SetSegmentCount(int value) {
  if (Assign(segmentCount, value)) SetVerticesDirty();
}

void CircleRawImage::PopulateMesh(VertexBuilder& builder) {
  const Rect area = GetRectTransform().LocalRect();
  // With a width of 100, x from -50 to 50 maps to 0 to 1.
  AddDisc(builder, GetRectTransform(), GetColor(), segmentCount, fillPercent,
          [&](Vector2 at) { return Vector2(at.x / area.width + 0.5f, at.y / area.height + 0.5f); });
}

void CircleImage::Describe(TypeBuilder<CircleImage>& type) {
  type.Alias("Halcyra.CircleImage")
      .Field("segmentCount", &CircleImage::segmentCount)
      .Field("fillPercent", &CircleImage::fillPercent)
      .Property("SegmentCount", &CircleImage::SegmentCount, &CircleImage::SetSegmentCount);
}

void CircleRawImage::Describe(TypeBuilder<CircleRawImage>& type) {
  type.Field("segmentCount", &CircleRawImage::segmentCount)
      .Field("fillPercent", &CircleRawImage::fillPercent)
      .Property("SegmentCount", &CircleRawImage::SegmentCount, &CircleRawImage::SetSegmentCount);
}

}  // namespace Halcyra
