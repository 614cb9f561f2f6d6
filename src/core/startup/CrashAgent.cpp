#include "core/startup/CrashAgent.h"

#include <fstream>

#include "engine/application/Application.h"

namespace Halcyra {

using namespace Vell;

void CrashAgent::Start(std::string newAppId, std::string newChannel, std::string newVersion) {
  appId = std::move(newAppId);
  channel = std::move(newChannel);
  version = std::move(newVersion);
  userId.clear();
  errors = Log::Received().Add([this](const std::string& text, const std::string& stackTrace, LogKind kind) {
    if (kind == LogKind::Error || kind == LogKind::Exception) Report(text + '\n' + stackTrace);
  });
}

void CrashAgent::Report(const std::string& text) {
  if (reports >= MaxReports) return;
  // A failure to write stays silent: logging it would report it again.
  std::ofstream(Application::PersistentDataPath() + "/CrashReports.txt", reports++ ? std::ios::app : std::ios::trunc)
      << fmt::format("app={} channel={} version={} user={} scene={}\n{}\n", appId, channel, version, userId, sceneId,
                     text);
}

}  // namespace Halcyra
