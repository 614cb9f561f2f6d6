#pragma once

#include <string_view>

namespace Halcyra {

/// A part of the diagnostics bench with a tab of its own in the bench's window.
class IDiagnosticsTab {
 public:
  virtual ~IDiagnosticsTab() = default;

  virtual std::string_view TabName() const = 0;
  /// Lays out the tab's controls, inside the window's scroll view.
  virtual void DrawTab() = 0;
};

}  // namespace Halcyra
