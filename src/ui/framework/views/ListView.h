#pragma once

#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/Handlers.h"

namespace Vell::UI {
class ScrollView;
}

namespace Halcyra {

/// One cell that a list shows: its object and the index that it stands for.
struct CellData {
  static void Describe(Vell::TypeBuilder<CellData>& type);

  Vell::Ref<Vell::GameObject> Cell;  ///< The cell's object.
  int Index = 0;                     ///< The index, from 0, of the item that the cell shows.
};

/// The core of a virtualised list on a scroll view: cell objects exist only for the cells in view. Scripts give the
/// cells through delegates; the list sizes the content, asks for the cells that come into view, hands back those that
/// leave it, jumps to an index and lets the view snap. A derived view supplies the geometry.
///
/// Each frame's update and late update run a refresh pass: the content's size after a `Reload`, then snapping or a
/// jump, then the cells. So a reload or an immediate jump asked for later in the frame shows in the same frame.
class ListView : public Vell::Behaviour, public Vell::UI::BeginDragHandler, public Vell::UI::EndDragHandler {
 public:
  /// The cell object for an index; it must give one.
  using GetCellDelegate = Vell::Callback<Vell::Ref<Vell::GameObject>(int index)>;
  using CellCountDelegate = Vell::Callback<int()>;
  /// A cell's width and height; asked by linear views only.
  using GetCellSizeDelegate = Vell::Callback<Vell::Vector2(int index)>;
  /// Takes back a cell that leaves the view.
  using RecycleCellDelegate = Vell::Callback<void(int index, Vell::Ref<Vell::GameObject> cell)>;

  static void Describe(Vell::TypeBuilder<ListView>& type);

  /// Asks for every cell again and sizes the content at the next refresh pass, then calls `callback` once. A newer
  /// reload replaces a callback not yet called; one asked for inside the callback runs after the next full refresh.
  void Reload(const Vell::Action& callback = {});
  /// Scrolls so that the cell's position plus `offset` comes to the view's start; a `speed` above 0 moves there at
  /// that many normalised units a second, otherwise at once. An index of -1 means no jump. It waits while the list
  /// has no cells.
  void JumpToIndex(int index, float offset = 0, float speed = -1);
  /// Whether a jump asked for by `JumpToIndex` is still under way or waiting for cells.
  bool IsJumping() const { return jumpIndex >= 0; }

  /// The index of the first cell in view, from 0.
  int ActiveCellsStartIndex() const { return activeCellsStartIndex; }
  /// Exclusive.
  int ActiveCellsEndIndex() const { return activeCellsEndIndex; }
  /// The cells that exist now, by index. It sorts the list's own record too.
  std::vector<Vell::Ref<Vell::GameObject>> ActiveCells();

  /// The count as last read from `CellCountDel`.
  int CellCount() const { return cellCount; }
  void SetCellCount(int value) { cellCount = value; }

  /// The scroll view of its own object. Throws when there is none.
  Vell::UI::ScrollView& ScrollRect() const;
  /// The scroll view's content.
  Vell::UI::RectTransform& ScrollContent() const;
  /// The scroll view's viewport, or else its own rectangle.
  Vell::UI::RectTransform& ScrollView() const;

  /// Gives the cell object for an index as it comes into view; the list needs one to show anything.
  const GetCellDelegate& GetCellDel() const { return getCellDel; }
  void SetGetCellDel(const GetCellDelegate& value) { getCellDel = value; }
  /// Gives the number of cells, asked at each reload; nil counts none.
  const CellCountDelegate& CellCountDel() const { return cellCountDel; }
  void SetCellCountDel(const CellCountDelegate& value) { cellCountDel = value; }
  /// Gives a cell's width and height by its index; linear views ask it for every cell at a reload.
  const GetCellSizeDelegate& GetCellSizeDel() const { return getCellSizeDel; }
  void SetGetCellSizeDel(const GetCellSizeDelegate& value) { getCellSizeDel = value; }
  /// Takes back a cell object that has left the view, with its index; nil returns the object to the shared object pool.
  const RecycleCellDelegate& RecycleCellDel() const { return recycleCellDel; }
  void SetRecycleCellDel(const RecycleCellDelegate& value) { recycleCellDel = value; }

  /// While a drag is under way the view does not snap.
  void OnBeginDrag(Vell::UI::PointerEventData& event) override;
  void OnEndDrag(Vell::UI::PointerEventData& event) override;

  // The geometry, which a view supplies.

  /// The content's size for that many cells.
  virtual Vell::Vector2 CalculateContentSize(int cellCount) = 0;
  /// The first and the end index in view at a normalised scroll position; the core clamps them to the cells.
  virtual std::pair<int, int> CalculateCurrentActiveCellRange(Vell::Vector2 scrollPosition) = 0;
  /// Places a cell that has just come into view under the content.
  virtual void LayoutCell(Vell::GameObject& cell, int index) = 0;
  /// A cell's offset from the start of the content, on each axis as the view counts it; used by jumps.
  virtual Vell::Vector2 GetCellPositionAtIndex(int index) = 0;
  /// Touches up a cell in view at every refresh.
  virtual void UpdateCell(Vell::GameObject& cell, int index);
  /// Moves the content towards the view's resting place, each frame while idle.
  virtual void UpdateSnapping() {}

 protected:
  ListView() = default;

  /// The content's size, the view's size and the normalised position, as the geometry reads them.
  Vell::Vector2 ContentSize() const { return ScrollContent().Size(); }
  Vell::Vector2 ViewSize() const { return ScrollView().Size(); }
  Vell::Vector2 NormalizedPosition() const;
  /// Moves the content's anchored coordinate on one axis a share of the way to `target`, or onto it when near.
  void SnapAlong(Vell::UI::Axis axis, float target, float snapSpeed) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { RefreshPass(false); }
  void OnLateUpdate() override { RefreshPass(true); }

 private:
  void RefreshPass(bool afterUpdates);
  void RefreshSize();
  void RefreshData();
  void JumpStep();
  std::pair<int, int> VisibleRange();
  void FullRefresh();
  void ActiveRefresh();
  void ResetVisibleCells(int start, int end);
  void RequestCell(int index);
  void HandBack(const CellData& cell);
  void UpdateActiveCells();

  mutable Vell::Ref<Vell::UI::ScrollView> scrollRect;  ///< The scroll view of the object, found when first needed.
  bool refreshSize = false;
  bool refreshData = false;
  Vell::Action refreshCallback;
  bool refreshActive = false;
  int activeCellsStartIndex = 0;
  int activeCellsEndIndex = 0;
  std::vector<CellData> activeCells;  ///< In the order that they were asked for.
  bool draging = false;
  int jumpIndex = -1;
  float jumpOffset = 0;
  float jumpSpeed = -1;  ///< Normalised units a second; 0 or less jumps at once.

  GetCellDelegate getCellDel;
  CellCountDelegate cellCountDel;
  GetCellSizeDelegate getCellSizeDel;
  RecycleCellDelegate recycleCellDel;
  int cellCount = 0;
  Vell::Subscription scrolled;
};

}  // namespace Halcyra
