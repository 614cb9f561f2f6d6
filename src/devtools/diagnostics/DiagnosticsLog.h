#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/diagnostics/IDiagnosticsTab.h"
#include "engine/application/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"

namespace Vell {
class Texture2D;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// Captures the engine log and lists its last lines, filtered by kind and by a text, in a tab of the bench.
class DiagnosticsLog final : public IDiagnosticsTab {
 public:
  /// One captured line.
  struct Log {
    Vell::LogKind Type = Vell::LogKind::Info;
    std::string Message;
    std::string StackTrace;
    Vell::DateTime Time;  ///< When it was captured, in local time.
  };
  using Entries = std::vector<std::shared_ptr<const Log>>;

  static void Describe(Vell::TypeBuilder<DiagnosticsLog>& type);

  /// Makes the icons and starts capturing, for as long as this lives.
  void Initialize();
  /// Keeps the newest lines: once more than `memoryLimit` + 1 are held, the oldest go first down to `memoryLimit` - 1.
  void AddLog(Log entry);
  /// Chooses the lines shown, from the filter text and the three kind switches.
  void UpdateFilter();

  /// Whether an error or an exception was captured since this was last cleared.
  bool HasError() const { return hasError; }
  void SetHasError(bool value) { hasError = value; }

  /// Every captured line, oldest first.
  const Entries& LogsList() const { return logsList; }
  /// The lines that the tab lists: all captured ones, or a copy of the matching ones made at the last filter change.
  const Entries& FilteredList() const { return filtered ? filteredList : logsList; }
  bool Filtered() const { return filtered; }

  void SetFilter(std::string text);
  void SetShown(bool info, bool warning, bool error);

  std::string_view TabName() const override { return "Log"; }
  void DrawTab() override;

  /// How an entry's time shows: "MM/dd/yyyy HH:mm:ss".
  static std::string TimeText(const Vell::DateTime& time) { return time.ToString("MM/dd/yyyy HH:mm:ss"); }

 private:
  void Capture(const std::string& message, const std::string& stackTrace, Vell::LogKind type);
  bool IsShown(Vell::LogKind type) const;
  void DrawToolbar();
  void DrawEntry(const Log& entry, size_t index) const;
  const Vell::Ref<Vell::Texture2D>& IconOf(Vell::LogKind type) const;

  bool showInfo = true;     ///< Lists plain messages (the "Debug" switch).
  bool showWarning = true;  ///< Lists warnings.
  bool showError = true;    ///< Lists errors, assertions and exceptions.
  std::string filter;       ///< Lists only lines whose message holds this text, in any case; empty lists all.
  int memoryLimit = 2000;   ///< Most captured lines kept; the oldest go first.
  int showLimit = 200;      ///< Most lines listed at once, the newest of those that pass the filter.
  Vell::Vector2 scrollPosition;
  Entries logsList;
  Entries filteredList;
  bool filtered = false;
  bool hasError = false;
  Vell::Ref<Vell::Texture2D> errorIcon, warningIcon, infoIcon;
  Vell::Subscription capture;
};

}  // namespace Halcyra
