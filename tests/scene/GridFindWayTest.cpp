/*
 * Tests path finding on small grids loaded from packed text. FindWay searches a route,
 * GenerateInflexPoints turns it into corners, and the corners are then read one by one. Exact
 * routes are checked on a five by five map, and a second, simpler search serves as the reference
 * on a random one. The rest covers line walking, extreme coordinates and maps that must be
 * refused.
 */
#include "scene/paths/GridFindWay.h"

#include <gmock/gmock.h>

#include <deque>

#include "engine/base/Random.h"
#include "support/GridText.h"

namespace Halcyra {
namespace {

using ::testing::ElementsAre;
using ::Testing::GridText;
using Cell = GridFindWay::Cell;

/// Five by five, made by xz: a wall along x = 2 with a gap at y = 0.
constexpr const char* walledMap = "XQAAgAAAAOn8g4fVve///8IBAAA=";

// The corners are made anew from the last route on each call, so one FindWay can be read with
// several ranges.
std::vector<Cell> Corners(GridFindWay& grid, int range = 0) {
  grid.GenerateInflexPoints(range);
  std::vector<Cell> corners;
  for (int i = 0; i < grid.GetPathLenth(); ++i) corners.push_back(grid.GetPathPoint(i));
  return corners;
}

/// The search as plainly as it can be written, with full costs, parent links and a cleared grid.
std::vector<Cell> PlainCorners(const GridFindWay& grid, GridPoint start, GridPoint end, bool high, bool reopen) {
  // The order matters: an equal cost does not replace an earlier one, so the first direction tried
  // wins a tie and shapes the route.
  constexpr GridPoint steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  struct State {
    int cost = 0;
    int direction = -1;
    bool closed = false;
    GridPoint parent;
  };
  std::vector<State> states(static_cast<size_t>(grid.Width()) * grid.Height());
  const auto at = [&](GridPoint cell) -> State& { return states[cell.X + cell.Y * grid.Width()]; };
  // First in, first out, and done once the end is reached, so the route need not be the cheapest.
  // A continue in the body still pops the front.
  for (std::deque<GridPoint> open{start}; !open.empty() && at(end).direction < 0; open.pop_front()) {
    const GridPoint here = open.front();
    if (std::exchange(at(here).closed, true) && !reopen) continue;
    for (int direction = 0; direction < 8; ++direction) {
      const GridPoint next{here.X + steps[direction].X, here.Y + steps[direction].Y};
      const GridCellType type = grid.GetCellType(next.X, next.Y);
      if (grid.IsBlockFindWay(next.X, next.Y) || (type == GridCellType::HighArea && !high)) continue;
      const int cost = at(here).cost + (type == GridCellType::Road ? 10000 : 15000);
      // Cost 0 marks a cell not yet reached. The start is never entered, so it keeps direction -1,
      // which ends up as a turn in the walk back.
      if (next == start || (at(next).closed && !reopen) || (at(next).cost != 0 && cost >= at(next).cost)) continue;
      at(next) = {cost, direction, at(next).closed, here};
      open.push_back(next);
    }
  }
  if (at(end).direction < 0) return {};

  std::vector<GridPoint> turns{end};
  for (GridPoint cell = end; cell != start; cell = at(cell).parent) {
    if (at(at(cell).parent).direction != at(cell).direction) turns.push_back(at(cell).parent);
  }
  // After an erase i stays, so the next corner is tried against the same predecessor. The first
  // and last are kept.
  for (size_t i = 1; i + 1 < turns.size();) {
    const bool cut = grid.IsWayLine(turns[i - 1].X, turns[i - 1].Y, turns[i + 1].X, turns[i + 1].Y);
    cut ? static_cast<void>(turns.erase(turns.begin() + static_cast<int>(i))) : static_cast<void>(++i);
  }
  std::vector<Cell> corners;
  for (const GridPoint turn : turns) corners.insert(corners.begin(), {turn.X, turn.Y});
  return corners;
}

TEST(GridFindWay, KeepsTheCornerOfAWallAndTrimsToTheRange) {
  GridFindWay grid(5, 5);
  EXPECT_TRUE(grid.IsBlock(0, 0));
  grid.LoadData(5, 5, walledMap);
  EXPECT_THAT(Corners(grid), ElementsAre());

  ASSERT_TRUE(grid.FindWay(0, 2, 4, 2));
  EXPECT_THAT(Corners(grid), ElementsAre(Cell{0, 2}, Cell{2, 0}, Cell{4, 2}));
  // A walled goal fails but leaves the earlier route, which the next two lines trim. Range 4
  // leaves nothing, as the start is four cells from that goal. Closing the gap below makes the
  // search itself fail, and that empties the route.
  EXPECT_FALSE(grid.FindWay(0, 2, 2, 2));
  EXPECT_THAT(Corners(grid, 2), ElementsAre(Cell{0, 2}, Cell{2, 0}, Cell{3, 1}));
  EXPECT_THAT(Corners(grid, 4), ElementsAre());
  EXPECT_THROW(grid.GetPathPoint(0), Vell::Error);

  grid.SetBlock(7, -1);
  EXPECT_TRUE(grid.FindWay(0, 2, 4, 2));
  grid.SetBlock(2, 0);
  EXPECT_FALSE(grid.FindWay(0, 2, 4, 2));
  EXPECT_THAT(Corners(grid), ElementsAre());
  grid.LoadData(5, 5, walledMap);
  EXPECT_FALSE(grid.IsBlock(2, 0));
}

TEST(GridFindWay, GivesTheRoutesOfThePlainSearchOnMixedGround) {
  constexpr int side = 24;
  Vell::RandomSource random(7);
  std::string cells(size_t{side} * side, 0);
  for (char& cell : cells) cell = static_cast<char>(random.Value() < 0.3F ? 5 : random.Range(0, 13));
  GridFindWay grid;
  grid.LoadData(side, side, GridText(cells));

  int routes = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const GridPoint start{random.Range(0, side), random.Range(0, side)};
    const GridPoint end{random.Range(0, side), random.Range(0, side)};
    // The two low bits of the trial go through the four pairs of options; trial 2, for example,
    // has only reopen set.
    const bool high = trial & 1;
    const bool reopen = trial & 2;
    if (start == end || grid.IsBlock(start.X, start.Y, high, reopen) || grid.IsBlock(end.X, end.Y, high, reopen))
      continue;
    routes += grid.FindWay(start.X, start.Y, end.X, end.Y, high, reopen);
    ASSERT_EQ(Corners(grid), PlainCorners(grid, start, end, high, reopen)) << "trial " << trial;
  }
  // Two empty routes also compare equal, so enough real ones must have been found.
  EXPECT_GT(routes, 100);
}

TEST(GridFindWay, WalksLinesAndAnswersPromptlyForFarCoordinates) {
  GridFindWay grid;
  grid.LoadData(5, 5, walledMap);
  EXPECT_EQ(grid.GetLineEndXY(0, 0, 4, 0), Cell(3, 0));
  EXPECT_EQ(grid.GetLineEndXY(0, 2, 4, 2), Cell(1, 2));
  EXPECT_EQ(grid.GetLineEndXY2(0, 2, 2, 2), Cell(1, 2));
  EXPECT_EQ(grid.GetTargetXY(0, 2, 4, 2, 3), std::tuple(3, 2, 2));
  EXPECT_EQ(grid.FindNearestValidPoint(2, 2, 0), Cell(2, 2));
  EXPECT_EQ(grid.FindNearestValidPoint(2, 2, 1), Cell(3, 2));

  EXPECT_EQ(grid.GetLineEndXY2(0, 0, INT32_MAX, 0), Cell(4, 0));
  EXPECT_EQ(grid.FindNearestValidPoint(-2'000'000'000, 1, INT32_MAX), Cell(0, 1));
  // Column 0 is 2147483648 away, one more than the reach, so the point comes back unchanged. The
  // 2000000000 above is within reach.
  EXPECT_EQ(grid.FindNearestValidPoint(INT32_MIN, 9, INT32_MAX), Cell(INT32_MIN, 9));
  EXPECT_FALSE(grid.IsWayLine(INT32_MIN, INT32_MAX, 0, 0));
}

TEST(GridFindWay, ABadMapChangesNothingAndALongOneIsCutToSize) {
  GridFindWay grid;
  grid.LoadData(5, 5, GridText(std::string(1 << 20, 1)));
  // The first four are broken text, the others sizes that do not fit 25 cells. -5 * -5 is 25
  // again, and 65536 * 65536 wraps to 0 in 32 bits, so the product alone cannot tell. The wall at
  // (2, 2) would show if a refused map had been taken over.
  const std::tuple<int, int, std::string> cases[] = {
      {5, 5, "not base64!"}, {5, 5, "XQAA"},      {5, 5, "/wAAgAAAAAAA"},    {5, 5, std::string(walledMap, 12)},
      {5, 6, walledMap},     {-5, -5, walledMap}, {65536, 65536, walledMap}, {40000, 40000, walledMap}};
  for (const auto& [width, height, text] : cases) {
    EXPECT_THROW(grid.LoadData(width, height, text), Vell::Error) << text;
    EXPECT_EQ(grid.Height(), 5);
    EXPECT_FALSE(grid.IsBlock(2, 2));
  }
}

}  // namespace
}  // namespace Halcyra
