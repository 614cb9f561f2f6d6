#pragma once

#include <string>

#include "engine/application/DateTime.h"
#include "engine/base/Log.h"

namespace Halcyra {

/// One message of the log tab, as it arrived. It never changes.
class DebugLogItem {
 public:
  /// Stamped with the local time; the kind is already one of error, warning and log.
  DebugLogItem(Vell::LogKind kind, std::string message, std::string stackTrack)
      : m_LogTime(Vell::DateTime::Now()),
        m_LogType(kind),
        m_LogMessage(std::move(message)),
        m_StackTrack(std::move(stackTrack)),
        m_FirstRowMessage(m_LogMessage.substr(0, m_LogMessage.find('\n'))) {}

  const Vell::DateTime& LogTime() const { return m_LogTime; }
  Vell::LogKind LogType() const { return m_LogType; }
  const std::string& LogMessage() const { return m_LogMessage; }
  const std::string& StackTrack() const { return m_StackTrack; }
  /// The message up to its first line feed.
  const std::string& FirstRowMessage() const { return m_FirstRowMessage; }

 private:
  Vell::DateTime m_LogTime;
  Vell::LogKind m_LogType;
  std::string m_LogMessage;
  std::string m_StackTrack;
  std::string m_FirstRowMessage;
};

}  // namespace Halcyra
