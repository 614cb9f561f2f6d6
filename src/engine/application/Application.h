#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace Vell {

/// The product that the client plays the part of.
enum class Edition {
  Android,  ///< The mobile edition, whose bridges are Android's or their desktop stand-ins.
  Windows,  ///< The PC edition, with its lobby and window functions.
};

/// What the program was started as. `main`, or a test, fills it in before the first frame.
struct ApplicationInfo {
  std::string productName = "Halcyra";  ///< The game's name, from its settings.
  std::string companyName = "Halcyra";  ///< The maker's name, from the game's settings.
  std::string version = "1.0.0";        ///< The game's version, from its settings.
  Edition edition = Edition::Android;   ///< The product that the client plays the part of.
  bool developmentBuild = false;        ///< Whether the game was packed for its developers.
  bool headless = true;                 ///< Nothing is shown or heard.
  std::string gamePath;                 ///< The packed game: the application's data folder and its packaged files.
  std::string persistentDataPath;       ///< Where the client keeps its files.
  std::string sourcePath;               ///< The game's source folder, in a developer run.
  std::vector<std::string> arguments;   ///< The program's path, then the launch arguments.
};

/// The process as the game sees it.
class Application {
 public:
  static void Describe(TypeBuilder<Application>& type);

  /// What the program was started as.
  static ApplicationInfo& Info();
  /// The game's name, from its settings.
  static const std::string& ProductName() { return Info().productName; }
  /// The maker's name, from the game's settings.
  static const std::string& CompanyName() { return Info().companyName; }
  /// The game's version, from its settings.
  static const std::string& Version() { return Info().version; }
  /// The version of the engine itself, which the application's own version does not follow.
  static std::string_view EngineVersion();
  /// The packed game's folder: the application's data and its packaged files.
  static const std::string& DataPath() { return Info().gamePath; }
  /// The folder where the client keeps its files between runs.
  static const std::string& PersistentDataPath() { return Info().persistentDataPath; }
  /// Whether the game was packed for its developers.
  static bool IsDevelopmentBuild() { return Info().developmentBuild; }
  /// The folder of the running program.
  static std::string ExecutableFolder();
  /// The user's language from the environment: "Chinese", "English", ... or "Unknown".
  static std::string SystemLanguage();

  /// False once the engine has begun to end.
  static bool IsPlaying();
  /// Asks the program to end after this frame; code runs on meanwhile. The first status holds.
  static void Quit(int status = 0);
  /// Whether `Quit` has been called.
  static bool IsQuitRequested();
  /// The status that the program ends with: the first one given to `Quit`, else 0.
  static int ExitStatus();

  /// Frames a second that a window is held to; 0 or less for the display's rate.
  static int TargetFrameRate();
  /// Holds a window to that many frames a second; 0 or less for the display's rate.
  static void SetTargetFrameRate(int value);

  /// Bytes that the allocator has handed out, that it holds, and that the process has in memory.
  static int64_t AllocatedMemory();
  static int64_t ReservedMemory();
  /// Bytes that the process has in memory.
  static int64_t ResidentMemory();
  /// The file descriptors that the process holds open, and the threads it runs, the main one included.
  static int OpenFileCount();
  /// The threads that the process runs, the main one included.
  static int ThreadCount();

  /// Whether the window has the keyboard's focus; always true without a window.
  static bool HasFocus();
  /// Raised with whether the window has the focus, when that changes.
  static Event<bool>& FocusChanged();
  /// Raised with whether the game is paused, as when it goes to the background, when that changes.
  static Event<bool>& PauseChanged();
  /// Raised when the system runs short of memory, so that the game can let go of what it can.
  static Event<>& LowMemory();
  /// Raised once as the program begins to end.
  static Event<>& Quitting();

  // For the window and the engine. Each raises its event and the components' callback, when the state changes.
  static void ReportFocus(bool hasFocus);
  static void ReportPause(bool paused);
  static void ReportQuit();
};

}  // namespace Vell
