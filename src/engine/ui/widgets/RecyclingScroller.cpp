/*
 * Keeps cell views for the part of a long list that is in view and reuses those that leave it.
 * `ReloadData` measures the cells into `cellOffsets` and `cellSizes` and sizes the content;
 * `RefreshVisible` searches these for the range in view, and `ShowRange` recycles and requests
 * cells until `active` matches it. `active` is one unbroken run of indices that begins at
 * `activeStart`. Calls into the data source can come back into the list, so `refreshing` holds off
 * nested refreshes and `reloadPending` remembers a reload for later.
 */
#include "engine/ui/widgets/RecyclingScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/ScrollerCell.h"

namespace Vell::UI {
namespace {

/// The first index in [low, high) at which `before` is false; `before` holds for a leading run only.
template <class Predicate>
int FirstNotBefore(int low, int high, Predicate before) {
  while (low < high) {
    // `middle` is always below `high`, so both branches shrink the range. If `before` holds
    // throughout, the result is the original `high`, meaning no such index.
    const int middle = low + (high - low) / 2;
    if (before(static_cast<size_t>(middle))) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// A single infinite or NaN size would otherwise spread through the running sum in `Measure` to the
// offset of every later cell.
float Length(float value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

// Defined here because the header merely forward-declares `ScrollView` and `ScrollerCell`, which
// the `Ref` members refer to.
RecyclingScroller::RecyclingScroller() = default;
RecyclingScroller::~RecyclingScroller() = default;

void RecyclingScroller::SetDelegate(std::shared_ptr<DataSource> value) {
  dataSource = std::move(value);
  // While an owner is set, `Delegate` reports none and `Source` ties the source to that owner's
  // life, so an owner from `SetDataSource` has to go.
  dataSourceOwner = nullptr;
  reloadPending = true;
}

void RecyclingScroller::SetDataSource(DataSource& source, const Ref<Object>& owner) {
  // The owner keeps the source alive; the pointer shares nothing.
  dataSource = std::shared_ptr<DataSource>(std::shared_ptr<void>(), &source);
  dataSourceOwner = owner;
  reloadPending = true;
}

RecyclingScroller::DataSource* RecyclingScroller::Source() const {
  // An owner that was set but now tests false has been destroyed, and `dataSource` then points at
  // freed memory. Reach the source through here rather than through the field.
  if (dataSourceOwner.IsSet() && !dataSourceOwner) return nullptr;
  return dataSource.get();
}

void RecyclingScroller::SetScrollDirection(ScrollDirectionEnum value) {
  if (Assign(scrollDirection, value)) reloadPending = true;
}

void RecyclingScroller::SetSpacing(float value) {
  if (Assign(spacing, value)) reloadPending = true;
}

ScrollView& RecyclingScroller::GetScrollRect() const {
  // The lookup is cached, and repeated when the cached reference no longer holds.
  if (!scrollRect) scrollRect = GetComponent<ScrollView>();
  if (!scrollRect) throw Error("{} needs a ScrollView on its object", ToString());
  if (!scrollRect->Content()) throw Error("The ScrollView of {} has no content", ToString());
  return *scrollRect;
}

RectTransform& RecyclingScroller::Content() const { return *GetScrollRect().Content(); }

float RecyclingScroller::ViewLength() const {
  return Along(GetScrollRect().ViewRect().Size(), IsVertical() ? Axis::Vertical : Axis::Horizontal);
}

void RecyclingScroller::ReloadData() {
  // A data source may ask for a reload while `ShowRange` is changing `active`. Recycling the cells
  // at that moment would upset its loops, so it runs the reload itself when it has finished.
  if (refreshing) {
    reloadPending = true;
    return;
  }
  reloadPending = false;
  const float position = ScrollPosition();
  // Emptying `active` first makes the refresh at the end request every visible cell again; with an
  // unchanged range `ShowRange` would return early and leave old contents on show.
  RecycleAll();
  Measure();
  SizeContent();
  // A position of 500 becomes 100 if the new content is 300 long and the view 200.
  SetScrollPosition(std::clamp(position, 0.0F, ScrollSize()));
}

void RecyclingScroller::Measure() {
  cellSizes.clear();
  cellOffsets.clear();
  DataSource* source = Source();
  const int count = source ? std::max(source->GetNumberOfCells(*this), 0) : 0;
  cellSizes.reserve(static_cast<size_t>(count));
  cellOffsets.reserve(static_cast<size_t>(count));
  // With 10 of padding at both ends, a spacing of 5 and sizes of 20 and 30, the offsets are 10 and
  // 35. `SizeContent` then gets 35 + 30 + 10 = 75, with no spacing after the last cell.
  float offset = Length(paddingStart);
  for (int index = 0; index < count; ++index) {
    const float size = Length(source->GetCellViewSize(*this, index));
    cellOffsets.push_back(offset);
    cellSizes.push_back(size);
    offset += size + spacing;
  }
}

void RecyclingScroller::SizeContent() {
  float length = Length(paddingStart) + Length(paddingEnd);
  if (!cellSizes.empty()) length = cellOffsets.back() + cellSizes.back() + Length(paddingEnd);
  RectTransform& content = Content();
  if (IsVertical()) {
    // With anchors and pivot on the starting edge, the anchored position is the distance scrolled,
    // which `ScrollPosition` relies on. A size delta of 0 across the axis gives the viewport's
    // width or height.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5F, 1});
    content.SetSizeDelta({0, Length(length)});
  } else {
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5F});
    content.SetSizeDelta({Length(length), 0});
  }
}

float RecyclingScroller::ScrollPosition() const {
  const Vector2 position = Content().AnchoredPosition();
  // Scrolling on moves the content up, to a greater y, or left, to a smaller x. At 120 units into
  // a horizontal list x is -120.
  return IsVertical() ? position.y : -position.x;
}

void RecyclingScroller::SetScrollPosition(float value) {
  if (!std::isfinite(value)) return;
  RectTransform& content = Content();
  const Vector2 position = content.AnchoredPosition();
  content.SetAnchoredPosition(IsVertical() ? Vector2(position.x, value) : Vector2(-value, position.y));
  // The cells are brought up to date at once, without waiting for the scroll view to report the
  // movement. The value isn't clamped here; callers that need a limit apply it first.
  RefreshVisible();
}

float RecyclingScroller::ScrollSize() const {
  const float length = Along(Content().Size(), IsVertical() ? Axis::Vertical : Axis::Horizontal);
  return std::max(length - ViewLength(), 0.0F);
}

float RecyclingScroller::NormalizedScrollPosition() const {
  const float size = ScrollSize();
  return size > 0 ? ScrollPosition() / size : 0;
}

float RecyclingScroller::GetScrollPositionForDataIndex(int dataIndex) const {
  // This check has to come before the clamp, whose upper bound would be -1 for an empty list.
  if (cellOffsets.empty()) return 0;
  return cellOffsets[static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1))];
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float seconds, const Action& completed, bool limitToScrollSize) {
  if (jump) jump->Kill();
  jump = nullptr;
  float target = GetScrollPositionForDataIndex(dataIndex);
  // For cells near the end, the list stops where its end meets the view's end, so the cell may
  // come to rest further into the view.
  if (limitToScrollSize) target = std::clamp(target, 0.0F, ScrollSize());
  GetScrollRect().StopMovement();
  // Written as a negation so that NaN also counts as an immediate jump.
  if (!(seconds > 0)) {
    SetScrollPosition(target);
    if (completed) completed();
    return;
  }
  const Ref<RecyclingScroller> self = *this;
  const auto show = [self](const float& position) {
    // Any remaining velocity would move the content between the steps of the tween. The target was
    // worked out at the start, so a reload on the way doesn't change it.
    self->GetScrollRect().StopMovement();
    self->SetScrollPosition(position);
  };
  jump = Tweens::Between<float>(ScrollPosition(), target, seconds, show)
             ->SetEase(Ease::Linear)
             ->SetTarget(self)
             ->OnComplete(completed);
}

Ref<ScrollerCell> RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const {
  if (dataIndex < StartDataIndex() || dataIndex >= EndDataIndex()) return nullptr;
  // `active` starts at `activeStart`: with 12 there, index 14 is its third element.
  return active[static_cast<size_t>(dataIndex - activeStart)];
}

void RecyclingScroller::RefreshActiveCellViews() {
  // Over a copy: a refresh reaches scripts, which may reload the list.
  for (const Ref<ScrollerCell>& cell : ActiveCellViews()) {
    if (cell) cell->RefreshCellView();
  }
}

Ref<ScrollerCell> RecyclingScroller::GetCellView(const Ref<ScrollerCell>& cellTemplate) {
  if (!cellTemplate) throw Error("{} was given no cell template", ToString());
  std::erase_if(recycled, [](const Ref<ScrollerCell>& cell) { return !cell; });
  // Searched from the back, so the cell recycled last is reused first. It is still inactive, and
  // `RequestCell` activates it.
  const auto found = std::find_if(recycled.rbegin(), recycled.rend(),
                                  [&](const Ref<ScrollerCell>& cell) { return cell->source == cellTemplate; });
  if (found != recycled.rend()) {
    Ref<ScrollerCell> cell = *found;
    // The base of a reverse iterator is the element after the one it refers to, hence the step
    // before converting.
    recycled.erase(std::next(found).base());
    return cell;
  }
  Ref<ScrollerCell> cell = Instantiate(cellTemplate, &Content());
  cell->source = cellTemplate;
  return cell;
}

void RecyclingScroller::RefreshVisible() {
  if (refreshing) return;
  const int count = NumberOfCells();
  const float view = ViewLength();
  // An empty list or a view without length hands back all cells.
  if (count == 0 || !(view > 0)) return ShowRange(0, 0);
  const float from = ScrollPosition();
  const float to = from + view;
  // With cells of 100, no spacing, a view of 250 and a position of 100, cell 0 ends exactly at the
  // view's start and is left out. Cell 3 starts at 300, before 350, and is in; the range is 1 up
  // to 4, exclusive.
  const int start = FirstNotBefore(0, count, [&](size_t i) { return cellOffsets[i] + cellSizes[i] <= from; });
  const int end = FirstNotBefore(start, count, [&](size_t i) { return cellOffsets[i] < to; });
  ShowRange(start, end);
}

void RecyclingScroller::ShowRange(int start, int end) {
  if (start == StartDataIndex() && end == EndDataIndex()) return;
  refreshing = true;
  try {
    // From 10-15 to 8-12, ends exclusive, the steps recycle cells 14, 13 and 12, then request 8
    // and 9 and put them in front. Ranges that don't overlap start afresh.
    if (end <= StartDataIndex() || start >= EndDataIndex()) RecycleAll();
    while (!active.empty() && activeStart < start) {
      Recycle(active.front());
      active.pop_front();
      ++activeStart;
    }
    while (!active.empty() && EndDataIndex() > end) {
      Recycle(active.back());
      active.pop_back();
    }
    // With nothing kept, the leading loop has no work and the last loop requests the whole range.
    if (active.empty()) activeStart = start;
    // The cells before those in view are asked for in ascending order and joined once all have come.
    std::vector<Ref<ScrollerCell>> leading;
    try {
      for (int index = start; index < activeStart; ++index) leading.push_back(RequestCell(index));
    } catch (...) {
      // These cells aren't in `active` yet, so without this they would stay on screen with nothing
      // tracking them.
      for (const Ref<ScrollerCell>& cell : leading) Recycle(cell);
      throw;
    }
    active.insert(active.begin(), leading.begin(), leading.end());
    activeStart = start;
    for (int index = EndDataIndex(); index < end; ++index) active.push_back(RequestCell(index));
  } catch (...) {
    // Left set, the flag would make each later `RefreshVisible` return at once. `active` is still
    // an unbroken run, so the next refresh can request what is missing.
    refreshing = false;
    throw;
  }
  refreshing = false;
  if (reloadPending) ReloadData();
}

Ref<ScrollerCell> RecyclingScroller::RequestCell(int dataIndex) {
  DataSource* source = Source();
  Ref<ScrollerCell> cell = source ? source->GetCellView(*this, dataIndex, dataIndex) : nullptr;
  if (!cell) throw Error("The data source of {} gave no cell view for index {}", ToString(), dataIndex);
  // A source may return a waiting cell without going through `GetCellView`; left in `recycled`, it
  // could be handed out a second time while in view.
  std::erase(recycled, cell);
  cell->dataIndex = dataIndex;
  cell->cellIndex = dataIndex;
  // `Place` reads the data index set above. Activation comes last, so the cell wakes with its
  // index and rectangle in place.
  Place(*cell);
  cell->GetGameObject().SetActive(true);
  return cell;
}

void RecyclingScroller::Place(ScrollerCell& cell) const {
  RectTransform& rect = cell.GetRectTransform();
  if (rect.Parent() != &Content()) rect.SetParent(&Content(), false);
  const auto index = static_cast<size_t>(cell.dataIndex);
  if (IsVertical()) {
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5F, 1});
    rect.SetAnchoredPosition({0, -cellOffsets[index]});
    rect.SetSizeDelta({0, cellSizes[index]});
  } else {
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5F});
    rect.SetAnchoredPosition({cellOffsets[index], 0});
    rect.SetSizeDelta({cellSizes[index], 0});
  }
}

