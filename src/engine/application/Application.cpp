/*
 * Holds the process-wide state that the game can ask about, and passes changes of focus, pause and
 * quitting on to it. The state and its events live in one `Process` singleton behind static
 * functions. Each `Report` function first checks whether there is news, then tells the components,
 * then raises the event. Figures on memory, files and threads are read afresh from the allocator
 * or from `/proc` at each call.
 */
#include "engine/application/Application.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

struct Process : Singleton<Process> {
  ApplicationInfo info;
  // Empty until `Quit` is called, so that a status of 0 still counts as a request.
  std::optional<int> exitStatus;
  int targetFrameRate = 0;
  bool playing = true;
  bool focused = true;
  bool paused = false;
  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  Event<> lowMemory;
  Event<> quitting;
};

void TellComponents(FunctionRef<void(Component&)> tell) {
  for (Component* component : FindComponents<Component>()) {
    // The state is tested at each component's turn, since an earlier callback may have destroyed
    // it. Each call is guarded by itself, so that one failure does not end the round.
    if (component->IsCreated() && !component->IsDying()) Guarded([&] { tell(*component); });
  }
}

}  // namespace

ApplicationInfo& Application::Info() { return Process::Instance().info; }

// The link leads to the program's file, whatever the working directory is. `read_symlink` throws
// if it cannot be read.
std::string Application::ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string Application::SystemLanguage() {
  constexpr std::pair<std::string_view, const char*> languages[] = {
      {"zh", "Chinese"},    {"en", "English"},    {"ja", "Japanese"}, {"ko", "Korean"},
      {"de", "German"},     {"fr", "French"},     {"es", "Spanish"},  {"ru", "Russian"},
      {"pt", "Portuguese"}, {"vi", "Vietnamese"}, {"th", "Thai"},     {"it", "Italian"}};
  // The order is the one in which POSIX lets these variables override each other; an empty one
  // counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    for (const auto& [code, name] : languages) {
      // Only the start is compared, so "zh_CN.UTF-8" matches "zh".
      if (std::string_view(locale).starts_with(code)) return name;
    }
    // The first variable that is set decides, even if its language is not listed: `LC_ALL=sv_SE`
    // with `LANG=en_US` gives "Unknown".
    break;
  }
  return "Unknown";
}

bool Application::IsPlaying() { return Process::Instance().playing; }

void Application::Quit(int status) {
  if (!IsQuitRequested()) Process::Instance().exitStatus = status;
}

bool Application::IsQuitRequested() { return Process::Instance().exitStatus.has_value(); }

int Application::ExitStatus() { return Process::Instance().exitStatus.value_or(0); }

std::string_view Application::EngineVersion() { return "1.0.0"; }

int Application::TargetFrameRate() { return Process::Instance().targetFrameRate; }

void Application::SetTargetFrameRate(int value) { Process::Instance().targetFrameRate = value; }

// `uordblks` counts the bytes in use within the arenas; blocks that were mapped on their own are
// counted apart in `hblkhd`, so both are needed.
int64_t Application::AllocatedMemory() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

// `arena` includes the free bytes that the allocator keeps for reuse, so this is never below the
// allocated figure for the same heap.
int64_t Application::ReservedMemory() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.arena + heap.hblkhd);
}

// The file starts with the total and the resident size, both in pages; the first is read just to
// get past it. With pages of 4096 bytes, 2500 resident pages give 10240000. If the file cannot be
// read, the result is 0.
int64_t Application::ResidentMemory() {
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

namespace {

// The error code keeps a folder that cannot be opened from throwing; it counts as 0 entries.
int CountEntries(const char* folder) {
  std::error_code failure;
  const auto entries = std::filesystem::directory_iterator(folder, failure);
  return failure ? 0 : static_cast<int>(std::ranges::distance(entries, std::filesystem::directory_iterator()));
}

}  // namespace

// The listing of the descriptor folder holds one descriptor of its own while it is read.
int Application::OpenFileCount() { return std::max(0, CountEntries("/proc/self/fd") - 1); }

int Application::ThreadCount() { return CountEntries("/proc/self/task"); }

bool Application::HasFocus() { return Process::Instance().focused; }

Event<bool>& Application::FocusChanged() { return Process::Instance().focusChanged; }

Event<bool>& Application::PauseChanged() { return Process::Instance().pauseChanged; }

Event<>& Application::LowMemory() { return Process::Instance().lowMemory; }

Event<>& Application::Quitting() { return Process::Instance().quitting; }

void Application::ReportFocus(bool hasFocus) {
  // `exchange` stores the new state before anyone is told, so `HasFocus` is already right inside
  // the callbacks. A repeated report ends here.
  if (std::exchange(Process::Instance().focused, hasFocus) == hasFocus) return;
  TellComponents([&](Component& component) { component.OnApplicationFocus(hasFocus); });
  FocusChanged().InvokeGuarded(hasFocus);
}

void Application::ReportPause(bool paused) {
  if (std::exchange(Process::Instance().paused, paused) == paused) return;
  TellComponents([&](Component& component) { component.OnApplicationPause(paused); });
  PauseChanged().InvokeGuarded(paused);
}

// `IsPlaying` stays true while the components and then the listeners of `Quitting` run, and turns
// false after them. A later call then does nothing.
void Application::ReportQuit() {
  if (!IsPlaying()) return;
  TellComponents([](Component& component) { component.OnApplicationQuit(); });
  Quitting().InvokeGuarded();
  Process::Instance().playing = false;
}

// A function pointer carries no default arguments, so the 0 for `Quit` is given again here.
void Application::Describe(TypeBuilder<Application>& type) {
  type.StaticProperty("ProductName", &ProductName)
      .StaticProperty("CompanyName", &CompanyName)
      .StaticProperty("Version", &Version)
      .StaticProperty("EngineVersion", &EngineVersion)
      // Which product the client plays the part of, `Android` or `Windows`; it picks the platform bridges.
      .StaticProperty("Edition", [] { return Info().edition; })
      .StaticProperty("DataPath", &DataPath)
      .StaticProperty("PersistentDataPath", &PersistentDataPath)
      // The program's path, then the arguments that it was launched with.
      .StaticProperty("Arguments", [] { return Info().arguments; })
      .StaticProperty("IsDevelopmentBuild", &IsDevelopmentBuild)
      // True when the client runs without a window and without sound, so that nothing is shown or heard.
      .StaticProperty("IsHeadless", [] { return Info().headless; })
      .StaticProperty("SystemLanguage", &SystemLanguage)
      .StaticProperty("TargetFrameRate", &TargetFrameRate, &SetTargetFrameRate)
      .StaticProperty("AllocatedMemory", &AllocatedMemory)
      .StaticProperty("ResidentMemory", &ResidentMemory)
      .StaticProperty("OpenFileCount", &OpenFileCount)
      .StaticProperty("ThreadCount", &ThreadCount)
      .StaticProperty("HasFocus", &HasFocus)
      .StaticProperty("FocusChanged", &FocusChanged)
      .StaticProperty("LowMemory", &LowMemory)
      .StaticProperty("Quitting", &Quitting)
      .StaticProperty("LogFilter", &Log::Filter, &Log::SetFilter)
      .StaticProperty("LogReceived", &Log::Received)
      .Static("Quit", &Quit, 0);
}

}  // namespace Vell
