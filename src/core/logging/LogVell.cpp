/*
 * Forwards log records to the engine log. Once it is registered, the destination has an output and
 * no longer uses its own fallback, so a record is not written twice.
 */
#include "core/logging/LogVell.h"

#include "core/logging/LogSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

using namespace Vell;

void LogVell::RegisterOnce() {
  struct Registration {
    // Runs when the singleton is first created; later calls find it existing and add nothing.
    Registration() { LogSystem::AddAppender(std::make_shared<LogVell>()); }
  };
  Singleton<Registration>::Instance();
}

void LogVell::AppendLog(const LogItem& item) {
  const bool plain = item.severity == LogSeverity::Debug || item.severity == LogSeverity::Info;
  const LogKind kind = plain                                   ? LogKind::Info
                       : item.severity == LogSeverity::Warning ? LogKind::Warning
                                                               : LogKind::Error;
  Log::Write(kind, fmt::format("[{0}][{1}]: {2}", item.moduleName, item.RecordTimeText(), item.message));
}

}  // namespace Halcyra
