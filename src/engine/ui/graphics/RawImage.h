#pragma once

#include "engine/ui/graphics/MaskableGraphic.h"

namespace Vell::UI {

/// Shows any texture, or a part of it.
class RawImage : public MaskableGraphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  /// The texture drawn over the rectangle; nil draws the material's own texture, or white.
  const Ref<Texture>& GetTexture() const { return texture; }
  void SetTexture(const Ref<Texture>& value);
  /// The texture coordinates that the rectangle shows.
  const Rect& UvRect() const { return uvRect; }
  void SetUvRect(const Rect& value);

  Ref<Texture> MainTexture() const override { return texture; }
  void SetNativeSize() override;

 protected:
  void PopulateMesh(VertexBuilder& builder) override;

 private:
  Ref<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace Vell::UI
