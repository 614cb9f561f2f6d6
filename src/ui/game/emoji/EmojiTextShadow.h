#pragma once

#include <set>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra::EmojiTextSpace {

class EmojiText;

/// Draws a drop shadow under the emoji text on its object, but none under its emoji and long-emoji strips.
class EmojiTextShadow final : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<EmojiTextShadow>& type);

  const Vell::Color& EffectColor() const { return m_EffectColor; }
  void SetEffectColor(const Vell::Color& value);
  /// Mesh units; each coordinate is kept within -600..600.
  Vell::Vector2 EffectDistance() const { return m_EffectDistance; }
  void SetEffectDistance(Vell::Vector2 value);
  /// Whether the shadow's alpha is scaled by each vertex's.
  bool UseGraphicAlpha() const { return m_UseGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// Puts a shadowed copy of stream vertices `start` to `end` - 1 beneath them: each is moved and recoloured where it
  /// is, and its plain copy goes at the end of the list, to be drawn over it.
  /// The list grows once, to twice its length, so that the copies never move it.
  void ApplyShadowZeroAlloc(std::vector<Vell::UI::Vertex>& list, Vell::Color32 color, int start, int end, float x,
                            float y);
  void ApplyShadow(std::vector<Vell::UI::Vertex>& list, Vell::Color32 color, int start, int end, float x, float y) {
    ApplyShadowZeroAlloc(list, color, start, end, x, y);
  }

  void OnStart() override;

 private:
  Vell::Color m_EffectColor{0, 0, 0, 0.5f};  ///< The shadow's colour, half transparent black unless set.
  Vell::Vector2 m_EffectDistance{1, -1};
  bool m_UseGraphicAlpha = true;
  Vell::Ref<EmojiText> emojiText;
  std::set<int> emojiIndexHash;  ///< The mesh quads that cast no shadow.
};

}  // namespace Halcyra::EmojiTextSpace
