#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture.h"
#include "engine/object/Ref.h"

namespace Vell {

/// One face of a cube map, by the axis that it looks along from the centre.
enum class CubeFace {
  PositiveX,  ///< Towards +x.
  NegativeX,  ///< Towards -x.
  PositiveY,  ///< Towards +y, up.
  NegativeY,  ///< Towards -y, down.
  PositiveZ,  ///< Towards +z.
  NegativeZ,  ///< Towards -z.
};

/// Six square pictures around a point, sampled by direction. Each is the view from inside, with row 0 at the bottom.
class Cubemap final : public Texture {
 public:
  static void Describe(TypeBuilder<Cubemap>& type);

  /// A cube map of clear black faces.
  static Ref<Cubemap> New(int size, bool mipmaps = false);

  /// Cuts the faces from a picture that has them side by side, in the order of `CubeFace`.
  static Ref<Cubemap> FromStrip(const Bitmap& strip, bool mipmaps = false);

  /// The colour of a pixel of a face, x from the left and y from the bottom, stored as bytes. Throws outside the face.
  Color GetPixel(CubeFace face, int x, int y) const;
  /// Changes a pixel of a face, as `GetPixel` counts it; `Apply` shows the change. Throws outside the face.
  void SetPixel(CubeFace face, int x, int y, const Color& color);
  /// Changes every pixel of a face, row by row from the bottom; `Apply` shows the change. Throws when there are fewer
  /// colours than pixels.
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
