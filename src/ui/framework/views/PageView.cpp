/*
 * Supplies the geometry that the list core asks for when its cells are equal pages that can rest
 * in the middle of the view. Lengths run along the axis that the direction picks, and one step
 * from page to page is the pitch, page length plus spacing. The core takes the content's size at a
 * reload, then turns the scroll position into an index range and has those pages placed and
 * scaled. The room left beside a centred page, view less page, enters the size, the placing and
 * the scroll arithmetic alike; changing it in one place alone would shift the pages off centre.
 */
#include "ui/framework/views/PageView.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/RectTransformExtensions.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using UI::Axis;

// Pages of 300, spacing 20 and a view of 500 give 900 + 40 + 200 = 1140 for three pages. That
// hides 640, just two pitches, so the ends of the scroll centre the first and last page. A count
// of 0 or less leaves 200.
Vector2 PageView::CalculateContentSize(int cellCount) {
  const auto pages = static_cast<float>(std::max(cellCount, 0));
  const float length = PageLength() * pages + spacing * std::max(pages - 1, 0.0F) + (ViewLength() - PageLength());
  const Axis across = PageAxis() == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
  return UI::WithAlong(UI::WithAlong({}, PageAxis(), length), across, UI::Along(pageSize, across));
}

float PageView::ScrolledTo(float normalised) const {
  const float view = ViewLength();
  return normalised * (UI::Along(ContentSize(), PageAxis()) - view) + (view - PageLength()) * 0.5F;
}

// `ScrolledTo` has already added half the spare room, so taking off all of it measures from the
// first page's start. At rest on page 0, with the sizes above, this is (100 - 200 + 10) / 320,
// about -0.28.
float PageView::StartAt(float position) const {
  return (position - (ViewLength() - PageLength()) + spacing * 0.5F) / Pitch();
}

float PageView::EndAt(float position) const {
  return (position - (ViewLength() - PageLength()) - spacing * 0.5F) / Pitch() + 1;
}

// A pitch of 0 or less cannot be divided by, so it shows no cells. At rest on page 0 the example
// floors to -1 and 2, and the core clamps the -1.
std::pair<int, int> PageView::CalculateCurrentActiveCellRange(Vector2 scrollPosition) {
  if (Pitch() <= 0) return {0, 0};
  const float scrolled = ScrolledTo(UI::Along(scrollPosition, PageAxis()));
  return {Math::FloorToInt(StartAt(scrolled)), Math::FloorToInt(EndAt(scrolled + ViewLength()))};
}

int PageView::ActiveCellsMiddleIndex() {
  if (Pitch() <= 0) return 0;
  const float scrolled = ScrolledTo(UI::Along(NormalizedPosition(), PageAxis()));
  return Math::FloorToInt(StartAt(scrolled + ViewLength() * 0.5F));
}

void PageView::LayoutCell(GameObject& cell, int index) {
  UI::RectTransform& rect = UI::RectTransform::Of(cell);
  rect.SetAnchors(Vector2::Zero, Vector2::Zero);
  rect.SetPivot({0.5F, 0.5F});
  rect.SetSizeDelta(pageSize);
  const Vector2 view = ViewSize();
  const float along = Pitch() * static_cast<float>(index);
  if (PageAxis() == Axis::Horizontal) {
    rect.SetAnchoredPosition({(view.x - pageSize.x) * 0.5F + pageSize.x * 0.5F + along, pageSize.y * 0.5F});
  } else {
    rect.SetAnchoredPosition({pageSize.x * 0.5F, (view.y - pageSize.y) * 0.5F + pageSize.y * 0.5F + along});
  }
}

Vector2 PageView::GetCellPositionAtIndex(int index) {
  return UI::WithAlong({}, PageAxis(), Pitch() * static_cast<float>(index));
}

void PageView::UpdateCell(GameObject& cell, int /*index*/) {
  if (scaleRange <= 0) return;
  const auto centre = [this](const UI::RectTransform& rect) {
    return PageAxis() == Axis::Horizontal ? RectTransformExtensions::GetWorldCenterX(rect)
                                          : RectTransformExtensions::GetWorldCenterY(rect);
  };
  const float distance = std::abs(centre(UI::RectTransform::Of(cell)) - centre(ScrollView()));
  // With a range of 200 and a smallest scale of 0.7, a page 50 away gets 1 / 1.25 = 0.8, and one
  // 200 away gets 0.7 rather than 0.5.
  const float scale = std::max(pageScale, 1 / (distance / scaleRange + 1));
  cell.GetTransform().SetLocalScale({scale, scale, scale});
}

void PageView::UpdateSnapping() {
  if (!snapping || Pitch() <= 0) return;
  const float hidden = UI::Along(ContentSize(), PageAxis()) - ViewLength();
  // With 640 hidden and a pitch of 320, position 0.55 gives 1.1, so page 1 and a target of 0;
  // pages 0 and 2 have targets 320 and -320.
  const float page = Math::RoundHalfEven(UI::Along(NormalizedPosition(), PageAxis()) * hidden / Pitch());
  SnapAlong(PageAxis(), hidden * 0.5F - page * Pitch(), snapSpeed);
}

void PageView::Describe(TypeBuilder<PageView>& type) {
  RegisterEnum<PageDirectionEnum>(
      {{"Horizontal", PageDirectionEnum::Horizontal}, {"Vertical", PageDirectionEnum::Vertical}});
  // Each view has enumerations of these names, so scripts find them under the view.
  TypeBuilder<PageDirectionEnum>().ScriptName("PageView.PageDirectionEnum");
  type.Field("pageDirection", &PageView::pageDirection)
      .Field("pageSize", &PageView::pageSize)
      .Field("spacing", &PageView::spacing)
      .Field("pageScale", &PageView::pageScale)
      .Field("scaleRange", &PageView::scaleRange)
      .Field("snapping", &PageView::snapping)
      .Field("snapSpeed", &PageView::snapSpeed)
      .Property("ActiveCellsMiddleIndex", &PageView::ActiveCellsMiddleIndex);
}

}  // namespace Halcyra
