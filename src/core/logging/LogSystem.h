#pragma once

#include <memory>
#include <string_view>

#include "core/logging/LogDestination.h"
#include "core/logging/Logger.h"

namespace Halcyra {

/// The switches for tracing asset work, as bit numbers.
enum class LogActType {
  PrefabReferenceCount,
  AssetBundleReferenceCount,
  LoadAsset,
  LoadIndependAssetBundle,
  LoadDependAssetBundel,
  UnloadAssetBundle,
  LoadAssetBundleFromCache,
  LoadAssetBundleComplete,
  AsyncLoadPrefab,
  AsyncLoadPrefabComplete,
};

/// Hands out the modules' loggers and keeps the outputs that they share. Outputs and switches end with the engine.
class LogSystem {
 public:
  /// The one logger of that exact name, valid for the whole process. Any thread, and a static initialiser, may ask.
  static const Logger& GetLogger(std::string_view moduleName);

  static LogDestination& Destination();
  static void AddAppender(std::shared_ptr<ILogAppender> appender) { Destination().AddAppender(std::move(appender)); }
  static bool RemoveAppender(const std::shared_ptr<ILogAppender>& appender) {
    return Destination().RemoveAppender(appender);
  }
  static void ClearAppenders() { Destination().ClearAppenders(); }

  static bool IsLogAct(LogActType type);
  static void SetLogAct(LogActType type, bool on);
  static void UnActAllLog();
};

}  // namespace Halcyra
