#pragma once

#include <span>
#include <string>
#include <vector>

#include "devtools/diagnostics/IDiagnosticsTab.h"
#include "engine/base/Rect.h"

namespace Halcyra {

/// The window of the diagnostics bench: a title with a close button, a bar of tabs and the chosen tab's contents.
class DiagnosticsWorkbench {
 public:
  /// The virtual screen that the window is laid out on, the longer side first.
  static constexpr float virtualLonger = 1280;
  static constexpr float virtualShorter = 768;
  static constexpr float margin = 50;

  /// Adds a tab at the end of the bar. The tab is a part of the same bench, which outlives the window.
  void AddTab(IDiagnosticsTab& tab);
  /// Draws the window at `area`, in virtual units; false when its close button was pressed in this pass.
  bool Draw(const Vell::Rect& area);

  /// Where the window lies on the virtual screen when nothing else is in the way.
  static Vell::Rect WindowRect(bool portrait);
  /// The largest part of `wanted` that keeps `gap` clear of every rectangle of `taken`; all of it when none is in the
  /// way, and all of it too when nothing is left.
  static Vell::Rect ClearRoom(const Vell::Rect& wanted, std::span<const Vell::Rect> taken, float gap);

  int SelectedTab() const { return selectedTab; }
  void SetSelectedTab(int index) { selectedTab = index; }

 private:
  std::vector<IDiagnosticsTab*> tabList;
  std::vector<std::string> tabButtons;
  bool tabDirty = false;
  int selectedTab = 0;
  Vell::Vector2 scrollPos;
};

}  // namespace Halcyra
