#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Callback.h"

namespace Halcyra {

/// A program started by the window layer with its standard output read line by line. Each line reaches the handler
/// on the main thread, in a later frame, as it comes. The program runs on when this goes; the reading stops.
class ChildProcess {
 public:
  using LineHandler = Vell::Callback<void(std::string)>;

  /// Starts the program directly, with no shell and no window. Null when it cannot start.
  static std::shared_ptr<ChildProcess> Start(const std::string& path, const std::vector<std::string>& arguments,
                                             LineHandler onLine);

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// False once the program has ended.
  bool IsRunning();
  /// Ends the program at once and waits for it.
  void Kill();

 private:
  struct Shared;

  ChildProcess(pid_t pid, int output, LineHandler onLine);
  static void Read(std::shared_ptr<Shared> shared, int output);

  pid_t pid;
  bool ended = false;
  std::shared_ptr<Shared> shared;
  std::thread reader;
};

}  // namespace Halcyra
