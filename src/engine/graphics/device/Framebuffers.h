#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/PixelRect.h"

namespace Vell {

class RenderTexture;

/// The OpenGL side of render textures.
class Framebuffers {
 public:
  static void Allocate(RenderTexture& texture);

  /// Sends the next draws to a texture, with the depth of another if one is given.
  static void Bind(RenderTexture& color, RenderTexture* depth, CubeFace face);

  /// Makes what was drawn ready to be sampled: averages the samples and renews the mip levels.
  static void Resolve(RenderTexture& texture);

  static void CopyDepth(RenderTexture& source, RenderTexture& destination);

  /// These throw unless the texture has colour and the area lies in it.
  static std::vector<Color> ReadColors(RenderTexture& texture, const PixelRect& area, CubeFace face = {});
  static Bitmap ReadBitmap(RenderTexture& texture);

  /// Copies the texture to a part of the window, and blackens the rest.
  static void ShowInWindow(RenderTexture& texture, const PixelRect& area);

  /// Hands the frame's queued drawing to the device, as showing it in a window does.
  static void Submit();

 private:
  static void AttachColor(const RenderTexture& texture, CubeFace face);
  static void AttachDepth(const RenderTexture& texture);
  static void BindToRead(RenderTexture& texture, const PixelRect& area, CubeFace face);
  static unsigned ResolvedName(const RenderTexture& texture);
};

}  // namespace Vell
