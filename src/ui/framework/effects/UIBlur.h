#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace Halcyra {

class UIMaterialEffect;

/// Blurs its graphic by a whole number of texels, up to 255, through the shared effect material. The blur stays inside
/// what the graphic shows of its texture: the sprite's rectangle of an atlas, or else each quad's own, so that nothing
/// beside it bleeds in, and it fades towards that rectangle's edges. Its vertices carry the rectangle in `uv2`; an
/// image without a sprite, a plain colour, gets none and stays as it is.
class UIBlur : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<UIBlur>& type);

  float Blur() const { return blur; }
  void SetBlur(float value);

  /// Gives every vertex the texture rectangle that its blur keeps to: left, bottom, right, top.
  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;

 private:
  void Refresh();
  void OnCreate() override { Refresh(); }
  /// Takes its blur back out of the key.
  void OnDestroy() override;

  float blur = 0;  ///< Texels; the fraction is dropped.
  /// The shared effect material's holder on the object, which the blur is written into.
  Vell::Ref<UIMaterialEffect> materialEffect;
};

}  // namespace Halcyra
