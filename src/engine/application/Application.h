#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace Vell {

/// The product that the client plays the part of.
enum class Edition { Android, Windows };

/// What the program was started as. `main`, or a test, fills it in before the first frame.
struct ApplicationInfo {
  std::string productName = "Halcyra";
  std::string companyName = "Halcyra";
  std::string version = "1.0.0";
  Edition edition = Edition::Android;
  bool developmentBuild = false;
  bool headless = true;                ///< Nothing is shown or heard.
  std::string gamePath;                ///< The packed game: the application's data folder and its packaged files.
  std::string persistentDataPath;      ///< Where the client keeps its files.
  std::string sourcePath;              ///< The game's source folder, in a developer run.
  std::vector<std::string> arguments;  ///< The program's path, then the launch arguments.
};

/// The process as the game sees it.
class Application {
 public:
  static void Describe(TypeBuilder<Application>& type);

  static ApplicationInfo& Info();
  static const std::string& ProductName() { return Info().productName; }
  static const std::string& CompanyName() { return Info().companyName; }
  static const std::string& Version() { return Info().version; }
  /// The version of the engine itself, which the application's own version does not follow.
  static std::string_view EngineVersion();
  static const std::string& DataPath() { return Info().gamePath; }
  static const std::string& PersistentDataPath() { return Info().persistentDataPath; }
  static bool IsDevelopmentBuild() { return Info().developmentBuild; }
  static std::string ExecutableFolder();
  /// The user's language from the environment: "Chinese", "English", ... or "Unknown".
  static std::string SystemLanguage();

  /// False once the engine has begun to end.
  static bool IsPlaying();
  /// Asks the program to end after this frame; code runs on meanwhile. The first status holds.
  static void Quit(int status = 0);
  static bool IsQuitRequested();
  static int ExitStatus();

  /// Frames a second that a window is held to; 0 or less for the display's rate.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int value);

  /// Bytes that the allocator has handed out, that it holds, and that the process has in memory.
  static int64_t AllocatedMemory();
  static int64_t ReservedMemory();
  static int64_t ResidentMemory();
  /// The file descriptors that the process holds open, and the threads it runs, the main one included.
  static int OpenFileCount();
  static int ThreadCount();

  static bool HasFocus();
  static Event<bool>& FocusChanged();
  static Event<bool>& PauseChanged();
  static Event<>& LowMemory();
  static Event<>& Quitting();

  // For the window and the engine. Each raises its event and the components' callback, when the state changes.
  static void ReportFocus(bool hasFocus);
  static void ReportPause(bool paused);
  static void ReportQuit();
};

}  // namespace Vell
