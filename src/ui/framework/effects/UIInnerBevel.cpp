/*
 * Feeds the inner bevel to the effect shader along two paths. Colours, modes and offset go through
 * Refresh into the key of the shared effect material, while ModifyMesh writes the texture
 * directions of each quad into its vertices. The setters use the first path alone, because nothing
 * in the vertices depends on those values.
 */
#include "ui/framework/effects/UIInnerBevel.h"

#include "engine/base/Vector4.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/effects/UIMaterialEffect.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The first two components of the difference, normalised over all four; zero when it is too short.
Vector2 Direction(const Vector4& difference) {
  const float length = difference.Magnitude();
  // Negated so that a length that is not a number also gives zero instead of spreading into the
  // tangents.
  if (!(length > Math::NegligibleLength)) return Vector2::Zero;
  return {difference.x / length, difference.y / length};
}

}  // namespace

void UIInnerBevel::SetHighlightColor(const Color& value) {
  // The comparison is with the stored colour, so a run of tiny changes adds up until one is large
  // enough to be taken.
  if (Color::Approximately(value, highlightColor)) return;
  highlightColor = value;
  Refresh();
}

void UIInnerBevel::SetHighlightColorMode(ColorModeEnum value) {
  if (value == highlightColorMode) return;
  highlightColorMode = value;
  Refresh();
}

void UIInnerBevel::SetShadowColor(const Color& value) {
  if (Color::Approximately(value, shadowColor)) return;
  shadowColor = value;
  Refresh();
}

void UIInnerBevel::SetShadowColorMode(ColorModeEnum value) {
  if (value == shadowColorMode) return;
  shadowColorMode = value;
  Refresh();
}

void UIInnerBevel::SetBevelDirectionAndDepth(Vector2 value) {
  if (Vector2::Approximately(value, bevelDirectionAndDepth)) return;
  bevelDirectionAndDepth = value;
  Refresh();
}

void UIInnerBevel::ModifyMesh(UI::VertexBuilder& mesh) {
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return &Modify(list); });
}

std::vector<UI::Vertex>& UIInnerBevel::Modify(std::vector<UI::Vertex>& list) const {
  for (size_t first = 0; first + 6 <= list.size(); first += 6) {
    // Both differences end at the second vertex of the quad. With uv0 at (0.25, 0.5), (0.75, 0.5)
    // and (0.75, 0.25), along is (1, 0) and up is (0, 1): the size of the quad in the texture
    // drops out and the direction remains.
    const Vector2 along = Direction(list[first + 1].uv0 - list[first].uv0);
    const Vector2 up = Direction(list[first + 1].uv0 - list[first + 2].uv0);
    for (size_t index = first; index < first + 6; ++index) {
      UI::Vertex& vertex = list[index];
      // All six vertices get the same value, so interpolation across the two triangles leaves the
      // directions unchanged.
      vertex.tangent = {along.x, along.y, up.x, up.y};
      // Fills uv1 when it is practically zero; coordinates that are already there are kept.
      if (Vector4::Approximately(vertex.uv1, Vector4::Zero)) vertex.uv1 = {1, 1, 0, 0};
    }
  }
  return list;
}

void UIInnerBevel::Refresh() {
  // Read at each refresh, so that OnEnable and OnDisable can share this method to switch the bevel
  // in the key.
  const bool on = Enabled();
  UIMaterialEffect::Of(*this, materialEffect).Change([&](UIEffectMaterialKey& key) {
    key.EnableInnerBevel = on;
    key.HighlightColor = highlightColor;
    key.HighlightColorMode = highlightColorMode;
    key.ShadowColor = shadowColor;
    key.ShadowColorMode = shadowColorMode;
    // The default of (1, 1) becomes an offset of (0.002, 0.002).
    key.HighlightOffset = bevelDirectionAndDepth / 500;
  });
}

void UIInnerBevel::OnEnable() {
  MeshEffect::OnEnable();
  Refresh();
}

void UIInnerBevel::OnDisable() {
  MeshEffect::OnDisable();
  Refresh();
}

void UIInnerBevel::Describe(TypeBuilder<UIInnerBevel>& type) {
  // The properties registered further down go through the setters, so a change made by way of them
  // reaches the material key.
  type.Field("highlightColor", &UIInnerBevel::highlightColor)
      .Field("highlightColorMode", &UIInnerBevel::highlightColorMode)
      .Field("shadowColor", &UIInnerBevel::shadowColor)
      .Field("shadowColorMode", &UIInnerBevel::shadowColorMode)
      .Field("bevelDirectionAndDepth", &UIInnerBevel::bevelDirectionAndDepth)
      .Field("materialEffect", &UIInnerBevel::materialEffect)
      .Property("HighlightColor", &UIInnerBevel::HighlightColor, &UIInnerBevel::SetHighlightColor)
      .Property("HighlightColorMode", &UIInnerBevel::HighlightColorMode, &UIInnerBevel::SetHighlightColorMode)
      .Property("ShadowColor", &UIInnerBevel::ShadowColor, &UIInnerBevel::SetShadowColor)
      .Property("ShadowColorMode", &UIInnerBevel::ShadowColorMode, &UIInnerBevel::SetShadowColorMode)
      .Property("BevelDirectionAndDepth", &UIInnerBevel::BevelDirectionAndDepth,
                &UIInnerBevel::SetBevelDirectionAndDepth);
}

}  // namespace Halcyra
