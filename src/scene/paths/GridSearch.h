#pragma once

#include <cstdint>
#include <vector>

#include "scene/paths/GridMap.h"

namespace Halcyra {

/// The flood behind `GridFindWay`. It expands cells first in, first out, and stops when it first meets the end; the
/// routes that scripts walk depend on exactly that order.
class GridSearch {
 public:
  /// Forgets the last search. Every cell is an obstacle until its type is set.
  void Resize(int width, int height);
  void SetCellType(GridPoint cell, GridCellType type);

  /// Both cells lie on the grid. `reopen` lets the search expand a cell again.
  bool Run(GridPoint start, GridPoint end, bool crossHighAreas, bool reopen);

  /// Lists the turning cells of the last search's route, from its end back to its start. With a range of 1 or more the
  /// route ends where it comes within that range of the end for good. Lists nothing when there is no route.
  void ListCorners(int range, std::vector<GridPoint>& corners) const;

 private:
  /// What a search knows of a cell. It counts only while `search` is the current one, so none has to clear the grid.
  struct GridCell {
    uint32_t search = 0;
    int32_t cost = 0;       ///< From the start; 0 until reached.
    int8_t direction = -1;  ///< Of the step into the cell, which also gives the cell before it.
    bool closed = false;
    GridCellType type = GridCellType::Obstacle;
  };

  // The grid has a rim of obstacles, so that no step needs a bounds check.
  int IndexOf(GridPoint cell) const { return cell.X + 1 + (cell.Y + 1) * stride; }
  GridPoint PointOf(int index) const { return {index % stride - 1, index / stride - 1}; }
  int StepOf(int direction) const;
  /// -1 for the start and for a cell that was not reached.
  int DirectionInto(int index) const { return cells[index].search == search ? cells[index].direction : -1; }

  void Begin();
  /// The next cell to expand, or -1.
  int TakeOpenCell(bool reopen);

  std::vector<GridCell> cells;
  std::vector<int> openList;
  size_t taken = 0;  ///< How much of the open list has been used.
  uint32_t search = 0;
  int stride = 0;
  int goal = -1;
};

}  // namespace Halcyra
