#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra {

/// How a gradient is laid over its graphic. The values are those that templates store.
enum class GradientModeEnum {
  GlobalFullRect = 0,  ///< Once over the object's rectangle.
  GlobalTextArea = 2,  ///< Once over the bounds of the whole mesh: all lines of a text.
  Local = 1,           ///< Over each quad: each glyph of a text.
};

/// The axis a gradient runs along.
enum class GradientDirectionEnum {
  Vertical = 0,    ///< The first colour at the top.
  Horizontal = 1,  ///< The first colour at the left.
};

/// Paints a two-colour gradient over the vertices of an image or a text, without touching its material.
class UIGradient : public Vell::UI::MeshEffect {
 public:
  /// How the gradient colour meets a vertex's own.
  enum class ColorModeEnum {
    Override = 0,  ///< The gradient colour replaces it.
    Additive = 1,  ///< Added, channel by channel.
    Multiply = 2,  ///< Multiplied, channel by channel.
  };

  static void Describe(Vell::TypeBuilder<UIGradient>& type);

  /// `Multiply` gives initial × new per channel, `Additive` initial + new, `Override` the new colour.
  static Vell::Color CalculateColor(const Vell::Color& initialColor, const Vell::Color& newColor,
                                    ColorModeEnum colorMode);

  /// Whether the gradient spans the rectangle, the whole mesh, or each quad (each glyph of a text); `Local` unless set.
  GradientModeEnum GradientMode() const { return gradientMode; }
  void SetGradientMode(GradientModeEnum value);
  /// Whether the gradient runs from top to bottom or from left to right.
  GradientDirectionEnum GradientDirection() const { return gradientDirection; }
  void SetGradientDirection(GradientDirectionEnum value);
  /// How the gradient colour meets each vertex's own; `Override` unless set.
  ColorModeEnum ColorMode() const { return colorMode; }
  void SetColorMode(ColorModeEnum value);
  /// The colour at the top, or at the left. Colours closer than a squared distance of 1e-10 count as equal.
  const Vell::Color& Color1() const { return vertex1; }
  void SetColor1(const Vell::Color& value);
  /// The colour at the bottom, or at the right.
  const Vell::Color& Color2() const { return vertex2; }
  void SetColor2(const Vell::Color& value);
  /// Whether the result's alpha is scaled by the vertex's own.
  bool UseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// Colours a triangle stream, six vertices a quad, and gives back the same list.
  std::vector<Vell::UI::Vertex>& Modify(std::vector<Vell::UI::Vertex>& list) const;
  /// One gradient over the object's rectangle or over the bounds of the stream.
  void ModifyGlobal(std::vector<Vell::UI::Vertex>& list) const;
  /// One gradient over each quad; a text's quads start at the top left, an image's at the bottom left.
  void ModifyLocal(std::vector<Vell::UI::Vertex>& list) const;
  void ModifyLocalText(std::vector<Vell::UI::Vertex>& list) const;
  void ModifyLocalImage(std::vector<Vell::UI::Vertex>& list) const;

 private:
  /// Gives each quad the first colour at the stream positions of `firstCorners` and the second at the others.
  void ModifyQuads(std::vector<Vell::UI::Vertex>& list, const bool (&firstCorners)[6]) const;
  /// Meets the vertex's colour with the gradient's.
  void Finish(Vell::UI::Vertex& vertex, const Vell::Color& gradient) const;

  GradientModeEnum gradientMode = GradientModeEnum::Local;
  GradientDirectionEnum gradientDirection = GradientDirectionEnum::Vertical;
  ColorModeEnum colorMode = ColorModeEnum::Override;
  Vell::Color vertex1{1, 1, 1, 1};
  Vell::Color vertex2{0, 0, 0, 1};
  bool useGraphicAlpha = true;
};

}  // namespace Halcyra
