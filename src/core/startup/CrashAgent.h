#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// The crash-reporting agent. On the desktop it keeps the latest run's first errors in "CrashReports.txt" of the
/// persistent data folder, each with who and where the player was. A port replaces its source file.
class CrashAgent : public Vell::Singleton<CrashAgent> {
 public:
  /// Starts to report the errors and exceptions of the engine log.
  void Start(std::string appId, std::string channel, std::string version);

  void SetUserId(std::string value) { userId = std::move(value); }
  void SetSceneId(int value) { sceneId = value; }

 private:
  static constexpr int MaxReports = 100;

  void Report(const std::string& text);

  std::string appId;
  std::string channel;
  std::string version;
  std::string userId;
  int sceneId = 0;
  int reports = 0;
  Vell::Subscription errors;
};

}  // namespace Halcyra
