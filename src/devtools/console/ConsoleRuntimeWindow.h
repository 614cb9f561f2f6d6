#pragma once

#include <list>
#include <string>

#include "devtools/console/DebugLogItem.h"
#include "devtools/console/DebugLogWriter.h"
#include "devtools/console/IDebugWindow.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"

namespace Halcyra {

/// The console's log tab. It hears every line of the engine log, keeps the latest 99 of each kind (asserts and
/// exceptions count as errors), lists them by kind with the selected one's text and stack trace, and writes the errors
/// to "debug_log.txt" in the persistent data folder, copying that into "ErrorLog" when the game stops after errors.
class ConsoleRuntimeWindow final : public IDebugWindow {
 public:
  /// Listens to the log, at most once however often it is called, and reads the stored filters.
  void Init() override;
  /// Copies the error log when errors came since the last copy, and stops listening.
  void Destroy() override;
  void OnDraw() override;
  /// Stores the filters that have changed.
  void Update() override;

  /// The log's listener. It never throws and never logs: a failed write waits for the next line.
  void OnLogMessageReceived(const std::string& message, const std::string& stackTrace, Vell::LogKind kind) noexcept;
  /// Adds an error record to the text that the file has not yet got.
  void AppendLog(const DebugLogItem& item);
  /// The oldest entry of that kind leaves the list.
  void RemoveLog(Vell::LogKind kind);
  void RefreshCount();
  /// Writes the file when 15 seconds of real time have passed since the last write.
  void CheckAutoSave();
  /// Hands the pending text to the file and empties it. Throws when the file cannot be written.
  void Write();
  void ClearLogCache();
  /// Empties the list; the pending text and the error total stay.
  void Clear();
  void OpenLogFile() const { m_Writer.OpenFile(); }
  static void OpenFolder() { DebugLogWriter::OpenFileFolder(); }
  /// The row of an entry: its time and first line, in its kind's colour.
  std::string GetLogString(const DebugLogItem& item) const;
  Vell::Color32 GetLogStringColor(Vell::LogKind kind) const;
  /// The entries of an error, warning or log kind; 0 for the others.
  int GetCount(Vell::LogKind kind) const;
  /// Called for every error that arrives.
  void SetErrorListener(Vell::Action callback) { m_LogErrorCallBack = std::move(callback); }

  int InfoCount() const { return m_InfoCount; }
  int WarningCount() const { return m_WarningCount; }
  int ErrorCount() const { return m_ErrorCount; }
  int ExceptionCount() const { return m_ExceptionCount; }
  const std::list<DebugLogItem>& Logs() const { return m_Logs; }
  /// The selected entry, or null.
  const DebugLogItem* SelectedNode() const { return m_SelectedNode; }
  bool IsListening() const { return static_cast<bool>(listening); }

  /// Errors received since the error log was last copied; shared by the process.
  static int RuntimeErrorTotalCount();
  /// The error records that the file has not yet got.
  static const std::string& PendingText();

 private:
  bool IsShown(Vell::LogKind kind) const;
  void DrawEntries();
  void DrawSelected();

  std::list<DebugLogItem> m_Logs;
  Vell::Vector2 m_LogScrollPosition;
  Vell::Vector2 m_StackScrollPosition;
  int m_InfoCount = 0;
  int m_WarningCount = 0;
  int m_ErrorCount = 0;
  int m_ExceptionCount = 0;  ///< Stays 0: exceptions are kept as errors.
  float m_AutoSaveTime = 0;  ///< Real time after which the next line writes the file.
  const DebugLogItem* m_SelectedNode = nullptr;
  DebugLogWriter m_Writer;
  Vell::Action m_LogErrorCallBack;
  Vell::Subscription listening;
  bool m_LockScroll = false;
  int m_MaxLine = 99;
  std::string m_DateTimeFormat = "[HH:mm:ss.fff] ";
  Vell::Color32 m_InfoColor{255, 255, 255, 255};
  Vell::Color32 m_WarningColor{255, 235, 4, 255};
  Vell::Color32 m_ErrorColor{255, 0, 0, 255};
  bool m_InfoFilter = true;
  bool m_WarningFilter = true;
  bool m_ErrorFilter = true;
  bool m_LastInfoFilter = true;
  bool m_LastWarningFilter = true;
  bool m_LastErrorFilter = true;
};

}  // namespace Halcyra
