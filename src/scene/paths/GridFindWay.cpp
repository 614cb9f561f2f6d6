/*
 * Answers walk-grid queries from two stores: `blocks` holds the map as loaded, and `dynamicBlocks`
 * flags the cells blocked at run time. `search` keeps its own copy of the combined types, so a
 * change to either store has to pass through MarkBlocked to reach it. A route takes two calls:
 * FindWay floods the grid, then GenerateInflexPoints rebuilds the corner list that GetPathPoint
 * reads. The straight-line queries leave the search alone and test the cells that Line samples.
 */
#include "scene/paths/GridFindWay.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

int ToCoordinate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

/// A straight line, sampled at whole distances from its first cell.
class GridFindWay::Line {
 public:
  // `this->x` picks the double field over the int parameter, so ends that lie far apart cannot
  // overflow the subtraction. `length` has to be declared after `dx` and `dy`, which it is
  // computed from.
  Line(int x, int y, int endX, int endY)
      : x(x), y(y), dx(endX - this->x), dy(endY - this->y), length(std::sqrt(SquaredLength())) {}

  double SquaredLength() const { return dx * dx + dy * dy; }
  /// The largest whole distance short of the end; -1 when the line is a point.
  int64_t LastSample() const { return Math::ToInt<int64_t>(std::ceil(length)) - 1; }

  /// Halves go to the even neighbour.
  GridPoint At(int64_t distance) const {
    // This also covers a line that is a point, whose length of 0 must not be divided by. From (0,
    // 0) to (3, 4) the length is 5, the last sample is 4, and At(4) rounds (2.4, 3.2) to (2, 3).
    if (distance <= 0) return {static_cast<int>(x), static_cast<int>(y)};
    const auto along = static_cast<double>(distance);
    return {Math::RoundToInt(x + dx / length * along), Math::RoundToInt(y + dy / length * along)};
  }

 private:
  double x, y, dx, dy, length;
};

GridFindWay::GridFindWay(int width, int height) {
  if (width < 0 || height < 0) throw Error("A grid cannot be {} by {} cells", width, height);
}

void GridFindWay::LoadData(int newWidth, int newHeight, std::string_view mask) {
  // The search adds a rim cell on each side and indexes with int, so the padded size has to fit:
  // 46338 by 46338 passes, 46339 by 46339 does not.
  if (newWidth < 0 || newHeight < 0 || (newWidth + int64_t{2}) * (newHeight + int64_t{2}) > INT32_MAX) {
    throw Error("A grid cannot be {} by {} cells", newWidth, newHeight);
  }
  // Decoding may throw, so it comes before any other field changes.
  blocks = DecodeGridMap(mask, static_cast<size_t>(newWidth) * newHeight);
  width = newWidth;
  height = newHeight;
  dynamicBlocks.assign(blocks.size(), false);
  // An empty map gets no rim along its longer side: 0 by 1,000,000,000 passes the check above, but
  // would take 2,000,000,004 search cells.
  search.Resize(blocks.empty() ? 0 : width, blocks.empty() ? 0 : height);
  for (int index = 0; index < std::ssize(blocks); ++index) MarkBlocked(index % width, index / width, false);
}

bool GridFindWay::FindWay(int startX, int startY, int endX, int endY, bool ignoreHighArea, bool ignoreBlock) {
  const GridPoint start{startX, startY};
  const GridPoint end{endX, endY};
  // These tests come before Run, which needs both cells on the grid and forgets the last route. By
  // default they are stricter than the flood: it may cross ObstacleWay and Border cells, but no
  // route starts or ends on one.
  if (start == end || IsBlock(startX, startY, ignoreHighArea, ignoreBlock) ||
      IsBlock(endX, endY, ignoreHighArea, ignoreBlock)) {
    return false;
  }
  return search.Run(start, end, ignoreHighArea, ignoreBlock);
}

void GridFindWay::GenerateInflexPoints(int range) {
  search.ListCorners(range, inflexPoints);
  SmoothCorners();
}

