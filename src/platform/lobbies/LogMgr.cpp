#include "platform/lobbies/LogMgr.h"

#include <ctime>
#include <filesystem>

#include "engine/application/Application.h"
#include "engine/application/Settings.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

std::string Now(const char* pattern) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  return std::string(text, std::strftime(text, sizeof text, pattern, &local));
}

}  // namespace

std::string LogMgr::Folder() {
  const std::string configured = Settings::Get<std::string>("lobbyLogFolder", "");
  if (!configured.empty()) return configured;
  return (std::filesystem::path(Application::PersistentDataPath()) / "game_logs").string();
}

void LogMgr::Info(const std::string& text) { Write("Info", text); }

void LogMgr::Warn(const std::string& text) { Write("Warn", text); }

void LogMgr::Error(const std::string& text) { Write("Error", text); }

void LogMgr::Write(const char* level, const std::string& text) {
  const std::filesystem::path folder = Folder();
  Files::CreateFolders(folder);
  Files::Append(folder / ("log" + Now("%Y-%m-%d") + ".log"),
                Format("[{0}] {1}:{2}\n", Now("%Y-%m-%d-%H:%M:%S"), level, text));
}

void LogMgr::Describe(TypeBuilder<LogMgr>& type) {
  type.Static("Info", &Info).Static("Warn", &Warn).Static("Error", &Error).StaticProperty("Folder", &Folder);
}

}  // namespace Halcyra
