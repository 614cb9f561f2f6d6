/*
 * Appends timestamped lines to one text file per day. The three level functions all go through
 * Write, which works out the folder and the file name afresh on each call, so no file stays open
 * and no state is kept between calls.
 */
#include "platform/lobbies/LogMgr.h"

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/application/DateTime.h"
#include "engine/application/Settings.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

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
  // One reading of the clock serves both the file name and the line, so a line written at midnight
  // cannot carry another day than its file.
  const DateTime now = DateTime::Now();
  Files::Append(folder / ("log" + now.ToString("yyyy-MM-dd") + ".log"),
                Format("[{0}] {1}:{2}\n", now.ToString("yyyy-MM-dd-HH:mm:ss"), level, text));
}

void LogMgr::Describe(TypeBuilder<LogMgr>& type) {
  type.Static("Info", &Info).Static("Warn", &Warn).Static("Error", &Error).StaticProperty("Folder", &Folder);
}

}  // namespace Halcyra
