#include "devtools/diagnostics/DiagnosticsWorkbench.h"

#include <algorithm>

#include "devtools/diagnostics/DiagnosticsGUI.h"
#include "devtools/diagnostics/DiagnosticsSkin.h"
#include "engine/gui/GuiLayout.h"

namespace Halcyra {

using namespace Vell;

void DiagnosticsWorkbench::AddTab(IDiagnosticsTab& tab) {
  tabList.push_back(&tab);
  tabDirty = true;
}

Rect DiagnosticsWorkbench::WindowRect(bool portrait) {
  const float wide = virtualLonger - 2 * margin;
  const float high = virtualShorter - 2 * margin;
  return portrait ? Rect(margin, margin, high, wide) : Rect(margin, margin, wide, high);
}

bool DiagnosticsWorkbench::Draw(bool portrait) {
  bool open = true;
  GuiLayout::Area(
      WindowRect(portrait),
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
        if (tabList.empty()) return;
        selectedTab = GuiLayout::Toolbar(std::clamp(selectedTab, 0, static_cast<int>(tabList.size()) - 1), tabButtons,
                                         {}, DiagnosticsSkin::BenchTabbar());
        // A tab's controls may change what the bar shows; the chosen tab draws to the end of the pass regardless.
        IDiagnosticsTab& tab = *tabList[static_cast<size_t>(selectedTab)];
        GuiLayout::Vertical(
            [&] {
              GuiLayout::ScrollView(scrollPos, [&] { tab.DrawTab(); }, {.stretchHeight = true});
              GuiLayout::Space(10);
            },
            {.stretchHeight = true}, DiagnosticsSkin::BenchContent());
      },
      DiagnosticsSkin::BenchPanel());
  return open;
}

}  // namespace Halcyra
