/*
 * Draws a bevel around a graphic by stacking shifted, recoloured copies of its vertices in front
 * of it in the stream. Modify runs five passes, and each turns the last n vertices into a layer
 * and appends them again untouched for the next. Later vertices are drawn over earlier ones, so
 * the shadows lie lowest, the highlights above them and the graphic on top.
 */
#include "ui/framework/effects/UIOuterBevel.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/effects/MeshLayers.h"
#include "ui/framework/effects/UIMaterialEffect.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

void UIOuterBevel::SetHighlightColor(const Color& value) {
  if (Color::Approximately(value, highlightColor)) return;
  highlightColor = value;
  SetVerticesDirty();
}

void UIOuterBevel::SetShadowColor(const Color& value) {
  if (Color::Approximately(value, shadowColor)) return;
  shadowColor = value;
  SetVerticesDirty();
}

void UIOuterBevel::SetBevelDirectionAndDepth(Vector2 value) {
  if (Vector2::Approximately(value, bevelDirectionAndDepth)) return;
  bevelDirectionAndDepth = value;
  SetVerticesDirty();
}

void UIOuterBevel::SetUseGraphicAlpha(bool value) {
  if (Assign(useGraphicAlpha, value)) SetVerticesDirty();
}

void UIOuterBevel::ModifyMesh(UI::VertexBuilder& mesh) {
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return &Modify(list); });
}

std::vector<UI::Vertex>& UIOuterBevel::Modify(std::vector<UI::Vertex>& list) const {
  const size_t n = list.size();
  const auto [dx, dy] = bevelDirectionAndDepth;
  const Color32 shadow = Color32::RoundHalfEven(shadowColor);
  const Color32 highlight = Color32::RoundHalfEven(highlightColor);
  // Room for all five layers and the graphic, so that the passes need not move the list as it
  // grows.
  list.reserve(6 * n);
  // Each range must start where the one before it ended. With a depth of (10, 4) the shadows move
  // by (7.5, -3), (10, 2) and (-5, -4), and the highlights by (-10, 2) and (-5, 4).
  ApplyShadowZeroAlloc(list, shadow, 0, n, 0.75F * dx, -0.75F * dy);
  ApplyShadowZeroAlloc(list, shadow, n, 2 * n, dx, 0.5F * dy);
  ApplyShadowZeroAlloc(list, shadow, 2 * n, 3 * n, -0.5F * dx, -dy);
  ApplyShadowZeroAlloc(list, highlight, 3 * n, 4 * n, -dx, 0.5F * dy);
  ApplyShadowZeroAlloc(list, highlight, 4 * n, 5 * n, -0.5F * dx, dy);
  // Applies to the five layers alone and when the object has an effect material; the last n
  // vertices, the graphic's own, keep their coordinates.
  if (GetComponent<UIMaterialEffect>()) MeshLayers::ClearEffectCoordinates(std::span(list).first(5 * n));
  return list;
}

void UIOuterBevel::ApplyShadowZeroAlloc(std::vector<UI::Vertex>& list, Color32 color, size_t start, size_t end, float x,
                                        float y) const {
  // The shift leaves z as it is, so the layers stay in the plane of the graphic.
  MeshLayers::AddLayer(list, start, end, color, useGraphicAlpha,
                       [&](const Vector3& position) { return position + Vector3(x, y, 0); });
}

void UIOuterBevel::Describe(TypeBuilder<UIOuterBevel>& type) {
  type.Field("highlightColor", &UIOuterBevel::highlightColor)
      .Field("shadowColor", &UIOuterBevel::shadowColor)
      .Field("bevelDirectionAndDepth", &UIOuterBevel::bevelDirectionAndDepth)
      .Field("useGraphicAlpha", &UIOuterBevel::useGraphicAlpha);
}

}  // namespace Halcyra
