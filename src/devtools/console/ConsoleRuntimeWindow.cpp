/*
 * Listens to the log, keeps its lines in a list with a limit for each kind, and draws that list
 * with filters and a detail view. Errors are also gathered as text in ErrorRecords, which all
 * consoles share, and go from there to m_Writer on Save, on a due automatic save or in Destroy.
 * Init starts the listening and loads the filters, Update stores the filters that changed, and
 * Destroy writes out and stops listening. m_SelectedNode points into m_Logs, so code that removes
 * items must also reset it when its item goes.
 */
#include "devtools/console/ConsoleRuntimeWindow.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

#include "core/facade/PlayerPrefHelper.h"
#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/gui/GuiLayout.h"
#include "engine/input/Clipboard.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float autoSaveInterval = 15;
constexpr float detailHeight = 300;
/// What the window keeps above and below the entry list: title, tab rows, button row, detail view and margins.
constexpr float aroundTheList = 24 + 44 + 36 + detailHeight + 40;
constexpr float shortestList = 120;
/// Wide enough for "Warning (99)" beside its box.
constexpr float filterWidth = 116;

/// Kept by the process, whichever console object hears the log.
struct ErrorRecords : Singleton<ErrorRecords> {
  int s_RuneTimeErrorTotalCount = 0;
  std::string s_StringBuilder;
};

// Asserts and exceptions become errors, so they share one limit, filter and colour with them and
// reach the error file.
LogKind Stored(LogKind kind) { return kind == LogKind::Assert || kind == LogKind::Exception ? LogKind::Error : kind; }

std::string ColorTag(Color32 color) {
  return fmt::format("<color=#{:02x}{:02x}{:02x}{:02x}>", color.r, color.g, color.b, color.a);
}

}  // namespace

int ConsoleRuntimeWindow::RuntimeErrorTotalCount() { return ErrorRecords::Instance().s_RuneTimeErrorTotalCount; }
const std::string& ConsoleRuntimeWindow::PendingText() { return ErrorRecords::Instance().s_StringBuilder; }

void ConsoleRuntimeWindow::Init() {
  // Assigning replaces any earlier listener, so a second Init without a Destroy still lists each line once.
  listening = Log::Received().Add([this](const std::string& message, const std::string& stackTrace, LogKind kind) {
    OnLogMessageReceived(message, stackTrace, kind);
  });
  // Each switch and its last value start out equal, so the first Update stores nothing unless a
  // switch has been changed.
  m_InfoFilter = m_LastInfoFilter = PlayerPrefHelper::GetBool("runtime_debug_log_filter", true);
  m_WarningFilter = m_LastWarningFilter = PlayerPrefHelper::GetBool("runtime_debug_warning_filter", true);
  m_ErrorFilter = m_LastErrorFilter = PlayerPrefHelper::GetBool("runtime_debug_error_filter", true);
}

void ConsoleRuntimeWindow::Destroy() {
  ErrorRecords& records = ErrorRecords::Instance();
  if (records.s_RuneTimeErrorTotalCount > 0) {
    Log::Info("create error log file success ");
    try {
      Write();
      m_Writer.CopyFile();
      records.s_RuneTimeErrorTotalCount = 0;
    } catch (const std::exception& failure) {
      // The total stays, so the next stop tries again; the stop itself goes on.
      Log::Error("[ConsoleRuntimeWindow]The error log was not kept: {}", failure.what());
    }
  }
  listening.Reset();
  m_LogErrorCallBack = nullptr;
  // With 0 here, the first line after a new Init is due for saving at once.
  m_AutoSaveTime = 0;
}

void ConsoleRuntimeWindow::Update() {
  // The rows here and the keys below share one index, so they must stay in the same order. The
  // keys are also the ones that Init reads.
  const std::array<std::array<bool*, 2>, 3> filters = {{{&m_InfoFilter, &m_LastInfoFilter},
                                                        {&m_WarningFilter, &m_LastWarningFilter},
                                                        {&m_ErrorFilter, &m_LastErrorFilter}}};
  constexpr std::array keys = {"runtime_debug_log_filter", "runtime_debug_warning_filter",
                               "runtime_debug_error_filter"};
  for (size_t index = 0; index < filters.size(); ++index) {
    auto [value, last] = filters[index];
    if (*value == *last) continue;
    PlayerPrefHelper::SetBool(keys[index], *value);
    *last = *value;
  }
}

