#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halcyra {

/// What the ground of a cell is. Any other byte counts as `Way`.
enum class GridCellType : uint8_t {
  Obstacle,     ///< Nothing stands on it and no route crosses it.
  Way,          ///< Open ground.
  Safe,         ///< Open ground where the game's safe-area rules hold.
  ObstacleWay,  ///< A search may cross it, but nothing may stand on it.
  Water,        ///< Open water.
  Road,         ///< Open ground that routes prefer.
  WaterRipple,  ///< Open ground whose water ripples underfoot.
  ClientBlock,  ///< Blocked like `Obstacle`, by the client's own map.
  Tunnel,       ///< Open ground under cover.
  Border,       ///< Like `ObstacleWay`.
  HighArea,     ///< Blocked unless a query lets it use high areas.
};

/// A cell's column and row.
struct GridPoint {
  int X = 0;
  int Y = 0;

  bool operator==(const GridPoint&) const = default;
};

/// The first `cellCount` bytes of a map's text: base64 of an LZMA stream without its size field.
/// Throws when the text is malformed or holds fewer.
std::vector<uint8_t> DecodeGridMap(std::string_view text, size_t cellCount);

/// The text of a map that `DecodeGridMap` reads back.
std::string EncodeGridMap(std::span<const uint8_t> cells);

}  // namespace Halcyra
