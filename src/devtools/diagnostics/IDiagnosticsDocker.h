#pragma once

#include <string>

namespace Halcyra {

/// The screen corner in which a docker's text shows; `None` shows it nowhere.
enum class DiagnosticsDockAnchor { None = 0, TopLeft = 1, TopRight = 2, BottomLeft = 3, BottomRight = 4 };

/// A part of the diagnostics bench with a small rich text always on screen.
class IDiagnosticsDocker {
 public:
  virtual ~IDiagnosticsDocker() = default;

  virtual DiagnosticsDockAnchor DockAnchor() const = 0;
  /// Whether the text has changed since the bench last took it.
  virtual bool DockDirty() const = 0;
  virtual void SetDockDirty(bool dirty) = 0;
  /// Builds the text anew, with its own size and colour tags.
  virtual const std::string& GetDockText() = 0;
};

}  // namespace Halcyra
