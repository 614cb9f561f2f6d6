/*
 * Passes a record to each output in the order of adding, and falls back to the engine log when the
 * list is empty.
 */
#include "core/logging/LogDestination.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Halcyra {

void LogDestination::Log(const LogItem& item) const {
  using Vell::LogKind;

  // A copy, because an output may add or remove outputs.
  for (const auto& appender : std::vector(appenders)) appender->AppendLog(item);
  // This tests the live list, not the copy: if the sole output removes itself during the call, the
  // engine log gets the record too.
  if (!appenders.empty()) return;

  const LogKind kind = item.severity == LogSeverity::Warning ? LogKind::Warning
                       : item.severity == LogSeverity::Error ? LogKind::Error
                                                             : LogKind::Info;
  Vell::Log::Write(kind, item.message);
}

void LogDestination::AddAppender(std::shared_ptr<ILogAppender> appender) {
  // Log calls each output without a null check, so a null one is refused here.
  if (!appender) throw Vell::Error("The log output is missing.");
  appenders.push_back(std::move(appender));
}

bool LogDestination::RemoveAppender(const std::shared_ptr<ILogAppender>& appender) {
  // Outputs match by pointer identity, and erasing keeps the order of the rest.
  const auto found = std::ranges::find(appenders, appender);
  if (found == appenders.end()) return false;
  appenders.erase(found);
  return true;
}

}  // namespace Halcyra
