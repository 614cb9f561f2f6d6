/*
 * Packs pictures by trial: each atlas size is tried from 1 x 1 upwards, and when even the largest
 * is too small, all pictures are halved and the sizes are tried again from the start.
 */
#include "engine/graphics/AtlasPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "engine/base/Error.h"

namespace Vell {
namespace {

std::optional<Atlas> TryPack(const std::vector<Bitmap>& pictures, int padding, int width, int height) {
  std::vector<stbrp_rect> cells(pictures.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].w = pictures[i].width + padding;
    cells[i].h = pictures[i].height + padding;
  }
  // Padding is needed between pictures only, so the last of a row or column may hang its own over the edge.
  std::vector<stbrp_node> nodes(width + padding);
  stbrp_context packer;
  // With one node to each pixel of width, stb_rect_pack can place cells without rounding their
  // widths up.
  stbrp_init_target(&packer, width + padding, height + padding, nodes.data(), static_cast<int>(nodes.size()));
  if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

  Atlas atlas{Bitmap(width, height)};
  for (size_t i = 0; i < cells.size(); ++i) {
    // The packer leaves the cells in their original order, so places[i] belongs to pictures[i].
    atlas.bitmap.Paste(pictures[i], cells[i].x, cells[i].y);
    atlas.places.push_back({cells[i].x, cells[i].y, pictures[i].width, pictures[i].height});
  }
  return atlas;
}

/// False when all are as small as can be.
bool Halve(std::vector<Bitmap>& pictures) {
  bool halved = false;
  for (Bitmap& picture : pictures) {
    halved |= picture.width > 1 || picture.height > 1;
    // Rounding up never takes a side down to nothing: 5 becomes 3, then 2, then 1, and stays
    // there.
    picture = picture.Resized((picture.width + 1) / 2, (picture.height + 1) / 2);
  }
  return halved;
}

}  // namespace

Atlas PackAtlas(std::vector<Bitmap> pictures, int padding, int maxSize) {
  padding = std::clamp(padding, 0, maxSize);
  do {
    for (int width = 1, height = 1;;) {
      if (auto atlas = TryPack(pictures, padding, width, height)) return std::move(*atlas);
      if (height == maxSize) break;
      // The width grows first, so the sizes run 1 x 1, 2 x 1, 2 x 2, 4 x 2 and so on. Height
      // therefore reaches the limit last, which is why the test above looks at height alone.
      int& shorter = width <= height ? width : height;
      shorter = std::min(shorter * 2, maxSize);
    }
  } while (Halve(pictures));
  throw Error("{} pictures do not fit into an atlas of {} pixels a side", pictures.size(), maxSize);
}

}  // namespace Vell
