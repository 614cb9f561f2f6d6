/*
 * Recolours the vertices of a triangle stream with a two-colour gradient, leaving their positions
 * and number alone. ModifyMesh passes the stream to Modify, which chooses by mode: the global
 * modes work out each vertex's share from its position, while the local mode picks one of the two
 * colours by the vertex's place in its quad. Both ways end in Finish, which combines the gradient
 * with the vertex's own colour. The setters mark the vertices dirty so that a change shows.
 */
#include "ui/framework/effects/UIGradient.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/effects/MeshLayers.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A share of a span, held to 0..1. A point on the edge of a span of no size is at 0, beyond it at either end.
float Share(float offset, float span) {
  // A zero span is left to floating-point rules: 0 / 0 is NaN and is caught below, while 5 / 0 is
  // infinity and clamps to 1.
  const float t = offset / span;
  if (std::isnan(t)) return 0;
  return Math::Clamp01(t);
}

// Stream positions, k = index mod 6, that take the first colour.
constexpr bool TextTop[6] = {true, true, false, false, false, true};
// Read together with TextTop, this gives the corner order of a text quad: top left, top right,
// bottom right, bottom right, bottom left, top left.
constexpr bool TextLeft[6] = {true, false, false, false, true, true};
constexpr bool ImageTop[6] = {false, true, true, true, false, false};
// An image quad runs bottom left, top left, top right, top right, bottom right, bottom left, so
// the text tables would colour the wrong corners.
constexpr bool ImageLeft[6] = {true, true, false, false, false, true};

}  // namespace

Color UIGradient::CalculateColor(const Color& initialColor, const Color& newColor, ColorModeEnum colorMode) {
  switch (colorMode) {
    case ColorModeEnum::Multiply:
      return {initialColor.r * newColor.r, initialColor.g * newColor.g, initialColor.b * newColor.b,
              initialColor.a * newColor.a};
    case ColorModeEnum::Additive:
      // The sums are not clamped here: 0.8 + 0.5 gives 1.3.
      return {initialColor.r + newColor.r, initialColor.g + newColor.g, initialColor.b + newColor.b,
              initialColor.a + newColor.a};
    case ColorModeEnum::Override:
      // Override shares the final return with any value outside the enum.
      break;
  }
  return newColor;
}

void UIGradient::SetGradientMode(GradientModeEnum value) {
  if (Assign(gradientMode, value)) SetVerticesDirty();
}

void UIGradient::SetGradientDirection(GradientDirectionEnum value) {
  if (Assign(gradientDirection, value)) SetVerticesDirty();
}

void UIGradient::SetColorMode(ColorModeEnum value) {
  if (Assign(colorMode, value)) SetVerticesDirty();
}

void UIGradient::SetColor1(const Color& value) {
  if (Color::Approximately(value, vertex1)) return;
  vertex1 = value;
  SetVerticesDirty();
}

void UIGradient::SetColor2(const Color& value) {
  if (Color::Approximately(value, vertex2)) return;
  vertex2 = value;
  SetVerticesDirty();
}

void UIGradient::SetUseGraphicAlpha(bool value) {
  if (Assign(useGraphicAlpha, value)) SetVerticesDirty();
}

void UIGradient::ModifyMesh(UI::VertexBuilder& mesh) {
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return &Modify(list); });
}

std::vector<UI::Vertex>& UIGradient::Modify(std::vector<UI::Vertex>& list) const {
  if (gradientMode == GradientModeEnum::Local) {
    ModifyLocal(list);
  } else {
    ModifyGlobal(list);
  }
  return list;
}

void UIGradient::ModifyGlobal(std::vector<UI::Vertex>& list) const {
  // The rectangle can be larger than the mesh: glyphs that fill only the middle half of its height
  // show shares 0.25 to 0.75, never the pure end colours. The bounds of the mesh itself always
  // reach both ends, unless they have no size on that axis.
  const std::optional<Rect> bounds =
      gradientMode == GradientModeEnum::GlobalFullRect ? GetRectTransform().LocalRect() : MeshLayers::Bounds(list);
  if (!bounds) return;
  const bool horizontal = gradientDirection == GradientDirectionEnum::Horizontal;
  for (UI::Vertex& vertex : list) {
    // The vertical share is counted down from the top: with YMax 50 and height 100, y = 25 gives
    // 0.25, three parts first colour to one part second.
    const float t = horizontal ? Share(vertex.position.x - bounds->XMin(), bounds->width)
                               : Share(bounds->YMax() - vertex.position.y, bounds->height);
    // Share already holds t to 0..1, so the unclamped blend cannot overshoot.
    Finish(vertex, Color::LerpUnclamped(vertex1, vertex2, t));
  }
}

