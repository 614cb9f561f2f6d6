// A scene's walk grid as its file stores it: base64 of an LZMA stream, decoded into a map of the size the scene
// gives, and then searched. Bad text is refused and changes nothing; a good map answers routes and lines in bounds.
#include <lzma.h>

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "fuzz/Fuzz.h"
#include "scene/paths/GridFindWay.h"
#include "scene/paths/GridMap.h"

using namespace Halcyra;

namespace {

/// The stored text of a map of that size whose cells come from the rest of the input. It is written as the grid
/// writer writes it, but with the smallest dictionary: the writer's own takes a hundred megabytes to start, which
/// would make the search crawl.
std::string EncodedCells(Fuzz::Input& input, size_t count) {
  const std::string_view given = input.Rest();
  std::vector<uint8_t> cells(count, static_cast<uint8_t>(GridCellType::Way));
  for (size_t index = 0; index < count && index < given.size(); ++index) {
    cells[index] = static_cast<uint8_t>(given[index]) % 12;
  }
  lzma_options_lzma options;
  Fuzz::Require(!lzma_lzma_preset(&options, 0), "the lightest preset");
  options.dict_size = LZMA_DICT_SIZE_MIN;
  lzma_stream stream = LZMA_STREAM_INIT;
  Fuzz::Require(lzma_alone_encoder(&stream, &options) == LZMA_OK, "the encoder starts");
  std::string packed(lzma_stream_buffer_bound(count) + 13, '\0');
  stream.next_in = cells.data();
  stream.avail_in = cells.size();
  stream.next_out = reinterpret_cast<uint8_t*>(packed.data());
  stream.avail_out = packed.size();
  lzma_ret status = LZMA_OK;
  while (status == LZMA_OK) status = lzma_code(&stream, LZMA_FINISH);
  lzma_end(&stream);
  Fuzz::Require(status == LZMA_STREAM_END, "the cells compress");
  packed.resize(stream.total_out);
  // The stored form has no size field after the five bytes of properties.
  packed.erase(5, 8);
  return Vell::ToBase64(packed);
}

}  // namespace

std::vector<std::string> Fuzz::Seeds() {
  // A walled room with a door as the writer stores it, and the same cells given one by one for the writer to store.
  constexpr int side = 12;
  std::vector<uint8_t> room(side * side, static_cast<uint8_t>(GridCellType::Way));
  for (int index = 0; index < side; ++index) {
    room[index] = room[(side - 1) * side + index] = room[index * side] = room[index * side + side - 1] = 0;
    room[5 * side + index] =
        index == 6 ? 1 : static_cast<uint8_t>(index % 2 == 0 ? GridCellType::Water : GridCellType::Obstacle);
  }
  const std::string route = {4, 4, 13, 13, 3, 0};
  std::string given(room.begin(), room.end());
  return {std::string{side, side, 0} + route + EncodeGridMap(room), std::string{side, side, 1} + route + given};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input input(data, size);
  const int width = input.Byte() % 65;
  const int height = input.Byte() % 65;
  const uint8_t mode = input.Byte();
  const int startX = input.Byte() % 70 - 3;
  const int startY = input.Byte() % 70 - 3;
  const int endX = input.Byte() % 70 - 3;
  const int endY = input.Byte() % 70 - 3;
  const int range = input.Byte() % 8;
  const uint8_t flags = input.Byte();
  const std::string text =
      (mode & 1) != 0 ? EncodedCells(input, static_cast<size_t>(width) * height) : std::string(input.Rest());

  GridFindWay grid;
  try {
    grid.LoadData(width, height, text);
  } catch (const Vell::Error&) {
    Fuzz::Require(grid.Width() == 0 && grid.Height() == 0, "a refused map changes nothing");
    return 0;
  }
  Fuzz::Require(grid.Width() == width && grid.Height() == height, "the map has the size asked for");

  const bool ignoreHighArea = (flags & 1) != 0;
  const bool ignoreBlock = (flags & 2) != 0;
  if ((flags & 4) != 0) grid.SetBlock(endX, endY);
  if (grid.FindWay(startX, startY, endX, endY, ignoreHighArea, ignoreBlock)) {
    grid.GenerateInflexPoints(range);
    for (int index = 0; index < grid.GetPathLenth(); ++index) {
      const auto [x, y] = grid.GetPathPoint(index);
      Fuzz::Require(x >= 0 && y >= 0 && x < width && y < height, "a route's corners lie on the grid");
    }
  }
  grid.IsWayLine(startX, startY, endX, endY, ignoreHighArea, ignoreBlock);
  grid.GetLineEndXY(startX, startY, endX, endY, ignoreHighArea, ignoreBlock);
  grid.GetLineEndXY2(startX, startY, endX, endY, ignoreHighArea, ignoreBlock);
  grid.GetTargetXY(startX, startY, endX, endY, range);
  const auto [nearX, nearY] = grid.FindNearestValidPoint(startX, startY, range);
  grid.GetCellType(nearX, nearY);
  grid.RevertBlock(endX, endY);
  return 0;
}
