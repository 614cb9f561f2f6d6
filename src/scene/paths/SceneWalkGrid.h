#pragma once

#include <string>

#include "scene/paths/AbstractSceneGrid.h"
#include "scene/paths/GridMap.h"

namespace Halcyra {

/// A cell of a walk grid being edited: what its ground is.
class SceneWalkCell final : public AbstractSceneCell {
 public:
  static void Describe(Vell::TypeBuilder<SceneWalkCell>& type);

  GridCellType type = GridCellType::Way;  ///< What the cell's ground is, and so its colour.
};

/// An editable walk grid: each cell's `GridCellType`, shown in colour on the ground and saved as the map text that
/// `GridFindWay.LoadData(Row, Column, text)` reads (the grid's rows are the map's x, its columns the map's y).
class SceneWalkGrid final : public AbstractSceneGrid {
 public:
  static void Describe(Vell::TypeBuilder<SceneWalkGrid>& type);

  const CellList& Cells() const override { return cells; }
  void SetCells(CellList value) override { cells = std::move(value); }
  CellPtr CreateCell() override { return std::make_shared<SceneWalkCell>(); }

  /// `Obstacle` outside the grid.
  GridCellType GetCellType(int row, int column) const;
  /// Changes one cell and its colour. Throws outside the grid.
  void SetCellType(int row, int column, GridCellType type);
  /// Colours every cell by its type.
  void PaintCellTypes();

  /// The map text of the cells, also kept in `walkMap` so that the grid saves with its scene.
  std::string Save();
  /// Becomes the map that the text holds. Throws, changing nothing, when it holds no such map.
  void Load(int row, int column, std::string_view text);

  /// The colour that a type is painted in.
  static Vell::Color TypeColor(GridCellType type);

 private:
  void OnLoaded() override;
  void OnCreate() override { Initialize(); }

  CellList cells;
  std::string walkMap;  ///< The saved map text, row x column cells; empty for none.
};

}  // namespace Halcyra
