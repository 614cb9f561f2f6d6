#pragma once

#include "core/logging/LogItem.h"

namespace Halcyra {

/// The console output: writes "[module][time]: message" to the engine log.
class LogVell final : public ILogAppender {
 public:
  /// Adds one to the log system, the first time only, so that a restart does not repeat every line.
  static void RegisterOnce();

  void AppendLog(const LogItem& item) override;
};

}  // namespace Halcyra
