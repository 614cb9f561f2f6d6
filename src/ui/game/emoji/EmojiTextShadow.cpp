/*
 * Gives the text's quads a shifted, recoloured copy as a shadow, leaving out those in its
 * EmojiQuads. ModifyMesh unrolls the mesh into a triangle stream, has the shadow applied over its
 * full length and puts the result back. Quads are found by vertex index / 6, so the stream must
 * still be in the text's own quad order.
 */
#include "ui/game/emoji/EmojiTextShadow.h"

#include <algorithm>

#include "core/collections/ListPool.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/game/emoji/EmojiText.h"
#include "ui/game/emoji/EmojiTextGradient.h"

namespace Halcyra::EmojiTextSpace {

using namespace Vell;

void EmojiTextShadow::SetEffectColor(const Color& value) {
  m_EffectColor = value;
  SetVerticesDirty();
}

void EmojiTextShadow::SetEffectDistance(Vector2 value) {
  // Clamped before the comparison: with 600 stored, a request for 900 changes nothing and asks for
  // no rebuild.
  const Vector2 clamped{std::clamp(value.x, -600.0f, 600.0f), std::clamp(value.y, -600.0f, 600.0f)};
  if ((clamped - m_EffectDistance).SqrMagnitude() < 1e-10f) return;
  m_EffectDistance = clamped;
  SetVerticesDirty();
}

void EmojiTextShadow::SetUseGraphicAlpha(bool value) {
  m_UseGraphicAlpha = value;
  SetVerticesDirty();
}

void EmojiTextShadow::OnStart() {
  MeshEffect::OnStart();
  emojiText = GetComponent<EmojiText>();
}

void EmojiTextShadow::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled()) return;
  const PooledList<UI::Vertex> list;
  mesh.GetTriangleStream(*list);
  ApplyShadow(*list, ToEffectColor(m_EffectColor), 0, static_cast<int>(list->size()), m_EffectDistance.x,
              m_EffectDistance.y);
  mesh.Clear();
  mesh.AddTriangleStream(*list);
}

void EmojiTextShadow::ApplyShadowZeroAlloc(std::vector<UI::Vertex>& list, Color32 color, int start, int end, float x,
                                           float y) {
  // Each vertex is copied at most once, so this is room enough and the list does not reallocate
  // during the loop.
  list.reserve(list.size() * 2);
  if (!emojiText) return;
  // The quads of the mesh that hold emoji, which the text noted as it built them; glyph indices would drift from
  // quad indices after any underline or strip.
  emojiIndexHash = emojiText->EmojiQuads();
  start = std::max(start, 0);
  // Settled before the loop appends anything, so the copies get no shadows of their own.
  end = std::min(end, static_cast<int>(list.size()));
  for (int i = start; i < end; ++i) {
    if (emojiIndexHash.contains(i / 6)) continue;
    UI::Vertex& vertex = list[static_cast<size_t>(i)];
    // The copy at the end stays the glyph and the old slot becomes the shadow, which puts the
    // shadow earlier in the stream and so beneath.
    list.push_back(vertex);
    UI::Vertex& shadow = list[static_cast<size_t>(i)];
    const uint8_t alpha = shadow.color.a;
    shadow.position.x += x;
    shadow.position.y += y;
    shadow.color = color;
    // Scales by the glyph's alpha, saved before the colour was overwritten: 128 and 128 give 16384
    // / 255, cut to 64.
    if (m_UseGraphicAlpha) shadow.color.a = static_cast<uint8_t>(color.a * alpha / 255);
  }
}

void EmojiTextShadow::Describe(TypeBuilder<EmojiTextShadow>& type) {
  type.Field("m_EffectColor", &EmojiTextShadow::m_EffectColor)
      .Field("m_EffectDistance", &EmojiTextShadow::m_EffectDistance)
      .Field("m_UseGraphicAlpha", &EmojiTextShadow::m_UseGraphicAlpha)
      .Alias("EmojiTextSpace.EmojiTextShadow");
}

}  // namespace Halcyra::EmojiTextSpace
