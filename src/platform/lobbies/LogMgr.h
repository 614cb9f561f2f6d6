#pragma once

#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// A day's log file for the PC lobbies: lines "[time] level:text" appended to "log<yyyy-MM-dd>.log" in the folder
/// of the setting `lobbyLogFolder`, by default "game_logs" in the persistent data folder. Nothing calls it.
class LogMgr {
 public:
  static void Describe(Vell::TypeBuilder<LogMgr>& type);

  /// Appends the text as a line of level "Info" to today's file, making the folder when need be. Throws when the
  /// file cannot be written.
  static void Info(const std::string& text);
  /// The same with the level "Warn".
  static void Warn(const std::string& text);
  /// The same with the level "Error".
  static void Error(const std::string& text);

  /// The folder the files are in.
  static std::string Folder();

 private:
  static void Write(const char* level, const std::string& text);
};

}  // namespace Halcyra
