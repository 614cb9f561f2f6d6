/*
 * Every texture here comes from `Draw`, which asks a predicate about each pixel and paints it in
 * the foreground or background colour. The public functions differ in the predicate they pass, and
 * the one-pixel forms also set the filter.
 */
#include "core/graphics/TextureMaker.h"

#include <cstdlib>

#include "engine/base/Callback.h"
#include "engine/graphics/Texture2D.h"

namespace Halcyra::TextureMaker {
namespace {

using namespace Vell;

Made Draw(int size, Color fg, Color bg, FunctionRef<bool(int x, int y)> isForeground) {
  Made texture = Texture2D::New(size, size, TextureFormat::ARGB32);
  texture->SetWrap(TextureWrap::Clamp);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, isForeground(x, y) ? fg : bg);
  }
  // Applied once, after the last pixel is set.
  texture->Apply();
  return texture;
}

/// The signs say on which side of the middle the quarter lies.
Made Corner(int size, Color fg, Color bg, int xSign, int ySign) {
  // The halving drops the remainder, and the middle itself fails both signs. At size 4 the middle
  // is 2, so the left side has columns 0 and 1 and the right side only column 3.
  return Draw(size, fg, bg, [&](int x, int y) { return (x - size / 2) * xSign > 0 && (y - size / 2) * ySign > 0; });
}

}  // namespace

Made Gray(float gray) { return Monochromatic({gray, gray, gray}); }

Made Monochromatic(Color color) {
  Made texture = Monochromatic(1, color);
  texture->SetFilter(FilterMode::Point);
  return texture;
}

Made Gray(int size, float gray) { return Monochromatic(size, {gray, gray, gray}); }

Made Monochromatic(int size, Color color) {
  // The predicate accepts every pixel, so the background argument is never used.
  return Draw(size, color, color, [](int, int) { return true; });
}

Made Dot(int size, Color fg, Color bg) {
  const int half = size / 2;
  // The comparison is strict: at size 4 the radius is 2, and only the 3 by 3 pixels around (2, 2)
  // lie below 4. At size 1 the radius is 0 and the pixel stays background.
  return Draw(size, fg, bg,
              [&](int x, int y) { return (x - half) * (x - half) + (y - half) * (y - half) < half * half; });
}

// Rows count upwards, so a top corner takes the positive y sign.
Made CornerTopLeft(int size, Color fg, Color bg) { return Corner(size, fg, bg, -1, 1); }
Made CornerTopRight(int size, Color fg, Color bg) { return Corner(size, fg, bg, 1, 1); }
Made CornerBottomLeft(int size, Color fg, Color bg) { return Corner(size, fg, bg, -1, -1); }
Made CornerBottomRight(int size, Color fg, Color bg) { return Corner(size, fg, bg, 1, -1); }

Made Cross(int size, int thickness, Color fg, Color bg) {
  // A thickness of 1 accepts differences of -1, 0 and 1, a band three pixels wide in each row.
  return Draw(size, fg, bg,
              [&](int x, int y) { return std::abs(x - y) <= thickness || std::abs(x + y - size) <= thickness; });
}

}  // namespace Halcyra::TextureMaker
