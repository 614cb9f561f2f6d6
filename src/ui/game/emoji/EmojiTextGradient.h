#pragma once

#include <array>
#include <set>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra::EmojiTextSpace {

class EmojiText;

/// A colour as the emoji text effects write it into vertices: each channel clamped to 0..1, times 255, rounded half
/// to even.
Vell::Color32 ToEffectColor(const Vell::Color& color);

/// Gives the plain glyphs of the emoji text on its object a vertical gradient, and readies them for the outline that
/// the "UI/EmojiText" shader draws: each glyph grows by the outline width on every side, its texture coordinates
/// stretch to match, the tangent keeps its glyph's rectangle in the font texture, uv2 holds the corner, the width and
/// the power, and uv3 the outline colour. Emoji, strips, underlines and the glyphs of button and underline spans are
/// left alone.
class EmojiTextGradient final : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<EmojiTextGradient>& type);

  /// The corner of each of a quad's six stream vertices: top left, top right, bottom right, bottom right, bottom left,
  /// top left, with y up.
  static constexpr std::array<Vell::Vector2, 6> UV2s{{{0, 1}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}};

  const Vell::Color& TopColor() const { return topColor; }
  /// Colours closer than a squared distance of 1e-10 count as equal.
  void SetTopColor(const Vell::Color& value);
  /// The colour at the bottom of each plain glyph, black unless set.
  const Vell::Color& BottomColor() const { return bottomColor; }
  void SetBottomColor(const Vell::Color& value);
  /// The colour of the outline that the shader draws round each plain glyph.
  const Vell::Color& OutlineColor() const { return outlineColor; }
  void SetOutlineColor(const Vell::Color& value);
  /// Mesh units.
  float OutlineWidth() const { return outlineWidth; }
  void SetOutlineWidth(float value);
  float Pow() const { return pow; }
  void SetPow(float value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// The gradient alone, over a triangle stream; it gives back the same list.
  std::vector<Vell::UI::Vertex>& Modify(std::vector<Vell::UI::Vertex>& list);

  void OnCreate() override;

 private:
  void SetColor(Vell::Color& field, const Vell::Color& value);
  void SetNumber(float& field, float value);
  void ProcessVertices(std::vector<Vell::UI::Vertex>& list) const;
  void ModifyLocalText(std::vector<Vell::UI::Vertex>& list) const;

  Vell::Color topColor{1, 1, 1, 1};
  Vell::Color bottomColor{0, 0, 0, 1};
  Vell::Color outlineColor{1, 1, 1, 1};
  float outlineWidth = 0;
  float pow = 1;  ///< Handed to the shader, which sharpens the outline's edge by it.
  Vell::Ref<EmojiText> emojiText;
  std::set<int> emojiIndexHash;
};

}  // namespace Halcyra::EmojiTextSpace