void UIGradient::ModifyLocal(std::vector<UI::Vertex>& list) const {
  // The cast also gives null when there is no graphic, which then takes the image order.
  if (dynamic_cast<const UI::Text*>(GetGraphic())) {
    ModifyLocalText(list);
  } else {
    ModifyLocalImage(list);
  }
}

void UIGradient::ModifyLocalText(std::vector<UI::Vertex>& list) const {
  ModifyQuads(list, gradientDirection == GradientDirectionEnum::Vertical ? TextTop : TextLeft);
}

void UIGradient::ModifyLocalImage(std::vector<UI::Vertex>& list) const {
  ModifyQuads(list, gradientDirection == GradientDirectionEnum::Vertical ? ImageTop : ImageLeft);
}

void UIGradient::ModifyQuads(std::vector<UI::Vertex>& list, const bool (&firstCorners)[6]) const {
  // Only the index counts, so the stream must consist of whole quads: index 13 is position 1 of
  // the third quad. One missing vertex would shift the colours of all that follow.
  for (size_t index = 0; index < list.size(); ++index) Finish(list[index], firstCorners[index % 6] ? vertex1 : vertex2);
}

void UIGradient::Finish(UI::Vertex& vertex, const Color& gradient) const {
  // The own colour is saved first, because its alpha is still needed after the vertex has been
  // overwritten.
  const Color32 own = vertex.color;
  vertex.color = Color32::RoundHalfEven(CalculateColor(own, gradient, colorMode));
  if (useGraphicAlpha) vertex.color.a = MeshLayers::ScaleAlpha(vertex.color.a, own.a);
}

void UIGradient::Describe(TypeBuilder<UIGradient>& type) {
  RegisterEnum<GradientModeEnum>({{"GlobalFullRect", GradientModeEnum::GlobalFullRect},
                                  {"GlobalTextArea", GradientModeEnum::GlobalTextArea},
                                  {"Local", GradientModeEnum::Local}});
  RegisterEnum<GradientDirectionEnum>(
      {{"Vertical", GradientDirectionEnum::Vertical}, {"Horizontal", GradientDirectionEnum::Horizontal}});
  RegisterEnum<ColorModeEnum>({{"Override", ColorModeEnum::Override},
                               {"Additive", ColorModeEnum::Additive},
                               {"Multiply", ColorModeEnum::Multiply}});
  // The material effects have a ColorModeEnum of their own, so this one is registered under a name
  // qualified by its class.
  TypeBuilder<ColorModeEnum>().ScriptName("UIGradient.ColorModeEnum");
  // The same members are reachable in two ways: directly as fields, and as properties whose
  // setters mark the vertices dirty. The fields `vertex1` and `vertex2` are the properties Color1
  // and Color2.
  type.Field("gradientMode", &UIGradient::gradientMode)
      .Field("gradientDirection", &UIGradient::gradientDirection)
      .Field("colorMode", &UIGradient::colorMode)
      .Field("vertex1", &UIGradient::vertex1)
      .Field("vertex2", &UIGradient::vertex2)
      .Field("useGraphicAlpha", &UIGradient::useGraphicAlpha)
      .Property("GradientMode", &UIGradient::GradientMode, &UIGradient::SetGradientMode)
      .Property("GradientDirection", &UIGradient::GradientDirection, &UIGradient::SetGradientDirection)
      .Property("ColorMode", &UIGradient::ColorMode, &UIGradient::SetColorMode)
      .Property("Color1", &UIGradient::Color1, &UIGradient::SetColor1)
      .Property("Color2", &UIGradient::Color2, &UIGradient::SetColor2)
      .Property("UseGraphicAlpha", &UIGradient::UseGraphicAlpha, &UIGradient::SetUseGraphicAlpha)
      .Method("ModifyMesh", &UIGradient::ModifyMesh);
}

}  // namespace Halcyra
