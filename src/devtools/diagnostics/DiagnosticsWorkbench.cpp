/*
 * Draws the tabbed window and works out where it fits. AddTab collects tabs that others own, and
 * Draw lays out the title, the tab bar and the chosen tab inside the area given by the caller.
 * WindowRect and ClearRoom keep no state: the first gives the wished place in virtual units, the
 * second shrinks a rectangle to the largest part clear of others.
 */
#include "devtools/diagnostics/DiagnosticsWorkbench.h"

#include <algorithm>

#include "devtools/diagnostics/DiagnosticsGUI.h"
#include "devtools/diagnostics/DiagnosticsSkin.h"
#include "engine/gui/GuiLayout.h"

namespace Halcyra {

using namespace Vell;

void DiagnosticsWorkbench::AddTab(IDiagnosticsTab& tab) {
  tabList.push_back(&tab);
  // Has the next Draw rebuild the button names; names are read only then, so a tab that renames
  // itself later keeps its old button.
  tabDirty = true;
}

Rect DiagnosticsWorkbench::WindowRect(bool portrait) {
  const float wide = virtualLonger - 2 * margin;
  const float high = virtualShorter - 2 * margin;
  return portrait ? Rect(margin, margin, high, wide) : Rect(margin, margin, wide, high);
}

// For a wanted square from 0 to 100, a taken corner of 30 by 20 and a gap of 4, the grown obstacle
// ends at 34 and 24. Room below it is 100 by 76, room beside it 66 by 100, so the result is the
// lower part, from y 24.
Rect DiagnosticsWorkbench::ClearRoom(const Rect& wanted, std::span<const Rect> taken, float gap) {
  std::vector<Rect> inWay;
  for (const Rect& rect : taken) {
    const Rect grown = Rect::MinMax(rect.Min() - Vector2(gap, gap), rect.Max() + Vector2(gap, gap));
    if (grown.Overlaps(wanted)) inWay.push_back(grown);
  }
  if (inWay.empty()) return wanted;
  // The best room has each of its edges on an edge of the wanted rectangle or of something in the way.
  std::vector<float> lefts{wanted.x}, rights{wanted.XMax()}, tops{wanted.y}, bottoms{wanted.YMax()};
  const auto within = [](float at, float low, float high) { return at > low && at < high; };
  for (const Rect& rect : inWay) {
    if (within(rect.XMax(), wanted.x, wanted.XMax())) lefts.push_back(rect.XMax());
    if (within(rect.x, wanted.x, wanted.XMax())) rights.push_back(rect.x);
    if (within(rect.YMax(), wanted.y, wanted.YMax())) tops.push_back(rect.YMax());
    if (within(rect.y, wanted.y, wanted.YMax())) bottoms.push_back(rect.y);
  }
  Rect best;
  float bestArea = 0;
  for (const float left : lefts) {
    for (const float right : rights) {
      for (const float top : tops) {
        for (const float bottom : bottoms) {
          const float area = (right - left) * (bottom - top);
          // Tested before the overlap check because it is cheaper; on equal areas the room found
          // first stays.
          if (right <= left || bottom <= top || area <= bestArea) continue;
          const Rect room = Rect::MinMax(left, top, right, bottom);
          // Needs rectangles that merely share an edge to count as apart, since the candidates are
          // built on those edges.
          if (std::ranges::none_of(inWay, [&](const Rect& rect) { return rect.Overlaps(room); })) {
            best = room;
            bestArea = area;
          }
        }
      }
    }
  }
  // When no free room is left, the window keeps its wanted place and overlaps.
  return bestArea > 0 ? best : wanted;
}

bool DiagnosticsWorkbench::Draw(const Rect& area) {
  bool open = true;
  GuiLayout::Area(
      area,
      [&] {
        GuiLayout::Horizontal(
            [&] {
              GuiLayout::Space(20);
              GuiLayout::Label("Diagnostics Bench", {}, DiagnosticsSkin::BenchTitleLabel());
              if (DiagnosticsGUI::CloseButton()) open = false;
            },
            {}, DiagnosticsSkin::BenchTitle());
        if (tabDirty) {
          tabButtons.clear();
          for (const IDiagnosticsTab* tab : tabList) tabButtons.emplace_back(tab->TabName());
          tabDirty = false;
        }
        // Leaves only the area's content, not Draw. It has to precede the clamp, whose upper bound
        // would be -1 without tabs.
        if (tabList.empty()) return;
        selectedTab = GuiLayout::Toolbar(std::clamp(selectedTab, 0, static_cast<int>(tabList.size()) - 1), tabButtons,
                                         {}, DiagnosticsSkin::BenchTabbar());
        // A tab's controls may change what the bar shows; the chosen tab draws to the end of the pass regardless.
        IDiagnosticsTab& tab = *tabList[static_cast<size_t>(selectedTab)];
        GuiLayout::Vertical(
            [&] {
              // One scroll position serves all tabs, so it carries over when another is chosen.
              GuiLayout::ScrollView(scrollPos, [&] { tab.DrawTab(); }, {.stretchHeight = true});
              GuiLayout::Space(10);
            },
            {.stretchHeight = true}, DiagnosticsSkin::BenchContent());
      },
      DiagnosticsSkin::BenchPanel());
  return open;
}

}  // namespace Halcyra
