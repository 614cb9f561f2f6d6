#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Halcyra {

/// How serious a log record is, from the least to the most.
enum class LogSeverity {
  Debug,    ///< Detail for finding a fault.
  Info,     ///< A normal event worth noting.
  Warning,  ///< Something odd that the game goes on from.
  Error,    ///< A failure.
};

/// One record of a module's logger.
struct LogItem {
  /// Outputs written in Lua see `ModuleName`, `Severity`, `RecordTime` (as text), `RecordTimeSinceStart`, `Message`
  /// and `Context`.
  static void Describe(Vell::TypeBuilder<LogItem>& type);

  std::string moduleName;  ///< The name of the logger that wrote the record, as `GetLogger` was given it.
  /// How grave the record is.
  LogSeverity severity = LogSeverity::Debug;
  std::chrono::system_clock::time_point recordTime;
  float recordTimeSinceStart = 0;   ///< Seconds of real time.
  std::string message;              ///< The record's text, its placeholders filled.
  Vell::Ref<Vell::Object> context;  ///< The object that the record concerns, if any.

  /// "Debug", "Info", "Warning" or "Error".
  std::string_view SeverityName() const;
  /// The local date and time: "2031-04-09 17:05:59".
  std::string RecordTimeText() const;
};

/// An output for log records.
class ILogAppender {
 public:
  virtual ~ILogAppender() = default;
  virtual void AppendLog(const LogItem& item) = 0;
};

}  // namespace Halcyra
