#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture.h"
#include "engine/object/Ref.h"

namespace Vell {

enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

/// Six square pictures around a point, sampled by direction. Each is the view from inside, with row 0 at the bottom.
class Cubemap final : public Texture {
 public:
  static void Describe(TypeBuilder<Cubemap>& type);

  /// A cube map of clear black faces.
  static Ref<Cubemap> New(int size, bool mipmaps = false);

  /// Cuts the faces from a picture that has them side by side, in the order of `CubeFace`.
  static Ref<Cubemap> FromStrip(const Bitmap& strip, bool mipmaps = false);

  Color GetPixel(CubeFace face, int x, int y) const;
  void SetPixel(CubeFace face, int x, int y, const Color& color);
  void SetPixels(CubeFace face, std::span<const Color> colors);

  /// Shows the changes from the next draw on.
  void Apply() { needsUpload = true; }

  bool IsCube() const override { return true; }
  int64_t MemorySize() const override;

 private:
  Ref<Object> Clone() const override;
  void Prepare() override;

  std::array<Bitmap, 6> faces;
  bool needsUpload = true;
};

}  // namespace Vell
