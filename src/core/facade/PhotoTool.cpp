#include "core/facade/PhotoTool.h"

#include <vector>

#include "engine/graphics/Texture2D.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int tile = 100;       ///< The side of a corner tile and the width of an edge strip.
constexpr int margin = 10;      ///< Added on each side of the source.
constexpr int inset = 80;       ///< How far the far tiles reach into the source from its far edges.
constexpr int stretched = 101;  ///< The frame's row and column that the edge strips repeat.

/// A picture's pixels, row by row from the bottom, that frame tiles are blended onto.
class Canvas {
 public:
  Canvas(int width, int height, std::vector<Color> pixels) : width(width), height(height), pixels(std::move(pixels)) {}

  /// Blends a colour over the pixel by its alpha, in all four channels. A place outside is left out.
  void Blend(int x, int y, const Color& over) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Color& under = pixels[(static_cast<size_t>(y) * static_cast<size_t>(width)) + static_cast<size_t>(x)];
    const float a = over.a;
    under = Color(under.r * (1 - a) + over.r * a, under.g * (1 - a) + over.g * a, under.b * (1 - a) + over.b * a,
                  under.a * (1 - a) + over.a * a);
  }

  std::vector<Color>& Pixels() { return pixels; }

 private:
  int width;
  int height;
  std::vector<Color> pixels;
};

}  // namespace

Ref<Texture2D> PhotoTool::PhotoAddFrame(const Ref<Texture2D>& source, const Ref<Texture2D>& frame) {
  if (!frame || frame->Width() < smallestFrame || frame->Height() < smallestFrame) return source;
  const int w = source->Width();
  const int h = source->Height();
  const int fw = frame->Width();
  const int fh = frame->Height();
  const Ref<Texture2D> out = Texture2D::New(w + (2 * margin), h + (2 * margin));
  Canvas canvas(out->Width(), out->Height(), out->GetPixels());
  const std::vector<Color> photo = source->GetPixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      canvas.Pixels()[(static_cast<size_t>(y + margin) * static_cast<size_t>(out->Width())) +
                      static_cast<size_t>(x + margin)] =
          photo[(static_cast<size_t>(y) * static_cast<size_t>(w)) + static_cast<size_t>(x)];
    }
  }
  const std::vector<Color> art = frame->GetPixels();
  const auto at = [&](int x, int y) {
    return art[(static_cast<size_t>(y) * static_cast<size_t>(fw)) + static_cast<size_t>(x)];
  };

  // Corners, in this order: bottom left, bottom right, top right, top left.
  for (int y = 0; y < tile; ++y) {
    for (int x = 0; x < tile; ++x) canvas.Blend(x, y, at(x, y));
  }
  for (int y = 0; y < tile; ++y) {
    for (int x = 0; x < tile; ++x) canvas.Blend(w - inset + x, y, at(fw - tile + x, y));
  }
  for (int y = 0; y < tile; ++y) {
    for (int x = 0; x < tile; ++x) canvas.Blend(w - inset + x, h - inset + y, at(fw - tile + x, fh - tile + y));
  }
  for (int y = 0; y < tile; ++y) {
    for (int x = 0; x < tile; ++x) canvas.Blend(x, h - inset + y, at(x, fh - tile + y));
  }

  // The sides repeat the frame's row 101, the bottom and top its column 101, each in two passes.
  if (h - inset > tile) {
    for (int y = tile; y <= h - inset - 1; ++y) {
      for (int x = 0; x < tile; ++x) canvas.Blend(x, y, at(x, stretched));
    }
    for (int y = tile; y <= h - inset - 1; ++y) {
      for (int x = 0; x < tile; ++x) canvas.Blend(w - inset + x, y, at(fw - tile + x, stretched));
    }
  }
  if (w - inset > tile) {
    for (int x = tile; x <= w - inset - 1; ++x) {
      for (int y = 0; y < tile; ++y) canvas.Blend(x, y, at(stretched, y));
    }
    for (int x = tile; x <= w - inset - 1; ++x) {
      for (int y = 0; y < tile; ++y) canvas.Blend(x, h - inset + y, at(stretched, fh - tile + y));
    }
  }
  out->SetPixels(canvas.Pixels());
  return out;
}

Ref<Texture2D> PhotoTool::PhotoAddText(const Ref<Texture2D>& source, std::string_view /*text*/) { return source; }

}  // namespace Halcyra