// Drops a corner when the line from the last kept corner to the next one is free. `anchor` stays
// below `i`, so compacting in place overwrites no unread entry. With corners A, B, C, D, where A
// to C is free but A to D is not, B goes and A, C, D remain. The line test uses the default flags,
// so high areas count as blocked here even if the route crossed them.
void GridFindWay::SmoothCorners() {
  if (inflexPoints.size() < 3) return;
  size_t anchor = 0;
  for (size_t i = 1; i + 1 < inflexPoints.size(); ++i) {
    const GridPoint from = inflexPoints[anchor];
    const GridPoint to = inflexPoints[i + 1];
    if (!IsWayLine(from.X, from.Y, to.X, to.Y)) inflexPoints[++anchor] = inflexPoints[i];
  }
  inflexPoints[++anchor] = inflexPoints.back();
  inflexPoints.resize(anchor + 1);
}

GridFindWay::Cell GridFindWay::GetPathPoint(int index) const {
  if (index < 0 || index >= GetPathLenth()) ThrowOutOfRange(index, inflexPoints.size());
  const GridPoint point = inflexPoints.rbegin()[index];
  return {point.X, point.Y};
}

GridCellType GridFindWay::GetCellType(int x, int y) const {
  if (!Contains(x, y) || dynamicBlocks[x + y * width]) return GridCellType::Obstacle;
  return static_cast<GridCellType>(blocks[x + y * width]);
}

bool GridFindWay::IsBlockFindWay(int x, int y) const {
  const GridCellType type = GetCellType(x, y);
  return type == GridCellType::Obstacle || type == GridCellType::ClientBlock;
}

bool GridFindWay::IsBlock(int x, int y, bool ignoreHighArea, bool ignoreBlock) const {
  if (ignoreBlock) return !Contains(x, y);
  const GridCellType type = GetCellType(x, y);
  return IsBlockFindWay(x, y) || type == GridCellType::ObstacleWay || type == GridCellType::Border ||
         (type == GridCellType::HighArea && !ignoreHighArea);
}

bool GridFindWay::IsArea(int x, int y, GridCellType type, bool outside) const {
  return Contains(x, y) ? static_cast<GridCellType>(blocks[x + y * width]) == type : outside;
}

void GridFindWay::MarkBlocked(int x, int y, bool blocked) {
  if (!Contains(x, y)) return;
  // The flag is set first because GetCellType reads it. It is a flag and not a count, so one
  // RevertBlock undoes repeated SetBlock calls.
  dynamicBlocks[x + y * width] = blocked;
  search.SetCellType({x, y}, GetCellType(x, y));
}

int64_t GridFindWay::DistanceOutside(int x, int y) const {
  return std::max({int64_t{0}, -int64_t{x}, -int64_t{y}, int64_t{x} - width, int64_t{y} - height});
}

int64_t GridFindWay::FreeLength(const Line& line, int64_t limit, bool ignoreHighArea, bool ignoreBlock) const {
  // The first cell is not tested. A limit of 0 or -1 comes straight back, so a line that is a
  // point counts as free.
  for (int64_t distance = 1; distance <= limit; ++distance) {
    const GridPoint cell = line.At(distance);
    if (IsBlock(cell.X, cell.Y, ignoreHighArea, ignoreBlock)) return distance - 1;
  }
  return limit;
}

bool GridFindWay::IsWayLine(int x, int y, int endX, int endY, bool ignoreHighArea, bool ignoreBlock) const {
  const Line line(x, y, endX, endY);
  return !IsBlock(endX, endY, ignoreHighArea, ignoreBlock) &&
         FreeLength(line, line.LastSample(), ignoreHighArea, ignoreBlock) == line.LastSample();
}

GridFindWay::Cell GridFindWay::GetLineEndXY(int x, int y, int endX, int endY, bool ignoreHighArea,
                                            bool ignoreBlock) const {
  const Line line(x, y, endX, endY);
  // A free line from (0, 0) to (5, 0) gives (4, 0), but (0, 0) to (1, 1) gives (1, 1), because the
  // sample at distance 1 rounds there.
  const GridPoint cell = line.At(FreeLength(line, line.LastSample(), ignoreHighArea, ignoreBlock));
  return {cell.X, cell.Y};
}

