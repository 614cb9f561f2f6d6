/*
 * Extrudes a text by growing one vertex list. Modify chooses the glyphs to extrude, then calls
 * ApplyShadowZeroAlloc four times; each call turns the newest copy of the glyphs into a layer and
 * appends an untouched copy for the next call. With perspective, MeasureArea has to run before
 * those calls, because they read the bounds it stores. The setters only store a value and mark the
 * vertices dirty.
 */
#include "ui/framework/effects/UIDepthEffect.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/effects/MeshLayers.h"
#include "ui/framework/effects/UIMaterialEffect.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

void UIDepthEffect::SetEffectColor(const Color& value) {
  // A near-equal colour is dropped, not stored, so small steps add up until one differs enough
  // from the stored value.
  if (Color::Approximately(value, effectColor)) return;
  effectColor = value;
  SetVerticesDirty();
}

void UIDepthEffect::SetDirectionAndDepth(Vector2 value) {
  if (Vector2::Approximately(value, directionAndDepth)) return;
  directionAndDepth = value;
  SetVerticesDirty();
}

void UIDepthEffect::SetDepthPerspectiveStrength(Vector2 value) {
  if (Vector2::Approximately(value, depthPerspectiveStrength)) return;
  depthPerspectiveStrength = value;
  SetVerticesDirty();
}

void UIDepthEffect::SetOnlyInitialCharactersGenerateDepth(bool value) {
  if (Assign(onlyInitialCharactersGenerateDepth, value)) SetVerticesDirty();
}

void UIDepthEffect::SetUseGraphicAlpha(bool value) {
  if (Assign(useGraphicAlpha, value)) SetVerticesDirty();
}

void UIDepthEffect::ModifyMesh(UI::VertexBuilder& mesh) {
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return Modify(list); });
}

// The result is either `list` itself or the member `source`, so it holds only until one of them
// changes.
std::vector<UI::Vertex>* UIDepthEffect::Modify(std::vector<UI::Vertex>& list) {
  const size_t inputCount = list.size();
  std::vector<UI::Vertex>* layers = &list;
  size_t glyphVertices = 0;
  if (onlyInitialCharactersGenerateDepth) {
    UI::Text* text = GetComponent<UI::Text>();
    if (!text) return nullptr;
    // Each glyph takes six stream vertices, two triangles. The clamp keeps a negative count from
    // becoming a huge size_t.
    glyphVertices = 6 * static_cast<size_t>(std::max(text->Generator().VisibleCharacterCount(), 0));
    if (glyphVertices > inputCount) return nullptr;
    // The text's own glyphs are the tail of the stream: with 18 vertices and 2 visible characters,
    // the last 12 are copied. The check above keeps the start of that range inside the list.
    source.assign(list.end() - static_cast<std::ptrdiff_t>(glyphVertices), list.end());
    layers = &source;
  }
  if (layers->empty()) return nullptr;
  if (depthPerspectiveStrength.x != 0 || depthPerspectiveStrength.y != 0) MeasureArea(*layers);

  const size_t m = layers->size();
  layers->reserve(5 * m + (onlyInitialCharactersGenerateDepth ? inputCount : 0));
  const Color32 color = Color32::RoundHalfEven(effectColor);
  const auto [x, y] = directionAndDepth;
  // With m = 12, the first call makes 0..12 the quarter layer and leaves untouched glyphs at
  // 12..24, which the second call turns into the half layer. The ranges therefore have to follow
  // one another in this order.
  ApplyShadowZeroAlloc(*layers, color, 0, m, x, y, 0.25F);
  ApplyShadowZeroAlloc(*layers, color, m, 2 * m, x, y, 0.5F);
  ApplyShadowZeroAlloc(*layers, color, 2 * m, 3 * m, x, y, 0.75F);
  ApplyShadowZeroAlloc(*layers, color, 3 * m, 4 * m, x, y, 1);
  if (onlyInitialCharactersGenerateDepth) {
    // The last untouched copy goes, since `list` already holds those glyphs. With 12 glyph
    // vertices and 18 in the stream, 60 - 12 + 18 leaves 66.
    layers->resize(layers->size() - glyphVertices);
    layers->insert(layers->end(), list.begin(), list.end());
  }
  if (GetComponent<UIMaterialEffect>()) {
    // In both modes the original stream is the last `inputCount` vertices, so only the layers
    // before it are cleared.
    MeshLayers::ClearEffectCoordinates(std::span(*layers).first(layers->size() - inputCount));
  }
  return layers;
}

void UIDepthEffect::ApplyShadowZeroAlloc(std::vector<UI::Vertex>& list, Color32 color, size_t start, size_t end,
                                         float x, float y, float factor) const {
  // An area without width or height has nothing to pull towards on that axis.
  const bool pullX = depthPerspectiveStrength.x != 0 && overallTextSize.x != 0;
  const bool pullY = depthPerspectiveStrength.y != 0 && overallTextSize.y != 0;
  MeshLayers::AddLayer(list, start, end, color, useGraphicAlpha, [&](const Vector3& position) {
    Vector3 moved(position.x + x * factor, position.y + y * factor, position.z);
    if (pullX) {
      // The pull is measured from the middle of the area, after the offset. With left 0, width
      // 100, strength 20 and factor 1, x = 100 moves to 90, x = 0 to 10, and x = 50 stays.
      moved.x -= depthPerspectiveStrength.x * factor * ((moved.x - topLeftPos.x) / overallTextSize.x - 0.5F);
    }
    if (pullY) {
      // The share is counted down from the top edge, so a positive strength lowers the top and
      // raises the bottom.
      moved.y += depthPerspectiveStrength.y * factor * ((topLeftPos.y - moved.y) / overallTextSize.y - 0.5F);
    }
    return moved;
  });
}

void UIDepthEffect::MeasureArea(const std::vector<UI::Vertex>& vertices) {
  // Dereferencing the bounds needs at least one vertex; Modify returns early on an empty list.
  const Rect bounds = *MeshLayers::Bounds(vertices);
  topLeftPos = {bounds.XMin(), bounds.YMax()};
  bottomRightPos = {bounds.XMax(), bounds.YMin()};
  overallTextSize = {bottomRightPos.x - topLeftPos.x, topLeftPos.y - bottomRightPos.y};
}

void UIDepthEffect::Describe(TypeBuilder<UIDepthEffect>& type) {
  type.Field("effectColor", &UIDepthEffect::effectColor)
      .Field("directionAndDepth", &UIDepthEffect::directionAndDepth)
      .Field("depthPerspectiveStrength", &UIDepthEffect::depthPerspectiveStrength)
      .Field("onlyInitialCharactersGenerateDepth", &UIDepthEffect::onlyInitialCharactersGenerateDepth)
      .Field("useGraphicAlpha", &UIDepthEffect::useGraphicAlpha)
      .Field("overallTextSize", &UIDepthEffect::overallTextSize)
      .Field("topLeftPos", &UIDepthEffect::topLeftPos)
      .Field("bottomRightPos", &UIDepthEffect::bottomRightPos);
}

}  // namespace Halcyra
