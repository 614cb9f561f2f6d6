#include "core/startup/CrashAgent.h"

#include "engine/application/Application.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"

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
  const Files::Path path = Application::PersistentDataPath() + "/CrashReports.txt";
  const std::string entry = fmt::format("app={} channel={} version={} user={} scene={}\n{}\n", appId, channel, version,
                                        userId, sceneId, text);
  try {
    // The first report of a run replaces the last run's file.
    if (reports++ == 0) {
      Files::Write(path, entry);
    } else {
      Files::Append(path, entry);
    }
  } catch (const Error&) {
    // A failure to write stays silent: logging it would report it again.
  }
}

}  // namespace Halcyra