void ConsoleRuntimeWindow::OnLogMessageReceived(const std::string& message, const std::string& stackTrace,
                                                LogKind kind) noexcept {
  try {
    const LogKind stored = Stored(kind);
    DebugLogItem& item = m_Logs.emplace_back(stored, message, stackTrace);
    if (stored == LogKind::Error) {
      AppendLog(item);
      ++ErrorRecords::Instance().s_RuneTimeErrorTotalCount;
      // The callback is copied so that it survives its own run even if it resets
      // m_LogErrorCallBack, as Destroy does. After it only the local kind is used and not the
      // item, which a Clear in the callback would have removed.
      if (const Action callback = m_LogErrorCallBack) callback();
    }
    RefreshCount();
    // One line came in, so dropping one is enough: with a limit of 50, the 51st warning pushes out
    // the oldest warning and leaves errors and infos alone.
    if (GetCount(stored) > m_MaxLine) RemoveLog(stored);
    CheckAutoSave();
  } catch (...) {
    // Logging the failure would come straight back here; the next line tries the file again.
  }
}

void ConsoleRuntimeWindow::AppendLog(const DebugLogItem& item) {
  ErrorRecords::Instance().s_StringBuilder +=
      item.LogTime().ToString(m_DateTimeFormat) + item.LogMessage() + "\n" + item.StackTrack() + "\n\n\n";
}

void ConsoleRuntimeWindow::RemoveLog(LogKind kind) {
  const auto oldest = std::ranges::find_if(m_Logs, [&](const DebugLogItem& item) { return item.LogType() == kind; });
  if (oldest == m_Logs.end()) return;
  // Left alone, the pointer would dangle, and a new item placed at the same address would show as
  // selected.
  if (m_SelectedNode == &*oldest) m_SelectedNode = nullptr;
  m_Logs.erase(oldest);
  RefreshCount();
}

// Counts afresh from the list, so the totals cannot drift from it. The cost grows with the list
// and is paid on each log line and each draw.
void ConsoleRuntimeWindow::RefreshCount() {
  m_InfoCount = m_WarningCount = m_ErrorCount = 0;
  for (const DebugLogItem& item : m_Logs) {
    switch (item.LogType()) {
      case LogKind::Error:
        ++m_ErrorCount;
        break;
      case LogKind::Warning:
        ++m_WarningCount;
        break;
      case LogKind::Info:
        ++m_InfoCount;
        break;
      default:
        break;
    }
  }
}

// Runs only when a line arrives, as there is no timer: after a write at 40 the next is due past
// 55, and if no line follows, the text waits for Save or Destroy.
void ConsoleRuntimeWindow::CheckAutoSave() {
  const float now = Time::RealTime();
  if (m_AutoSaveTime >= now) return;
  Write();
  m_AutoSaveTime = now + autoSaveInterval;
}

void ConsoleRuntimeWindow::Write() {
  // Hands over only the text gathered since the last write. If this throws, the clearing is
  // skipped and the text stays for the next attempt.
  m_Writer.Write(ErrorRecords::Instance().s_StringBuilder);
  ClearLogCache();
}

void ConsoleRuntimeWindow::ClearLogCache() { ErrorRecords::Instance().s_StringBuilder.clear(); }

// Empties the list only: the error total and the text waiting for the file stay.
void ConsoleRuntimeWindow::Clear() {
  m_Logs.clear();
  m_SelectedNode = nullptr;
  RefreshCount();
}

std::string ConsoleRuntimeWindow::GetLogString(const DebugLogItem& item) const {
  return ColorTag(GetLogStringColor(item.LogType())) + "<size=18>" + item.LogTime().ToString(m_DateTimeFormat) +
         item.FirstRowMessage() + "</size></color>";
}

Color32 ConsoleRuntimeWindow::GetLogStringColor(LogKind kind) const {
  switch (kind) {
    case LogKind::Error:
      return m_ErrorColor;
    case LogKind::Warning:
      return m_WarningColor;
    case LogKind::Info:
      return m_InfoColor;
    default:
      return {255, 255, 255, 255};
  }
}

