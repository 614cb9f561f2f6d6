/*
 * Draws one quad with a chosen texture and texture coordinates, marking just the material or just
 * the vertices dirty when one of them changes.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

void RawImage::SetTexture(const Ref<Texture>& value) {
  if (Assign(texture, value)) SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& value) {
  if (Assign(uvRect, value)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (!texture) return;
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point, the size delta is the whole size: a 256 by 128 texture with a
  // `uvRect` of width 0.5 and height -1 gives 128 by 128.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta({static_cast<float>(texture->Width()) * std::abs(uvRect.width),
                     static_cast<float>(texture->Height()) * std::abs(uvRect.height)});
}

void RawImage::PopulateMesh(VertexBuilder& builder) { builder.AddRect(PixelAdjustedRect(), GetColor(), uvRect); }

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Field("texture", &RawImage::texture)
      .Field("uvRect", &RawImage::uvRect)
      .Property("Texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Property("UvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

}  // namespace Vell::UI