GridFindWay::Cell GridFindWay::GetLineEndXY2(int x, int y, int endX, int endY, bool ignoreHighArea,
                                             bool ignoreBlock) const {
  // Only the stretch of the line that can lie on the grid is sampled, however far away the end is.
  const Line line(endX, endY, x, y);
  const auto toCentre = Math::ToInt<int64_t>(std::hypot(endX - width / 2.0, endY - height / 2.0));
  // No cell is further from the centre than half the width plus half the height, and the 2 leaves
  // room for rounding. On a 100 by 60 grid the reach is 82, so an end 1000 from the centre is
  // sampled from 918 to 1082 at most.
  const int64_t reach = (int64_t{width} + height) / 2 + 2;
  const int64_t last = std::min(line.LastSample(), toCentre + reach);
  for (int64_t distance = std::max<int64_t>(0, toCentre - reach); distance <= last; ++distance) {
    const GridPoint cell = line.At(distance);
    if (!IsBlock(cell.X, cell.Y, ignoreHighArea, ignoreBlock)) return {cell.X, cell.Y};
  }
  return {x, y};
}

std::tuple<int, int, int> GridFindWay::GetTargetXY(int x, int y, int endX, int endY, int range) const {
  const Line line(endX, endY, x, y);
  if (line.SquaredLength() <= static_cast<double>(range) * range) return {x, y, 0};
  // The target slides from the end towards the walker by up to range - 1 free cells. From (10, 0)
  // to (0, 0) with range 3 that gives (2, 0) with 1 left, or (0, 0) with 3 left if (1, 0) is
  // blocked. The max keeps a range of 0 from sliding by -1.
  const auto slide = static_cast<int>(FreeLength(line, std::max(range, 1) - 1, false, false));
  const GridPoint cell = line.At(slide);
  return {cell.X, cell.Y, range - slide};
}

GridFindWay::Cell GridFindWay::FindNearestValidPoint(int x, int y, int range) const {
  constexpr GridPoint around[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}};
  const int64_t nearest = DistanceOutside(x, y);
  // Past this ring all eight directions have left the grid, so a huge range costs nothing more.
  const int64_t farthest = std::min<int64_t>(range, nearest + std::max(width, height));
  for (int64_t ring = nearest; ring <= farthest; ++ring) {
    for (const GridPoint step : around) {
      const int cellX = ToCoordinate(x + step.X * ring);
      const int cellY = ToCoordinate(y + step.Y * ring);
      if (!IsBlock(cellX, cellY)) return {cellX, cellY};
    }
  }
  return {x, y};
}

void GridFindWay::Describe(TypeBuilder<GridFindWay>& type) {
  // A member pointer carries no default arguments, so the header's `false` defaults are repeated
  // here and have to be kept in step.
  type.Constructor<int, int>()
      .Property("Width", &GridFindWay::Width)
      .Property("Height", &GridFindWay::Height)
      .Method("LoadData", &GridFindWay::LoadData)
      .Method("FindWay", &GridFindWay::FindWay, false, false)
      .Method("GenerateInflexPoints", &GridFindWay::GenerateInflexPoints)
      .Method("GetPathLenth", &GridFindWay::GetPathLenth)
      .Method("GetPathPoint", &GridFindWay::GetPathPoint)
      .Method("IsBlock", &GridFindWay::IsBlock, false, false)
      .Method("IsBlockFindWay", &GridFindWay::IsBlockFindWay)
      .Method("GetCellType", &GridFindWay::GetCellType)
      .Method("IsWaterWay", &GridFindWay::IsWaterWay)
      .Method("IsInSafeArea", &GridFindWay::IsInSafeArea)
      .Method("IsTunnelArea", &GridFindWay::IsTunnelArea)
      .Method("IsBorder", &GridFindWay::IsBorder)
      .Method("IsHighArea", &GridFindWay::IsHighArea)
      .Method("IsWaterRipple", &GridFindWay::IsWaterRipple)
      .Method("IsWayLine", &GridFindWay::IsWayLine, false, false)
      .Method("GetLineEndXY", &GridFindWay::GetLineEndXY, false, false)
      .Method("GetLineEndXY2", &GridFindWay::GetLineEndXY2, false, false)
      .Method("GetTargetXY", &GridFindWay::GetTargetXY)
      .Method("FindNearestValidPoint", &GridFindWay::FindNearestValidPoint)
      .Method("SetBlock", &GridFindWay::SetBlock)
      .Method("RevertBlock", &GridFindWay::RevertBlock);
}

}  // namespace Halcyra