int ConsoleRuntimeWindow::GetCount(LogKind kind) const {
  switch (kind) {
    case LogKind::Error:
      return m_ErrorCount;
    case LogKind::Warning:
      return m_WarningCount;
    case LogKind::Info:
      return m_InfoCount;
    default:
      return 0;
  }
}

// Whatever is neither an error nor a warning follows the info switch.
bool ConsoleRuntimeWindow::IsShown(LogKind kind) const {
  return kind == LogKind::Error ? m_ErrorFilter : kind == LogKind::Warning ? m_WarningFilter : m_InfoFilter;
}

void ConsoleRuntimeWindow::OnDraw() {
  RefreshCount();
  GuiLayout::Horizontal([&] {
    if (GuiLayout::Button("Clear All", {.width = 100})) Clear();
    if (GuiLayout::Button("Save", {.width = 100})) Guarded([&] { Write(); });
    if (GuiLayout::Button("Open Log File", {.width = 200})) OpenLogFile();
    if (GuiLayout::Button("Open Folder", {.width = 200})) OpenFolder();
    m_LockScroll = GuiLayout::Toggle(m_LockScroll, "Lock Scroll", {.width = 90});
    GuiLayout::FlexibleSpace();
    m_InfoFilter = GuiLayout::Toggle(m_InfoFilter, fmt::format("Info ({})", m_InfoCount), {.width = filterWidth});
    m_WarningFilter =
        GuiLayout::Toggle(m_WarningFilter, fmt::format("Warning ({})", m_WarningCount), {.width = filterWidth});
    m_ErrorFilter = GuiLayout::Toggle(m_ErrorFilter, fmt::format("Error ({})", m_ErrorCount), {.width = filterWidth});
  });
  GuiLayout::Vertical([&] { DrawEntries(); }, {}, GuiSkin::Current().box);
  GuiLayout::Vertical([&] { DrawSelected(); }, {}, GuiSkin::Current().box);
}

void ConsoleRuntimeWindow::DrawEntries() {
  // Set anew on every draw, which holds the view at the newest line and overrides scrolling by
  // hand while the switch is on.
  if (m_LockScroll) m_LogScrollPosition.y = std::numeric_limits<float>::max();
  // The parts around the list add up to 444. A screen height of 1080 leaves 636 at scale 1; at
  // scale 2 it leaves 540 - 444 = 96, so the list gets 120.
  const float height = std::max(shortestList, static_cast<float>(Screen::Height()) / Gui::Scale().y - aroundTheList);
  GuiLayout::ScrollView(m_LogScrollPosition,
                        [&] {
                          bool anyOn = false;
                          for (const DebugLogItem& item : m_Logs) {
                            if (!IsShown(item.LogType())) continue;
                            // The toggles act as one choice: a click on another entry turns it on
                            // and moves the selection, while a click on the selected entry turns
                            // it off. If no shown entry is on at the end, after such a click or
                            // because a filter hides the selected one, the selection is dropped.
                            if (!GuiLayout::Toggle(m_SelectedNode == &item, GetLogString(item))) continue;
                            anyOn = true;
                            if (m_SelectedNode != &item) {
                              m_SelectedNode = &item;
                              m_StackScrollPosition = {};
                            }
                          }
                          if (!anyOn) m_SelectedNode = nullptr;
                        },
                        {.height = height});
}

void ConsoleRuntimeWindow::DrawSelected() {
  GuiLayout::ScrollView(m_StackScrollPosition,
                        [&] {
                          const DebugLogItem* selected = m_SelectedNode;
                          if (!selected) return;
                          GuiLayout::Horizontal([&] {
                            GuiLayout::Label(ColorTag(GetLogStringColor(selected->LogType())) + "<b><size=18>" +
                                             selected->LogMessage() + "</size></b></color>");
                            if (GuiLayout::Button("复制", {.width = 60, .height = 30, .stretchWidth = false})) {
                              Clipboard::SetText(selected->LogMessage() + "\n\n" + selected->StackTrack());
                            }
                          });
                          GuiLayout::Label("<size=18>" + selected->StackTrack() + "</size>");
                        },
                        {.height = detailHeight});
}

}  // namespace Halcyra
