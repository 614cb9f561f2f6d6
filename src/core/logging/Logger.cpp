/*
 * Builds a record from a logger's name, the current times and the message, and hands it to the
 * shared destination on the caller's thread.
 */
#include "core/logging/Logger.h"

#include "core/logging/LogSystem.h"
#include "engine/application/Time.h"

namespace Halcyra {

using namespace Vell;

std::string FullText(const std::exception& exception) {
  // typeid on a reference yields the thrown object's own type, not std::exception.
  return Type::Of(typeid(exception)).FullName() + ": " + exception.what();
}

void Logger::Log(LogSeverity severity, const Context& context, std::string_view message) const {
  // The message is copied into the record, so the caller's text need not outlive the call.
  LogSystem::Destination().Log({.moduleName = moduleName,
                                .severity = severity,
                                .recordTime = std::chrono::system_clock::now(),
                                .recordTimeSinceStart = Time::RealTime(),
                                .message = std::string(message),
                                .context = context});
}

void Logger::Log(LogSeverity severity, const Context& context, const std::exception& exception) const {
  Log(severity, context, FullText(exception));
}

}  // namespace Halcyra
