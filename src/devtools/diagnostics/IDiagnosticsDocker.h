#pragma once

#include <string>

namespace Halcyra {

/// The screen corner in which a docker's text shows; `None` shows it nowhere.
enum class DiagnosticsDockAnchor {
  None = 0,         ///< Not shown.
  TopLeft = 1,      ///< In the top left corner.
  TopRight = 2,     ///< In the top right corner.
  BottomLeft = 3,   ///< In the bottom left corner.
  BottomRight = 4,  ///< In the bottom right corner.
};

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
