/*
 * Puts text into one log file under the persistent data path, copies that file into a folder
 * beside it, and hands the file or the data folder to the system, working the path out anew at
 * each call.
 */
#include "devtools/console/DebugLogWriter.h"

#include <fmt/core.h>

#include "engine/application/Application.h"
#include "engine/application/DateTime.h"
#include "engine/application/FileOpener.h"
#include "engine/base/Files.h"

namespace Halcyra {

using namespace Vell;

std::string DebugLogWriter::FilePath() { return Application::PersistentDataPath() + "/" + std::string(LOG_FILE_NAME); }

void DebugLogWriter::Write(std::string_view text) {
  if (m_IsAppend) {
    Files::Append(FilePath(), text);
  } else {
    Files::Write(FilePath(), text);
  }
  // Reached only when the call above did not throw, so a failed first write is tried again as a
  // replacing one and not as an append.
  m_IsAppend = true;
}

void DebugLogWriter::CopyFile() const {
  if (!Files::Exists(FilePath())) return;
  const Files::Path folder = Files::Path(Application::PersistentDataPath()) / "ErrorLog";
  Files::CreateFolders(folder);
  const std::string name = GetCopyFileName();
  Files::Path copy = folder / name;
  // Two stops twelve hours apart to the second share a name; the later copy takes a suffix.
  const std::string stem = name.substr(0, name.size() - std::string_view(".txt").size());
  // When X.txt is taken the loop tries X_1.txt, then X_2.txt, and stops at the first free name.
  for (int suffix = 1; Files::Exists(copy); ++suffix) copy = folder / fmt::format("{}_{}.txt", stem, suffix);
  Files::Write(copy, Files::Read(FilePath()));
}

std::string DebugLogWriter::GetCopyFileName() {
  return "ErrorLog_" + DateTime::Now().ToString("yyyyMMdd_hhmmss") + ".txt";
}

void DebugLogWriter::OpenFile() const {
  if (Files::Exists(FilePath())) FileOpener::Open(FilePath());
}

void DebugLogWriter::OpenFileFolder() { FileOpener::Open(Application::PersistentDataPath()); }

}  // namespace Halcyra
