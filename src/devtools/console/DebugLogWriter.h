#pragma once

#include <string>
#include <string_view>

namespace Halcyra {

/// The file "debug_log.txt" in the persistent data folder, which holds the error records of this process, and its
/// copies in the folder "ErrorLog".
class DebugLogWriter {
 public:
  static constexpr std::string_view LOG_FILE_NAME = "debug_log.txt";

  /// Starts the file anew at the first write of this writer, and appends after that. Throws when it cannot write.
  void Write(std::string_view text);
  /// Copies the file, when there is one, into "ErrorLog" under `GetCopyFileName`, with a suffix before ".txt" when
  /// that name is taken, so that no copy is overwritten. Throws when it cannot copy.
  void CopyFile() const;
  /// "ErrorLog_" and the local time as "yyyyMMdd_hhmmss" (hours of the 12-hour clock), then ".txt".
  static std::string GetCopyFileName();
  /// Hands the file to the system's application for it, when the file exists.
  void OpenFile() const;
  /// The same for the persistent data folder.
  static void OpenFileFolder();

  /// The persistent data folder's "debug_log.txt", which the run may have set after this writer was made.
  static std::string FilePath();

 private:
  bool m_IsAppend = false;
};

}  // namespace Halcyra
