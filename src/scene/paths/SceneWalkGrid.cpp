/*
 * Keeps a walk type in each scene cell, paints cells by type, and packs the types into the
 * `walkMap` text and back. OnLoaded rebuilds the cells from that text. SetCellType changes only
 * the cell, so an edit reaches `walkMap` at the next Save.
 */
#include "scene/paths/SceneWalkGrid.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const SceneWalkCell* AsWalkCell(const AbstractSceneGrid::CellPtr& cell) {
  // Null both for an empty slot and for a cell of another class; the callers treat either as
  // Obstacle.
  return dynamic_cast<const SceneWalkCell*>(cell.get());
}

}  // namespace

Color SceneWalkGrid::TypeColor(GridCellType type) {
  switch (type) {
    case GridCellType::Obstacle:
    case GridCellType::ClientBlock:
      return {0.8F, 0.1F, 0.1F, 1};
    case GridCellType::Safe:
      return {0.2F, 0.4F, 1, 1};
    case GridCellType::ObstacleWay:
    case GridCellType::Border:
      return {0.9F, 0.5F, 0.1F, 1};
    case GridCellType::Water:
    case GridCellType::WaterRipple:
      return {0.1F, 0.7F, 0.9F, 1};
    case GridCellType::Road:
      return {0.9F, 0.9F, 0.2F, 1};
    case GridCellType::Tunnel:
      return {0.6F, 0.3F, 0.8F, 1};
    case GridCellType::HighArea:
      return {1, 1, 1, 1};
    case GridCellType::Way:
      break;
  }
  // Way and bytes without a name share this colour, in line with their counting as open ground.
  return {0.1F, 0.8F, 0.2F, 1};
}

GridCellType SceneWalkGrid::GetCellType(int row, int column) const {
  const SceneWalkCell* cell = AsWalkCell(GetCell(row, column));
  return cell ? cell->type : GridCellType::Obstacle;
}

void SceneWalkGrid::SetCellType(int row, int column, GridCellType type) {
  CheckCell(row, column);
  auto* cell = dynamic_cast<SceneWalkCell*>(GetCell(row, column).get());
  if (!cell) throw Error("Cell ({}, {}) of the walk grid {} is not a walk cell", row, column, Name());
  cell->type = type;
  if (GetGridRoot()) SetCellColor(row, column, TypeColor(type));
}

void SceneWalkGrid::PaintCellTypes() {
  FillGridColor([](const CellPtr& cell) {
    const SceneWalkCell* walk = AsWalkCell(cell);
    return TypeColor(walk ? walk->type : GridCellType::Obstacle);
  });
}

std::string SceneWalkGrid::Save() {
  // The map runs along the grid's rows first: x is the row, y the column.
  std::vector<uint8_t> types(static_cast<size_t>(Row()) * Column());
  for (int c = 0; c < Column(); ++c) {
    // In a grid of 3 rows, cell (2, 1) goes to 2 + 1 * 3 = 5. A slot without a walk cell is saved
    // as Obstacle.
    for (int r = 0; r < Row(); ++r) types[r + static_cast<size_t>(c) * Row()] = static_cast<uint8_t>(GetCellType(r, c));
  }
  walkMap = EncodeGridMap(types);
  return walkMap;
}

void SceneWalkGrid::Load(int row, int column, std::string_view text) {
  if (row < 0 || column < 0) throw Error("A scene grid cannot be {} by {} cells", row, column);
  // Decoding may throw, so it runs before anything is changed.
  const std::vector<uint8_t> types = DecodeGridMap(text, static_cast<size_t>(row) * column);
  CellList loaded(types.size());
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < column; ++c) {
      auto cell = std::make_shared<SceneWalkCell>();
      cell->type = static_cast<GridCellType>(types[r + static_cast<size_t>(c) * row]);
      // The cell list runs along the columns first, unlike the text: with 3 rows and 4 columns,
      // cell (2, 1) comes from byte 5 and goes to slot 1 + 2 * 4 = 9.
      loaded[c + static_cast<size_t>(r) * column] = std::move(cell);
    }
  }
  cells.clear();
  ResizeData(row, column);
  // The new list goes in after ResizeData, so it replaces whatever that call leaves in `cells`.
  cells = std::move(loaded);
  walkMap = std::string(text);
  if (GetGridRoot()) {
    Resize(row, column);
    PaintCellTypes();
  }
}

void SceneWalkGrid::OnLoaded() {
  // Load gets a copy because it assigns `walkMap`, which its view would otherwise point into. A
  // grid with no text or no size keeps the cells it has.
  if (!walkMap.empty() && Row() > 0 && Column() > 0) Load(Row(), Column(), std::string(walkMap));
}

void SceneWalkCell::Describe(TypeBuilder<SceneWalkCell>& type) {
  type.Constructor<>().Field("type", &SceneWalkCell::type).Property("Type", &SceneWalkCell::type);
}

void SceneWalkGrid::Describe(TypeBuilder<SceneWalkGrid>& type) {
  type.Field("walkMap", &SceneWalkGrid::walkMap)
      .Method("GetCellType", &SceneWalkGrid::GetCellType)
      .Method("SetCellType", &SceneWalkGrid::SetCellType)
      .Method("PaintCellTypes", &SceneWalkGrid::PaintCellTypes)
      .Method("Save", &SceneWalkGrid::Save)
      .Method("Load", &SceneWalkGrid::Load)
      .Static("TypeColor", &SceneWalkGrid::TypeColor);
}

}  // namespace Halcyra
