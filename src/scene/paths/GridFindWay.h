#pragma once

#include <tuple>

#include "engine/reflect/Type.h"
#include "scene/paths/GridSearch.h"

namespace Halcyra {

/// A scene's walk grid: what each cell is, routes between cells, and straight lines across them.
/// `ignoreHighArea` lets a query use high areas; `ignoreBlock` counts every cell on the grid as free.
class GridFindWay {
 public:
  static void Describe(Vell::TypeBuilder<GridFindWay>& type);

  using Cell = std::tuple<int, int>;

  /// Until a map is loaded every cell lies outside the grid, whatever the size given here.
  GridFindWay(int width = 0, int height = 0);

  /// Cells along x of the loaded map; 0 before one is loaded.
  int Width() const { return width; }
  /// Cells along y of the loaded map; 0 before one is loaded.
  int Height() const { return height; }

  /// Replaces the map and clears the run-time blocks. Throws, changing nothing, when the text holds no such map.
  void LoadData(int newWidth, int newHeight, std::string_view mask);

  /// Searches for a route. A request that cannot be met at all leaves the last route in place.
  bool FindWay(int startX, int startY, int endX, int endY, bool ignoreHighArea = false, bool ignoreBlock = false);
  /// Turns the last route into its corners, ending within `range` cells of its end.
  void GenerateInflexPoints(int range);
  int GetPathLenth() const { return static_cast<int>(inflexPoints.size()); }
  /// Counted from the start.
  Cell GetPathPoint(int index) const;

  /// Whether nothing may stand there.
  bool IsBlock(int x, int y, bool ignoreHighArea = false, bool ignoreBlock = false) const;
  /// Whether no route may pass there.
  bool IsBlockFindWay(int x, int y) const;
  /// `Obstacle` outside the grid and where blocked at run time.
  GridCellType GetCellType(int x, int y) const;

  // These read the map alone, whatever is blocked at run time.
  /// Whether the cell is water; false outside the grid.
  bool IsWaterWay(int x, int y) const { return IsArea(x, y, GridCellType::Water, false); }
  /// Whether the cell is a safe area; true outside the grid.
  bool IsInSafeArea(int x, int y) const { return IsArea(x, y, GridCellType::Safe, true); }
  /// Whether the cell is a tunnel; false outside the grid.
  bool IsTunnelArea(int x, int y) const { return IsArea(x, y, GridCellType::Tunnel, false); }
  /// Whether the cell is a border; false outside the grid.
  bool IsBorder(int x, int y) const { return IsArea(x, y, GridCellType::Border, false); }
  /// Whether the cell is a high area; true outside the grid.
  bool IsHighArea(int x, int y) const { return IsArea(x, y, GridCellType::HighArea, true); }
  /// Whether the cell's water ripples underfoot; false outside the grid.
  bool IsWaterRipple(int x, int y) const { return IsArea(x, y, GridCellType::WaterRipple, false); }

  /// Whether the straight line is free, its first cell apart.
  bool IsWayLine(int x, int y, int endX, int endY, bool ignoreHighArea = false, bool ignoreBlock = false) const;
  /// The last free cell before the line is first blocked, or before its end.
  Cell GetLineEndXY(int x, int y, int endX, int endY, bool ignoreHighArea = false, bool ignoreBlock = false) const;
  /// The free cell of the line that is nearest to its end.
  Cell GetLineEndXY2(int x, int y, int endX, int endY, bool ignoreHighArea = false, bool ignoreBlock = false) const;
  /// Where a walker at (x, y) should head to come within range of the end, and how much of the range is left there.
  std::tuple<int, int, int> GetTargetXY(int x, int y, int endX, int endY, int range) const;
  /// The cell itself when it is free or nothing is; else the nearest free one along the eight directions.
  Cell FindNearestValidPoint(int x, int y, int range) const;

  /// Blocks a cell at run time.
  void SetBlock(int x, int y) { MarkBlocked(x, y, true); }
  /// Frees a cell that `SetBlock` blocked; the map's own obstacles stay.
  void RevertBlock(int x, int y) { MarkBlocked(x, y, false); }

 private:
  class Line;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool IsArea(int x, int y, GridCellType type, bool outside) const;
  void MarkBlocked(int x, int y, bool blocked);
  /// How many cells lie between the point and the grid, on the axis where that is most.
  int64_t DistanceOutside(int x, int y) const;
  /// The last whole distance along the line up to which every sample is free, at most `limit`.
  int64_t FreeLength(const Line& line, int64_t limit, bool ignoreHighArea, bool ignoreBlock) const;
  void SmoothCorners();

  int width = 0;
  int height = 0;
  std::vector<uint8_t> blocks;  ///< Each cell's type, row by row.
  std::vector<bool> dynamicBlocks;
  GridSearch search;
  std::vector<GridPoint> inflexPoints;  ///< From the route's end back to its start.
};

}  // namespace Halcyra