void RecyclingScroller::Recycle(const Ref<ScrollerCell>& cell) {
  // A cell destroyed while in view has nothing to reuse.
  if (!cell) return;
  cell->dataIndex = -1;
  cell->GetGameObject().SetActive(false);
  recycled.push_back(cell);
}

void RecyclingScroller::RecycleAll() {
  while (!active.empty()) {
    // A copy, because `pop_front` destroys the element in the deque.
    const Ref<ScrollerCell> cell = active.front();
    active.pop_front();
    Recycle(cell);
  }
  activeStart = 0;
}

void RecyclingScroller::OnEnable() {
  scrolled = GetScrollRect().OnValueChanged().Add([this](Vector2 /*position*/) { RefreshVisible(); });
}

void RecyclingScroller::OnDisable() {
  scrolled.Reset();
  // A jump cut short here isn't taken up again by `OnEnable`.
  if (jump) jump->Kill();
  jump = nullptr;
}

void RecyclingScroller::OnLateUpdate() {
  // Several changes within a frame set the same flag and cost one reload.
  if (reloadPending) ReloadData();
}

void RecyclingScroller::OnDestroy() { scrolled.Reset(); }

void RecyclingScroller::Describe(TypeBuilder<RecyclingScroller>& type) {
  RegisterEnum<ScrollDirectionEnum>(
      {{"Vertical", ScrollDirectionEnum::Vertical}, {"Horizontal", ScrollDirectionEnum::Horizontal}});
  // Writing a field goes past the setters and so marks no reload. The paddings have no setter at
  // all; a new value counts from the next reload. The defaults given for `JumpToDataIndex` repeat
  // those in the header and have to stay in step with them.
  type.Field("scrollDirection", &RecyclingScroller::scrollDirection)
      .Field("spacing", &RecyclingScroller::spacing)
      .Field("paddingStart", &RecyclingScroller::paddingStart)
      .Field("paddingEnd", &RecyclingScroller::paddingEnd)
      .Property("Delegate", &RecyclingScroller::Delegate, &RecyclingScroller::SetDelegate)
      .Property("ScrollDirection", &RecyclingScroller::ScrollDirection, &RecyclingScroller::SetScrollDirection)
      .Property("Spacing", &RecyclingScroller::Spacing, &RecyclingScroller::SetSpacing)
      .Property("ScrollPosition", &RecyclingScroller::ScrollPosition, &RecyclingScroller::SetScrollPosition)
      .Property("ScrollSize", &RecyclingScroller::ScrollSize)
      .Property("NormalizedScrollPosition", &RecyclingScroller::NormalizedScrollPosition)
      .Property("NumberOfCells", &RecyclingScroller::NumberOfCells)
      .Property("StartDataIndex", &RecyclingScroller::StartDataIndex)
      .Property("EndDataIndex", &RecyclingScroller::EndDataIndex)
      .Property("ActiveCellViews", &RecyclingScroller::ActiveCellViews)
      .Property("ScrollRect", &RecyclingScroller::GetScrollRect)
      .Method("ReloadData", &RecyclingScroller::ReloadData)
      .Method("RefreshActiveCellViews", &RecyclingScroller::RefreshActiveCellViews)
      .Method("GetCellView", &RecyclingScroller::GetCellView)
      .Method("GetCellViewAtDataIndex", &RecyclingScroller::GetCellViewAtDataIndex)
      .Method("GetScrollPositionForDataIndex", &RecyclingScroller::GetScrollPositionForDataIndex)
      .Method("JumpToDataIndex", &RecyclingScroller::JumpToDataIndex, 0.0F, Action(), true);
}

}  // namespace Vell::UI
