#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PixelRect.h"

namespace Vell {

/// Several pictures in one, and where each went.
struct Atlas {
  Bitmap bitmap;
  std::vector<PixelRect> places;
};

/// Packs pictures into the smallest power-of-two atlas found, halving them all until they fit into `maxSize` a side.
/// Throws when even single pixels do not fit.
Atlas PackAtlas(std::vector<Bitmap> pictures, int padding, int maxSize);

}  // namespace Vell
