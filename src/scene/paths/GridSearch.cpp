/*
 * Floods the grid first in, first out, and leaves in each reached cell the direction of the step
 * into it, which ListCorners then follows back from the goal. A cell's findings count only while
 * its `search` number matches the current one, so Run can start afresh without clearing the grid.
 * Cell types carry over from one search to the next.
 */
#include "scene/paths/GridSearch.h"

#include <array>

namespace Halcyra {
namespace {

// The order shapes the route, since neighbours join the open list in it. `direction` stores an
// index into this table.
constexpr std::array<GridPoint, 8> directions{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

// Only their ratio shows. Keeping them small lets no route overflow.
constexpr int roadCost = 2;
constexpr int wayCost = 3;

constexpr int maxExpansions = 1'000'000;
constexpr int maxStaleInARow = 10'000;
constexpr int maxLinks = 9'999;

constexpr unsigned Bit(GridCellType type) { return 1U << static_cast<int>(type); }

}  // namespace

void GridSearch::Resize(int width, int height) {
  cells.assign((static_cast<size_t>(width) + 2) * (static_cast<size_t>(height) + 2), {});
  stride = width + 2;
  search = 0;
  goal = -1;
}

void GridSearch::SetCellType(GridPoint cell, GridCellType type) {
  // Bytes without a name become Way here, which also keeps the shift in Bit below 32.
  cells[IndexOf(cell)].type = type > GridCellType::HighArea ? GridCellType::Way : type;
}

int GridSearch::StepOf(int direction) const { return directions[direction].X + directions[direction].Y * stride; }

void GridSearch::Begin() {
  openList.clear();
  taken = 0;
  // When the number wraps to 0 the cells have to be cleared: 0 marks a cell as never reached, and
  // old numbers would start to match again.
  if (++search != 0) return;
  for (GridCell& cell : cells) cell.search = 0;
  search = 1;
}

int GridSearch::TakeOpenCell(bool reopen) {
  for (int stale = 0; taken < openList.size() && stale < maxStaleInARow; ++stale) {
    const int index = openList[taken++];
    // A cell is listed again when a cheaper way in turns up, so entries for cells already expanded
    // are skipped.
    if (reopen || !cells[index].closed) return index;
  }
  return -1;
}

bool GridSearch::Run(GridPoint start, GridPoint end, bool crossHighAreas, bool reopen) {
  Begin();
  goal = IndexOf(end);
  const int origin = IndexOf(start);
  const unsigned impassable =
      Bit(GridCellType::Obstacle) | Bit(GridCellType::ClientBlock) | (crossHighAreas ? 0 : Bit(GridCellType::HighArea));
  std::array<int, directions.size()> steps;
  for (size_t direction = 0; direction < steps.size(); ++direction) steps[direction] = StepOf(direction);

  cells[origin] = {search, 0, -1, true, cells[origin].type};
  int current = origin;
  for (int expansions = 0; current >= 0 && expansions < maxExpansions; ++expansions) {
    cells[current].closed = true;
    const int costHere = cells[current].cost;
    for (size_t direction = 0; direction < steps.size(); ++direction) {
      // Rim cells are obstacles and never become `current`, so this index stays inside `cells`.
      const int index = current + steps[direction];
      GridCell& next = cells[index];
      const int cost = costHere + (next.type == GridCellType::Road ? roadCost : wayCost);
      // A way cell entered from a neighbour of cost 3 costs 6; entered later from a road cell of
      // cost 2 it costs 5, so it is updated and listed again unless already closed.
      const bool reached = next.search == search;
      // The start's cost of 0 keeps it from being entered again.
      if (reached ? cost >= next.cost || (next.closed && !reopen) : impassable & Bit(next.type)) continue;
      next = {search, cost, static_cast<int8_t>(direction), false, next.type};
      if (index == goal) return true;
      openList.push_back(index);
    }
    current = TakeOpenCell(reopen);
  }
  return false;
}

void GridSearch::ListCorners(int range, std::vector<GridPoint>& corners) const {
  corners.clear();
  if (goal < 0) return;

  const GridPoint end = PointOf(goal);
  const auto isInRange = [&](GridPoint cell) {
    const int64_t x = cell.X - end.X;
    const int64_t y = cell.Y - end.Y;
    return x * x + y * y <= int64_t{range} * range;
  };
  int index = goal;
  // On a straight route from (0, 0) to (5, 0), a range of 2 moves the end back to (3, 0).
  for (int links = 0; range >= 1 && links < maxLinks && DirectionInto(index) >= 0; ++links) {
    const int before = index - StepOf(DirectionInto(index));
    if (!isInRange(PointOf(before))) break;
    index = before;
  }

  // Starting at -1 means that a cell with no step into it, an unreached goal or the start itself,
  // lists nothing.
  int onward = -1;
  for (int links = 0; links < maxLinks; ++links) {
    const int direction = DirectionInto(index);
    if (direction != onward) corners.push_back(PointOf(index));
    if (direction < 0) break;
    onward = direction;
    index -= StepOf(direction);
  }
}

}  // namespace Halcyra
