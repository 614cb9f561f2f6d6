#pragma once

#include <concepts>
#include <string>

#include "core/logging/LogItem.h"
#include "engine/base/Event.h"

namespace Halcyra {

/// A file output that keeps every line and rewrites its file whole.
class LogFile final : public ILogAppender {
 public:
  /// Writes "Log/DiagnosisLog.txt" in the persistent data folder once a game second, whatever the flag says.
  explicit LogFile(std::same_as<bool> auto isAutoFlush) : filePath(StandardPath()) {
    static_cast<void>(isAutoFlush);  // The standard file is always flushed.
    FlushEverySecond();
  }
  /// For the given file, with no periodic flush.
  explicit LogFile(std::string path) : filePath(std::move(path)) {}
  LogFile(LogFile&&) = delete;

  void AppendLog(const LogItem& item) override;

  /// Empties the file. The lines are kept, and the next flush writes them back.
  void ClearLog();

 private:
  /// Also makes the file's folder.
  static std::string StandardPath();
  void FlushEverySecond();

  const std::string filePath;
  std::string messageList;  ///< Every line so far, each ending in a line feed; never trimmed.
  float lastWriteTime = 0;  ///< Game time.
  Vell::Subscription flushing;
};

}  // namespace Halcyra
