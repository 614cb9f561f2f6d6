/*
 * Collects formatted lines in memory, while a frame listener rewrites the standard file with them.
 * Appending itself does not touch the disk.
 */
#include "core/logging/LogFile.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/scheduler/Scheduler.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"

namespace Halcyra {

using namespace Vell;

void LogFile::AppendLog(const LogItem& item) {
  messageList +=
      fmt::format("[{0}][{1}][{2}]: {3}\n", item.SeverityName(), item.moduleName, item.RecordTimeText(), item.message);
}

void LogFile::ClearLog() { Files::Write(filePath, ""); }

std::string LogFile::StandardPath() {
  const auto folder = std::filesystem::absolute(std::filesystem::path(Application::PersistentDataPath()) / "Log");
  std::filesystem::create_directories(folder);
  return folder.string() + "/DiagnosisLog.txt";
}

void LogFile::FlushEverySecond() {
  // The listener holds this object's address, which is why the class cannot be moved.
  flushing = Scheduler::AddFrameListener([this] {
    // After a write at 3.2, the next comes on the first frame at 4.2 or later.
    if (Time::GameTime() < lastWriteTime + 1) return;
    Files::Write(filePath, messageList);
    lastWriteTime = Time::GameTime();
  });
}

}  // namespace Halcyra
