#pragma once

#include <string>

namespace Testing {

/// A folder served by `python3 -m http.server` on 127.0.0.1, a server that nobody here wrote. It stops with this
/// object, and by itself after a minute.
class PythonHttpServer {
 public:
  explicit PythonHttpServer(const std::string& folder);
  ~PythonHttpServer();
  PythonHttpServer(const PythonHttpServer&) = delete;
  PythonHttpServer& operator=(const PythonHttpServer&) = delete;

  /// "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path = {}) const;

 private:
  int pid = -1;
  int port = 0;
};

}  // namespace Testing
