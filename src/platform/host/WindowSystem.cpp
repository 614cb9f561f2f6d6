#include "platform/host/WindowSystem.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "engine/application/Application.h"
#include "engine/base/Singleton.h"
#include "platform/host/DesktopWindowSystem.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere.

namespace Halcyra {
namespace {

struct InstalledSystem {
  std::unique_ptr<WindowSystem> system;
};

}  // namespace

WindowSystem& WindowSystem::Current() {
  std::unique_ptr<WindowSystem>& system = Vell::Singleton<InstalledSystem>::Instance().system;
  if (!system) system = std::make_unique<DesktopWindowSystem>();
  return *system;
}

void WindowSystem::Install(std::unique_ptr<WindowSystem> system) {
  Vell::Singleton<InstalledSystem>::Instance().system = std::move(system);
}

void* WindowSystem::LoadLibrary(const std::string& fileName) {
  // The lobbies name their libraries as on Windows: "OrvoGameEngine.dll" and "selvik_clientgame_sdk" are the shared
  // objects "OrvoGameEngine.so" and "selvik_clientgame_sdk.so" here.
  std::filesystem::path given(fileName);
  if (given.extension() == ".dll" || !given.has_extension()) given.replace_extension(".so");
  const std::filesystem::path path =
      given.has_parent_path() ? given : std::filesystem::path(Vell::Application::ExecutableFolder()) / given;
  // Loaded for the rest of the process, as the lobbies expect of their libraries.
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* WindowSystem::FindSymbol(void* library, const std::string& name) {
  return library ? dlsym(library, name.c_str()) : nullptr;
}

bool WindowSystem::StartProcess(const std::string& path, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // A bare name is sought on the PATH, as a shell would; a path is taken as it stands.
  if (posix_spawnp(&child, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Nobody waits for the program, but its end is collected, so that no finished one lingers in the process table.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

std::shared_ptr<ChildProcess> WindowSystem::StartProcessReadingOutput(const std::string& path,
                                                                      const std::vector<std::string>& arguments,
                                                                      ChildProcess::LineHandler onLine) {
  return ChildProcess::Start(path, arguments, std::move(onLine));
}

uint32_t WindowSystem::CurrentProcessId() { return static_cast<uint32_t>(getpid()); }

uint32_t WindowSystem::CurrentThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

}  // namespace Halcyra
