#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectBehaviour.h"

namespace Vell::UI {

class ScrollView;
class ScrollerCell;

/// A list on the scroll view of its own object that keeps only the cells in view. A data source tells it how many
/// cells there are, how long each is along the scroll axis and which cell view shows an index; cell views that leave
/// the view wait, inactive, to be handed out again by `GetCellView`. The scroll view's content becomes the list:
/// hung from the viewport's top (vertical) or left edge (horizontal), as long as all cells together and as wide as
/// the viewport. Finding the cells in view takes a binary search, so a scroll step costs the same for any count.
///
/// The cells are asked for after each movement of the scroll view, at once after a jump or `ReloadData`, leaving
/// cells first and the new ones in ascending order. There is no wrap-around: a cell's index in the list is its data
/// index.
class RecyclingScroller final : public RectBehaviour {
 public:
  /// The axis along which the cells follow one another.
  enum class ScrollDirectionEnum {
    Vertical,    ///< Down from the top.
    Horizontal,  ///< Right from the left.
  };

  /// What the list shows. Each query comes while the list lays out or refreshes; an exception passes to its caller.
  class DataSource {
   public:
    static void Describe(TypeBuilder<DataSource>& /*type*/) {}

    virtual ~DataSource() = default;
    /// How many cells the list has; asked at each reload.
    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    /// Units along the scroll axis; anything below 0, or not finite, counts as 0.
    virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    /// A cell view for the index, usually from `scroller.GetCellView(template)`.
    virtual Ref<ScrollerCell> GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;
  };

  static void Describe(TypeBuilder<RecyclingScroller>& type);

  RecyclingScroller();
  ~RecyclingScroller() override;

  /// A data source that scripts made. Setting one reloads the list in the next late update.
  std::shared_ptr<DataSource> Delegate() const { return dataSourceOwner.IsSet() ? nullptr : dataSource; }
  void SetDelegate(std::shared_ptr<DataSource> value);
  /// A data source that is part of an object, such as a component; it counts as none once the object is gone.
  void SetDataSource(DataSource& source, const Ref<Object>& owner);

  /// Whether the cells run down from the top or right from the left; a change reloads the list in the next late update.
  ScrollDirectionEnum ScrollDirection() const { return scrollDirection; }
  void SetScrollDirection(ScrollDirectionEnum value);
  bool IsVertical() const { return scrollDirection == ScrollDirectionEnum::Vertical; }
  /// Units between two cells.
  float Spacing() const { return spacing; }
  void SetSpacing(float value);

  /// Reads the count and the sizes again, sizes the content, keeps the scroll position within it and asks for the
  /// cells in view again; those that were in view go back first.
  void ReloadData();
  /// Calls `RefreshCellView` on each cell in view, in index order.
  void RefreshActiveCellViews();
  /// A waiting cell view copied from that template, or a new copy under the content.
  Ref<ScrollerCell> GetCellView(const Ref<ScrollerCell>& cellTemplate);

  /// Scrolls to the cell's start (the first or the last cell for an index outside the list), linearly over that many
  /// seconds, at once for 0 or less, then calls `completed`. With `limitToScrollSize` off, an immediate jump may go
  /// past the end, from where a clamped or elastic view moves back.
  void JumpToDataIndex(int dataIndex, float seconds = 0, const Action& completed = {}, bool limitToScrollSize = true);
  /// Units from the content's start to the view's start.
  float ScrollPosition() const;
  void SetScrollPosition(float value);
  /// How far the content can scroll: its length less the view's, at least 0.
  float ScrollSize() const;
  /// The scroll position as a share of the scroll size; 0 when nothing can scroll.
  float NormalizedScrollPosition() const;
  /// Where the cell's start lies from the content's start.
  float GetScrollPositionForDataIndex(int dataIndex) const;

  /// As last read from the data source.
  int NumberOfCells() const { return static_cast<int>(cellSizes.size()); }
  /// The cells in view: from the start index up to the end index, exclusive.
  int StartDataIndex() const { return activeStart; }
  /// One past the index of the last cell in view; equal to `StartDataIndex` when none is.
  int EndDataIndex() const { return activeStart + static_cast<int>(active.size()); }
  /// The cells in view, in the order of their data indices.
  std::vector<Ref<ScrollerCell>> ActiveCellViews() const { return {active.begin(), active.end()}; }
  /// The cell in view that shows the index, or none.
  Ref<ScrollerCell> GetCellViewAtDataIndex(int dataIndex) const;

  /// The scroll view on its object. Throws when there is none, or it has no content.
  ScrollView& GetScrollRect() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  DataSource* Source() const;
  RectTransform& Content() const;
  float ViewLength() const;
  void Measure();
  void SizeContent();
  /// Asks for the cells that have come into view after handing back those that have left it.
  void RefreshVisible();
  void ShowRange(int start, int end);
  Ref<ScrollerCell> RequestCell(int dataIndex);
  void Place(ScrollerCell& cell) const;
  void Recycle(const Ref<ScrollerCell>& cell);
  void RecycleAll();

  ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
  float spacing = 0;
  float paddingStart = 0;  ///< Before the first cell.
  float paddingEnd = 0;    ///< After the last cell.

  std::shared_ptr<DataSource> dataSource;
  Ref<Object> dataSourceOwner;
  mutable Ref<ScrollView> scrollRect;
  std::vector<float> cellSizes;
  std::vector<float> cellOffsets;  ///< From the content's start to each cell's start.
  std::deque<Ref<ScrollerCell>> active;
  int activeStart = 0;
  std::vector<Ref<ScrollerCell>> recycled;
  bool reloadPending = false;
  bool refreshing = false;
  TweenHandle jump;
  Subscription scrolled;
};

}  // namespace Vell::UI
