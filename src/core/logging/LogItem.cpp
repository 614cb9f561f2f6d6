/*
 * Gives a log record its readable forms, the severity's name and the local time, and registers its
 * properties for scripts.
 */
#include "core/logging/LogItem.h"

#include <fmt/chrono.h>

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

std::string_view LogItem::SeverityName() const {
  switch (severity) {
    case LogSeverity::Debug:
      return "Debug";
    case LogSeverity::Info:
      return "Info";
    case LogSeverity::Warning:
      return "Warning";
    // Error shares this branch with any value outside the enum, so the function returns a name in
    // every case.
    default:
      return "Error";
  }
}

std::string LogItem::RecordTimeText() const {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(recordTime)));
}

void LogItem::Describe(Vell::TypeBuilder<LogItem>& type) {
  type.Property("ModuleName", &LogItem::moduleName)
      .Property("Severity", &LogItem::severity)
      .Property("RecordTime", &LogItem::RecordTimeText)
      .Property("RecordTimeSinceStart", &LogItem::recordTimeSinceStart)
      .Property("Message", &LogItem::message)
      .Property("Context", &LogItem::context);
}

}  // namespace Halcyra
