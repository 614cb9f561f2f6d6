#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "ui/framework/effects/UIEffectMaterialKey.h"

namespace Halcyra {

class UIMaterialEffect;

/// Lights the inner edges of its graphic's shapes: a highlight along the upper left, a shadow along the lower right.
/// It gives each quad its texture directions in the tangent, which the effect shader follows; disabled, it is off.
class UIInnerBevel : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<UIInnerBevel>& type);

  /// The colour of the lit upper left edges, white unless set.
  const Vell::Color& HighlightColor() const { return highlightColor; }
  void SetHighlightColor(const Vell::Color& value);
  /// How the highlight meets the graphic's colour; `Blend` unless set.
  ColorModeEnum HighlightColorMode() const { return highlightColorMode; }
  void SetHighlightColorMode(ColorModeEnum value);
  /// The colour of the dark lower right edges, black unless set.
  const Vell::Color& ShadowColor() const { return shadowColor; }
  void SetShadowColor(const Vell::Color& value);
  /// How the shadow meets the graphic's colour; `Blend` unless set.
  ColorModeEnum ShadowColorMode() const { return shadowColorMode; }
  void SetShadowColorMode(ColorModeEnum value);
  Vell::Vector2 BevelDirectionAndDepth() const { return bevelDirectionAndDepth; }
  void SetBevelDirectionAndDepth(Vell::Vector2 value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// Gives every whole group of six stream vertices the directions of its texture; a last, shorter group stays as it
  /// is.
  std::vector<Vell::UI::Vertex>& Modify(std::vector<Vell::UI::Vertex>& list) const;

 private:
  void Refresh();
  void OnCreate() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

  Vell::Color highlightColor{1, 1, 1, 1};
  ColorModeEnum highlightColorMode = ColorModeEnum::Blend;
  Vell::Color shadowColor{0, 0, 0, 1};
  ColorModeEnum shadowColorMode = ColorModeEnum::Blend;
  /// How far the bevel reaches, in 500ths of the texture, along x and y.
  Vell::Vector2 bevelDirectionAndDepth{1, 1};
  /// The shared effect material's holder on the object, which the bevel is written into.
  Vell::Ref<UIMaterialEffect> materialEffect;
};

}  // namespace Halcyra
