#pragma once

#include <memory>
#include <vector>

#include "core/logging/LogItem.h"

namespace Halcyra {

/// Hands each record to its outputs in turn, or to the engine log when it has none.
class LogDestination {
 public:
  /// What an output throws reaches the caller, and the outputs after it miss the record.
  void Log(const LogItem& item) const;

  /// An output that is added twice gets every record twice.
  void AddAppender(std::shared_ptr<ILogAppender> appender);
  /// Removes the first occurrence; false when there is none.
  bool RemoveAppender(const std::shared_ptr<ILogAppender>& appender);
  void ClearAppenders() { appenders = {}; }

 private:
  std::vector<std::shared_ptr<ILogAppender>> appenders;
};

}  // namespace Halcyra
