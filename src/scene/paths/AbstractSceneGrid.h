#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"

namespace Vell {
class Mesh;
class Transform;
}  // namespace Vell

namespace Halcyra {

/// One cell of an editable scene grid: the height of each of its four corners, in the grid's local space.
class AbstractSceneCell {
 public:
  static void Describe(Vell::TypeBuilder<AbstractSceneCell>& type);

  virtual ~AbstractSceneCell() = default;

  float heightLT = 0;  ///< At (row, column).
  float heightRT = 0;  ///< At (row + 1, column).
  float heightLB = 0;  ///< At (row, column + 1).
  float heightRB = 0;  ///< At (row + 1, column + 1).
};

/// A rectangle of equal cells laid over a scene and drawn as coloured quads with outlines, so that an editing tool can
/// show and change per-cell data on the ground. Rows run along local x, columns along local z: cell (r, c) spans x from
/// r * cellSize.x to (r + 1) * cellSize.x and z from c * cellSize.y on. A concrete grid keeps the cells.
class AbstractSceneGrid : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AbstractSceneGrid>& type);

  using CellPtr = std::shared_ptr<AbstractSceneCell>;
  using CellList = std::vector<CellPtr>;
  using FillColor = Vell::Callback<Vell::Color(const CellPtr&)>;

  /// The drawing is split into segments of at most this many rows by columns.
  static constexpr int SegmentX = 64;
  static constexpr int SegmentY = 64;  ///< Columns of a segment; `SegmentX` is its rows.

  /// Limits offered to editing tools; the grid does not enforce them.
  virtual int MaxRow() const { return 1280; }
  /// The largest column count offered to editing tools; not enforced.
  virtual int MaxColumn() const { return 1280; }
  /// Row by row: cell (r, c) at c + r * column. Empty while there are none.
  virtual const CellList& Cells() const = 0;
  virtual void SetCells(CellList cells) = 0;
  /// A new cell of the concrete grid's type.
  virtual CellPtr CreateCell() = 0;

  int Row() const { return row; }
  int Column() const { return column; }
  Vell::Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vell::Vector2 value) { cellSize = value; }
  void SetBaseHeight(float value) { baseHeight = value; }
  void SetGroundMask(Vell::LayerMask value) { groundMask = value; }

  /// Keeps cells that match the counts (else makes 32 x 32 where a count is 0), finds or makes the hidden
  /// "SceneGridRoot" child and builds the drawing where it is missing.
  void Initialize();
  /// Keeps cells by position, fills the rest with new ones and rebuilds the drawing. Throws for a negative count.
  void Resize(int newRow, int newColumn);
  /// Adds rows and columns before the first (offsetX, offsetY) and after the last (offsetR, offsetC); negative values
  /// remove. The grid moves so that kept cells stay where they are in the world. Throws, changing nothing, when a count
  /// would become negative.
  void Resize(int offsetX, int offsetY, int offsetR, int offsetC);
  /// Sets every corner from the ground below it, `baseHeight` where there is none, and rebuilds the drawing.
  void FitToGround();

  /// None outside the grid.
  CellPtr GetCell(int row, int column) const;
  /// A corner's local position. Outside the grid the height is that corner of cell (0, 0).
  Vell::Vector3 GetCellPositionLT(int row, int column) const;
  /// The same for the corner at (row + 1, column).
  Vell::Vector3 GetCellPositionRT(int row, int column) const;
  /// The same for the corner at (row, column + 1).
  Vell::Vector3 GetCellPositionLB(int row, int column) const;
  /// The same for the corner at (row + 1, column + 1).
  Vell::Vector3 GetCellPositionRB(int row, int column) const;

  /// Colours every cell with fill(cell).
  void FillGridColor(const FillColor& fill);
  /// Colours one cell at once. Throws outside the grid.
  void SetCellColor(int row, int column, Vell::Color32 color);
  /// Copies one cell's corner heights into its drawing. Throws outside the grid.
  void UpdateCellHeight(int row, int column);

  /// Shows or hides the drawing; throws before `Initialize`.
  void SetGridVisible(bool visible);
  /// The hidden "SceneGridRoot" child that holds the drawing; none before `Initialize`.
  Vell::Transform* GetGridRoot() const;

  /// The drawing of each segment, numbered segX * (column segments) + segY.
  const std::vector<Vell::Ref<Vell::Mesh>>& CellMeshes() const { return cellMeshes; }
  const std::vector<Vell::Ref<Vell::Mesh>>& OutlineMeshes() const { return outlineMeshes; }

 protected:
  /// Replaces the cells with newRow x newColumn, keeping those at the same (row, column).
  void ResizeData(int newRow, int newColumn);
  /// Throws unless the cell lies on the grid.
  void CheckCell(int row, int column) const;

 private:
  struct SegmentPlace {
    int index = 0;
    int firstVertex = 0;
  };

  bool HasDrawing() const;
  void RequireRoot() const;
  void RebuildMesh();
  void BuildSegment(int segX, int segY);
  int SegmentColumns() const { return (column + SegmentY - 1) / SegmentY; }
  SegmentPlace PlaceOf(int row, int column) const;
  float GroundHeight(float x, float z) const;
  const AbstractSceneCell* CornerCell(int row, int column) const;

  int row = 0;                          ///< Rows of cells, along local x; 0 before any are made.
  int column = 0;                       ///< Columns of cells, along local z; 0 before any are made.
  Vell::Vector2 cellSize{0.5F, 0.5F};   ///< Along x and z.
  float baseHeight = 0;                 ///< Where the ground is not found.
  Vell::LayerMask groundMask = 256;     ///< The layers that the ground rays hit.
  bool editing = true;                  ///< Whether the drawing shows.
  Vell::Ref<Vell::Transform> gridRoot;  ///< The child that holds the drawing.
  std::vector<Vell::Ref<Vell::Mesh>> cellMeshes;
  /// Each segment's quad corners, four per cell, in local space.
  std::vector<std::vector<Vell::Vector3>> cellVertices;
  std::vector<std::vector<Vell::Color32>> cellColors;  ///< Each segment's vertex colours, as the cells were painted.
  std::vector<Vell::Ref<Vell::Mesh>> outlineMeshes;    ///< Each segment's outline drawing.
  std::vector<std::vector<Vell::Vector3>> outlineVertices;  ///< Each segment's outline corners, in local space.
};

}  // namespace Halcyra
