#include "ui/framework/effects/UIBlur.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/effects/UIMaterialEffect.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The smallest rectangle of texture coordinates that holds those vertices: left, bottom, right, top.
Vector4 UvBounds(std::span<const UI::Vertex> vertices) {
  Vector4 bounds{vertices.front().uv0.x, vertices.front().uv0.y, vertices.front().uv0.x, vertices.front().uv0.y};
  for (const UI::Vertex& vertex : vertices) {
    bounds.x = std::min(bounds.x, vertex.uv0.x);
    bounds.y = std::min(bounds.y, vertex.uv0.y);
    bounds.z = std::max(bounds.z, vertex.uv0.x);
    bounds.w = std::max(bounds.w, vertex.uv0.y);
  }
  return bounds;
}

}  // namespace

void UIBlur::SetBlur(float value) {
  if (value == blur) return;
  blur = value;
  Refresh();
}

void UIBlur::Refresh() {
  const auto distance = static_cast<float>(Math::ToInt(blur) & 0xFF);
  UIMaterialEffect::Of(*this, materialEffect).Change([&](UIEffectMaterialKey& key) { key.BlurDistance = distance; });
  SetVerticesDirty();
}

void UIBlur::ModifyMesh(UI::VertexBuilder& mesh) {
  const std::span<UI::Vertex> vertices = mesh.Vertices();
  if (vertices.empty()) return;
  // A sprite's quads, sliced or tiled, all keep to the sprite; an image without one shows a plain colour, which the
  // blur leaves as it is; the glyphs of a text each keep to their own.
  Vector4 whole;
  if (const auto* image = GetComponent<UI::Image>()) {
    const Ref<Sprite>& sprite = image->OverrideSprite() ? image->OverrideSprite() : image->GetSprite();
    if (!sprite) return;
    whole = sprite->OuterUv();
  } else if (vertices.size() % 4 == 0) {
    for (size_t first = 0; first < vertices.size(); first += 4) {
      const Vector4 bounds = UvBounds(vertices.subspan(first, 4));
      for (UI::Vertex& vertex : vertices.subspan(first, 4)) vertex.uv2 = bounds;
    }
    return;
  } else {
    whole = UvBounds(vertices);
  }
  for (UI::Vertex& vertex : vertices) vertex.uv2 = whole;
}

void UIBlur::OnDestroy() {
  if (!materialEffect) return;
  materialEffect->Change([](UIEffectMaterialKey& key) { key.BlurDistance = 0; });
}

void UIBlur::Describe(TypeBuilder<UIBlur>& type) {
  type.Field("blur", &UIBlur::blur)
      .Field("materialEffect", &UIBlur::materialEffect)
      .Property("Blur", &UIBlur::Blur, &UIBlur::SetBlur);
}

}  // namespace Halcyra
