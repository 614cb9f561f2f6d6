#include "platform/host/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "core/scheduler/Scheduler.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere.

namespace Halcyra {

/// What the reading thread and the main thread share: the handler, called on the main thread only, and the stop.
struct ChildProcess::Shared {
  LineHandler onLine;
  std::atomic<bool> stop = false;
};

std::shared_ptr<ChildProcess> ChildProcess::Start(const std::string& path, const std::vector<std::string>& arguments,
                                                  LineHandler onLine) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    return nullptr;
  }
  return std::shared_ptr<ChildProcess>(new ChildProcess(pid, ends[0], std::move(onLine)));
}

ChildProcess::ChildProcess(pid_t pid, int output, LineHandler onLine) : pid(pid), shared(std::make_shared<Shared>()) {
  shared->onLine = std::move(onLine);
  reader = std::thread(&ChildProcess::Read, shared, output);
}

ChildProcess::~ChildProcess() {
  shared->stop = true;
  reader.join();
  // A program that is still running is left alone; one that has ended is reaped.
  IsRunning();
}

void ChildProcess::Read(std::shared_ptr<Shared> shared, int output) {
  std::string pending;
  char buffer[4096];
  const auto deliver = [&shared](std::string line) {
    Scheduler::PostTask([weak = std::weak_ptr(shared), line = std::move(line)] {
      if (const std::shared_ptr<Shared> alive = weak.lock(); alive && !alive->stop) alive->onLine(line);
    });
  };
  // Woken ten times a second, so that the owner can stop the reading without closing a descriptor in use.
  while (!shared->stop) {
    pollfd ready{output, POLLIN, 0};
    const int polled = poll(&ready, 1, 100);
    if (polled < 0 && errno != EINTR) break;
    if (polled <= 0) continue;
    const ssize_t count = read(output, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    pending.append(buffer, static_cast<size_t>(count));
    for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      std::string line = pending.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      pending.erase(0, end + 1);
      deliver(std::move(line));
    }
  }
  if (!pending.empty() && !shared->stop) deliver(std::move(pending));
  close(output);
}

bool ChildProcess::IsRunning() {
  if (ended) return false;
  int status = 0;
  const pid_t reaped = waitpid(pid, &status, WNOHANG);
  if (reaped == pid || (reaped < 0 && errno == ECHILD)) ended = true;
  return !ended;
}

void ChildProcess::Kill() {
  if (!IsRunning()) return;
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ended = true;
}

}  // namespace Halcyra
