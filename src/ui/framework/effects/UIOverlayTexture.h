#pragma once

#include <vector>

#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"
#include "ui/framework/effects/UIEffectMaterialKey.h"

namespace Halcyra {

class UIMaterialEffect;

/// Lays a texture over its graphic, still or scrolling sideways, through the shared effect material. The texture's
/// coordinates go in each vertex's second set; disabled, the overlay is off.
class UIOverlayTexture : public Vell::UI::MeshEffect {
 public:
  /// Over what the overlay is stretched once.
  enum class TextureModeEnum {
    Local,           ///< Each quad: each glyph of a text.
    GlobalTextArea,  ///< The bounds of the whole mesh.
    GlobalFullRect,  ///< The object's own rectangle.
  };

  static void Describe(Vell::TypeBuilder<UIOverlayTexture>& type);

  /// The texture laid over the graphic; nil overlays nothing.
  const Vell::Ref<Vell::Texture>& OverlayTexture() const { return overlayTexture; }
  void SetOverlayTexture(const Vell::Ref<Vell::Texture>& value);
  /// How the overlay's colour meets the graphic's; `Blend` unless set.
  ColorModeEnum ColorMode() const { return colorMode; }
  void SetColorMode(ColorModeEnum value);
  TextureModeEnum TextureMode() const { return textureMode; }
  /// Only rebuilds the mesh.
  void SetTextureMode(TextureModeEnum value);
  float Speed() const { return speed; }
  void SetSpeed(float value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// Gives every vertex the overlay's coordinates in `uv1`.
  std::vector<Vell::UI::Vertex>& Modify(std::vector<Vell::UI::Vertex>& list) const;

 private:
  void Refresh();
  void OnEnable() override;
  void OnDisable() override;

  Vell::Ref<Vell::Texture> overlayTexture;
  ColorModeEnum colorMode = ColorModeEnum::Blend;
  /// Over what the overlay is stretched once: each quad, the whole mesh or the rectangle.
  TextureModeEnum textureMode = TextureModeEnum::Local;
  float speed = 0;  ///< Overlay widths a second; 0 keeps it still.
  /// The shared effect material's holder on the object, which the overlay is written into.
  Vell::Ref<UIMaterialEffect> materialEffect;
};

}  // namespace Halcyra
