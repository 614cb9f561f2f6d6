#pragma once

#include "engine/graphics/TextureFormat.h"

namespace Vell {

/// How the device stores a render-texture format.
struct TargetFormat {
  /// The format itself when the device draws into it, else the nearest that it does.
  static const TargetFormat& For(RenderTextureFormat format);

  /// The bytes of one pixel in the format itself. It needs no context.
  static int BytesOf(RenderTextureFormat format);

  /// What `Default` and `DefaultHDR` stand for; any other format itself.
  static RenderTextureFormat Concrete(RenderTextureFormat format);

  enum class Numbers { Fixed, Half, Float, Depth };

  RenderTextureFormat format;
  unsigned storage;  ///< OpenGL's sized format; 0 when OpenGL ES has none to draw into.
  int bytes;
  Numbers numbers;
  RenderTextureFormat fallback;
};

}  // namespace Vell
