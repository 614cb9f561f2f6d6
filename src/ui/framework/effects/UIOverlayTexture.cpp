/*
 * Lays a texture over a graphic in two halves: the mesh carries the overlay's coordinates in
 * `uv1`, and the shared effect material carries the texture, its colour mode and its speed.
 * Setters for the material's half go through `Refresh`, while a change of texture mode only
 * dirties the vertices. On a rebuild `ModifyMesh` passes the mesh through `ModifyTriangleStream`
 * as a flat list, and `Modify` fills in the coordinates in place.
 */
#include "ui/framework/effects/UIOverlayTexture.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/framework/effects/UIMaterialEffect.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The corners of a quad's six stream vertices: 0, 1, 2, 2, 3, 0 from the upper left, clockwise.
constexpr std::array<Vector2, 6> LocalCorners{{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}};

/// Where a coordinate lies between two others; 0 when they are the same.
float Share(float value, float from, float to) { return to - from != 0 ? (value - from) / (to - from) : 0; }

}  // namespace

void UIOverlayTexture::SetOverlayTexture(const Ref<Texture>& value) {
  if (value == overlayTexture) return;
  overlayTexture = value;
  Refresh();
}

void UIOverlayTexture::SetColorMode(ColorModeEnum value) {
  if (value == colorMode) return;
  colorMode = value;
  Refresh();
}

void UIOverlayTexture::SetTextureMode(TextureModeEnum value) {
  if (value == textureMode) return;
  textureMode = value;
  // The mode shows only in `uv1`, which `Modify` writes, so the material key need not change.
  SetVerticesDirty();
}

void UIOverlayTexture::SetSpeed(float value) {
  if (value == speed) return;
  speed = value;
  Refresh();
}

void UIOverlayTexture::ModifyMesh(UI::VertexBuilder& mesh) {
  // `Modify` returns the list it was given, so the pointer is never null and the mesh is rebuilt
  // whenever this callback runs.
  ModifyTriangleStream(*this, mesh, [this](std::vector<UI::Vertex>& list) { return &Modify(list); });
}

std::vector<UI::Vertex>& UIOverlayTexture::Modify(std::vector<UI::Vertex>& list) const {
  if (textureMode == TextureModeEnum::Local) {
    for (size_t index = 0; index < list.size(); ++index) {
      // Relies on six stream vertices a quad in the order of `LocalCorners`: vertex 8 is the third
      // of the second quad, 8 % 6 = 2, and takes (1, 0), the lower right.
      const Vector2 corner = LocalCorners[index % 6];
      list[index].uv1 = {corner.x, corner.y, 0, 0};
    }
    return list;
  }
  Rect bounds;
  if (textureMode == TextureModeEnum::GlobalFullRect) {
    bounds = GetRectTransform().LocalRect();
  } else if (!list.empty()) {
    // Seeded from the first vertex, not from zero, which would pull the origin into the bounds: a
    // mesh from x 10 to 30 must start at 10.
    Vector2 min(list[0].position.x, list[0].position.y);
    Vector2 max = min;
    for (const UI::Vertex& vertex : list) {
      min = Vector2::Min(min, {vertex.position.x, vertex.position.y});
      max = Vector2::Max(max, {vertex.position.x, vertex.position.y});
    }
    bounds = Rect::MinMax(min, max);
  }
  const Vector2 min = bounds.Min();
  const Vector2 max = bounds.Max();
  for (UI::Vertex& vertex : list) {
    const float u = Share(vertex.position.x, min.x, max.x);
    // A flat area has no height to share out, so v is 0 there rather than a division by zero.
    const float v = max.y - min.y != 0 ? 1 - (max.y - vertex.position.y) / (max.y - min.y) : 0;
    // With bounds from (-100, -50) to (100, 50), a vertex at (50, 25) gets u = 150 / 200 = 0.75
    // and v = 1 - 25 / 100 = 0.75. Nothing clamps them, so a vertex outside the rectangle goes
    // below 0 or above 1.
    vertex.uv1 = {u, v, 0, 0};
  }
  return list;
}

void UIOverlayTexture::Refresh() {
  // While it is not running, the key has no overlay, whatever is set meanwhile.
  const Ref<Texture> texture = IsActiveAndEnabled() ? overlayTexture : Ref<Texture>();
  UIMaterialEffect::Of(*this, materialEffect).Change([&](UIEffectMaterialKey& key) {
    key.OverlayTexture = texture;
    key.OverlayColorMode = colorMode;
    key.OverlaySpeed = speed;
  });
}

void UIOverlayTexture::OnEnable() {
  MeshEffect::OnEnable();
  // `Refresh` reads the running state itself, so enabling and disabling share it: here it puts the
  // texture into the key, in `OnDisable` it takes it out.
  Refresh();
}

void UIOverlayTexture::OnDisable() {
  MeshEffect::OnDisable();
  Refresh();
}

void UIOverlayTexture::Describe(TypeBuilder<UIOverlayTexture>& type) {
  RegisterEnum<TextureModeEnum>({{"Local", TextureModeEnum::Local},
                                 {"GlobalTextArea", TextureModeEnum::GlobalTextArea},
                                 {"GlobalFullRect", TextureModeEnum::GlobalFullRect}});
  type.Field("overlayTexture", &UIOverlayTexture::overlayTexture)
      .Field("colorMode", &UIOverlayTexture::colorMode)
      .Field("textureMode", &UIOverlayTexture::textureMode)
      .Field("speed", &UIOverlayTexture::speed)
      .Field("materialEffect", &UIOverlayTexture::materialEffect)
      .Property("OverlayTexture", &UIOverlayTexture::OverlayTexture, &UIOverlayTexture::SetOverlayTexture)
      .Property("ColorMode", &UIOverlayTexture::ColorMode, &UIOverlayTexture::SetColorMode)
      .Property("TextureMode", &UIOverlayTexture::TextureMode, &UIOverlayTexture::SetTextureMode)
      .Property("Speed", &UIOverlayTexture::Speed, &UIOverlayTexture::SetSpeed);
}

}  // namespace Halcyra
