#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/object/Ref.h"

namespace Vell {

class Texture2D;
template <class T>
class TypeBuilder;

/// Takes pictures of the screen as it was last drawn, so call it at the end of a frame or between frames.
/// A super-size above 1 draws the frame again at that many times the width and height.
class ScreenCapture {
 public:
  static void Describe(TypeBuilder<ScreenCapture>& type);

  /// The picture, opaque.
  static Bitmap ToBitmap(int superSize = 1);
  /// The picture as a new opaque texture, as large as the screen times `superSize`.
  static Ref<Texture2D> ToTexture(int superSize = 1);

  /// Writes a PNG file, or a JPEG one when the name ends in ".jpg" or ".jpeg". Throws for another ending, before it
  /// draws anything, and when the file cannot be written.
  static void ToFile(const std::string& path, int superSize = 1);
  /// Whether `ToFile` can write a file of that name.
  static bool CanWrite(const std::string& path);
};

}  // namespace Vell
