/*
 * Collects engine log lines into a bounded list and draws them as a filterable tab. Initialize
 * subscribes to the engine's log, and each received line goes through Capture to AddLog, which
 * trims the list and appends. The toolbar feeds SetFilter and SetShown, where a real change makes
 * UpdateFilter rebuild a second list that shares its entries with the first. DrawTab runs the
 * toolbar first and then lists the newest rows of whichever list FilteredList picks, so a changed
 * filter shows in the same pass.
 */
#include "devtools/diagnostics/DiagnosticsLog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/graphics/TextureMaker.h"
#include "devtools/diagnostics/DiagnosticsSkin.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Texture2D.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int iconSize = 64;
constexpr Color errorColor{1, 0, 0};
constexpr Color warningColor{1, 0.92156863F, 0.015686275F};
constexpr Color infoColor{0, 1, 1};
constexpr float rowHeight = 20;
constexpr float clearWidth = 60;
constexpr float switchWidth = 80;

bool IsError(LogKind type) { return type == LogKind::Error || type == LogKind::Exception; }

Color TextColorOf(LogKind type) {
  if (IsError(type)) return Color::Red;
  return type == LogKind::Warning ? warningColor : Color::White;
}

/// A switch of the toolbar, drawn in its own colour.
bool Switch(bool on, std::string_view label, Color color) {
  // The switch's colour multiplies the tint already in force, and that tint is put back afterwards
  // so that later controls keep theirs.
  const Color tint = Gui::Tint();
  Gui::SetTint(tint * color);
  on = GuiLayout::Toggle(on, label, {.width = switchWidth}, DiagnosticsSkin::BenchToggle());
  Gui::SetTint(tint);
  return on;
}

}  // namespace

void DiagnosticsLog::Initialize() {
  errorIcon = TextureMaker::Dot(iconSize, errorColor, Color::Clear);
  warningIcon = TextureMaker::Dot(iconSize, warningColor, Color::Clear);
  infoIcon = TextureMaker::Dot(iconSize, infoColor, Color::Clear);
  filtered = false;
  filteredList.clear();
  // The callback holds a bare `this`, so the object has to stay at its address while the
  // subscription lives.
  capture = Vell::Log::Received().Add([this](const std::string& message, const std::string& stackTrace, LogKind type) {
    Capture(message, stackTrace, type);
  });
}

// Raises the error flag, which stays up until SetHasError lowers it. Lines passed straight to
// AddLog leave the flag alone.
void DiagnosticsLog::Capture(const std::string& message, const std::string& stackTrace, LogKind type) {
  AddLog({type, message, stackTrace, DateTime::Now()});
  if (IsError(type)) hasError = true;
}

void DiagnosticsLog::AddLog(Log entry) {
  const auto limit = static_cast<ptrdiff_t>(std::max(memoryLimit, 0));
  const auto count = std::ssize(logsList);
  // With a limit of 2000 the list grows to 2002 lines; the next one drops 3 and is appended, which
  // leaves 2000. The inner min matters at a limit of 0, where 2 held lines would otherwise ask for
  // 3 to be erased.
  if (count > limit + 1) logsList.erase(logsList.begin(), logsList.begin() + std::min(count, count - limit + 1));
  logsList.push_back(std::make_shared<const Log>(std::move(entry)));
}

bool DiagnosticsLog::IsShown(LogKind type) const {
  if (IsError(type)) return showError;
  return type == LogKind::Warning ? showWarning : showInfo;
}

void DiagnosticsLog::UpdateFilter() {
  if (filter.empty() && showInfo && showWarning && showError) {
    filtered = false;
    filteredList.clear();
    return;
  }
  const std::string wanted = Strings::ToLower(filter);
  filteredList.clear();
  // The copy shares ownership of the entries, so a listed line outlives its removal from the main
  // list by AddLog.
  for (const std::shared_ptr<const Log>& entry : logsList) {
    // Empty text is found in every message, so when only a switch is off the kind alone decides.
    if (IsShown(entry->Type) && Strings::ToLower(entry->Message).find(wanted) != std::string::npos) {
      filteredList.push_back(entry);
    }
  }
  filtered = true;
}

