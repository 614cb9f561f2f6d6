#include "engine/application/FileOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <thread>

#include "engine/application/Application.h"
#include "engine/base/Singleton.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere.

namespace Vell {
namespace {

struct Openers : Singleton<Openers> {
  FileOpener::Opener replacement;
};

/// The desktop's opener, found on the search path and started with the path as its one argument.
bool OpenOnDesktop(const std::string& path) {
  std::string program = "xdg-open";
  std::string argument = path;
  std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // The opener hands the path on and ends; someone must reap it.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool FileOpener::Open(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  if (const Openers* openers = Openers::Existing(); openers && openers->replacement) {
    return openers->replacement(path);
  }
  if (Application::Info().headless) return false;
  return OpenOnDesktop(path);
}

void FileOpener::Replace(Opener opener) { Openers::Instance().replacement = std::move(opener); }

}  // namespace Vell
