/*
 * Starts Python's web server as a child process and learns its port from the first line it prints,
 * which reaches the constructor through a pipe. The constructor waits for that line, so Url has a
 * real port once the object exists.
 */
#include "support/PythonHttpServer.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace Testing {

PythonHttpServer::PythonHttpServer(const std::string& folder) {
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe for the HTTP server");
  pid = fork();
  if (pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    // Port 0: the system picks a free one, which the server names in its first line.
    execlp("timeout", "timeout", "60", "python3", "-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
           folder.c_str(), "0", static_cast<char*>(nullptr));
    // Reached only if the command could not be run; it ends the child before it can carry on as a
    // second copy of the test program.
    _exit(127);
  }
  // While the parent held this end open, a child that died silently would leave the read below
  // waiting for ever.
  close(output[1]);
  FILE* lines = fdopen(output[0], "r");
  char line[256] = {};
  // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
  const bool named =
      lines && fgets(line, sizeof line, lines) && sscanf(line, "Serving HTTP on %*s port %d", &port) == 1;
  if (lines) fclose(lines);
  if (!named) throw std::runtime_error(fmt::format("python3 -m http.server did not start: {}", line));
}

PythonHttpServer::~PythonHttpServer() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Collects the ended child, which would otherwise stay behind as a zombie.
  waitpid(pid, nullptr, 0);
}

std::string PythonHttpServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port, path);
}

}  // namespace Testing