void DiagnosticsLog::SetFilter(std::string text) {
  // The toolbar hands the text in on each pass, so this return spares a rebuild while nothing is
  // typed.
  if (text == filter) return;
  filter = std::move(text);
  UpdateFilter();
}

void DiagnosticsLog::SetShown(bool info, bool warning, bool error) {
  if (info == showInfo && warning == showWarning && error == showError) return;
  showInfo = info;
  showWarning = warning;
  showError = error;
  UpdateFilter();
}

const Ref<Texture2D>& DiagnosticsLog::IconOf(LogKind type) const {
  if (IsError(type)) return errorIcon;
  return type == LogKind::Warning ? warningIcon : infoIcon;
}

void DiagnosticsLog::DrawTab() {
  DrawToolbar();
  // Fetched after the toolbar, which may just have switched between the two lists.
  const Entries& all = FilteredList();
  // The count is that of the whole list, while the rows stop at `showLimit`: of 500 lines with a
  // limit of 200, indices 300 to 499 are drawn.
  GuiLayout::Label(
      filtered ? fmt::format("Find {} matching logs", all.size()) : fmt::format("Total {} logs", all.size()),
      {.height = rowHeight});
  // A copy, since a line logged while the rows are drawn would move the list under them.
  const Entries shown(all.end() - std::min(std::ssize(all), static_cast<ptrdiff_t>(std::max(showLimit, 0))), all.end());
  GuiLayout::Space(5);
  GuiLayout::ScrollView(
      scrollPosition,
      [&] {
        for (size_t index = 0; index < shown.size(); ++index) DrawEntry(*shown[index], index);
        GuiLayout::FlexibleSpace();
      },
      {}, GuiSkin::Current().textArea);
  GuiLayout::Space(10);
}

void DiagnosticsLog::DrawToolbar() {
  GuiLayout::Horizontal([&] {
    if (GuiLayout::Button("Clear", {.width = clearWidth}, DiagnosticsSkin::BenchButton())) {
      logsList.clear();
      filteredList.clear();
    }
    SetFilter(GuiLayout::TextField(filter, {.height = rowHeight}));
    const bool error = Switch(showError, "Error", {0.75F, 0.5F, 0.5F});
    const bool warning = Switch(showWarning, "Warning", {0.95F, 0.95F, 0.3F});
    const bool info = Switch(showInfo, "Debug", {0.5F, 0.75F, 0.5F});
    // Applied together once all three switches are drawn, so a click costs one rebuild.
    SetShown(info, warning, error);
  });
}

void DiagnosticsLog::DrawEntry(const Log& entry, size_t index) const {
  GuiLayout::Horizontal(
      [&] {
        GuiLayout::Label(GuiContent(IconOf(entry.Type)), {}, DiagnosticsSkin::LogIcon());
        const Color tint = Gui::Tint();
        // Set after the icon is drawn, so the icon keeps its own colour while the time, message
        // and stack trace take the kind's.
        Gui::SetTint(tint * TextColorOf(entry.Type));
        GuiLayout::Vertical([&] {
          GuiLayout::Label(TimeText(entry.Time) + " | " + entry.Message);
          if (!entry.StackTrace.empty()) GuiLayout::Label(entry.StackTrace);
        });
        Gui::SetTint(tint);
      },
      {}, index % 2 == 0 ? DiagnosticsSkin::LogItemEvenLine() : DiagnosticsSkin::LogItemOddLine());
}

void DiagnosticsLog::Describe(TypeBuilder<DiagnosticsLog>& type) {
  type.Field("showInfo", &DiagnosticsLog::showInfo)
      .Field("showWarning", &DiagnosticsLog::showWarning)
      .Field("showError", &DiagnosticsLog::showError)
      .Field("filter", &DiagnosticsLog::filter)
      .Field("memoryLimit", &DiagnosticsLog::memoryLimit)
      .Field("showLimit", &DiagnosticsLog::showLimit)
      .Property("HasError", &DiagnosticsLog::HasError, &DiagnosticsLog::SetHasError);
}

}  // namespace Halcyra
