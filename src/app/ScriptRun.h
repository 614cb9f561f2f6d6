#pragma once

#include <string>

#include "engine/base/Event.h"
#include "lua/LuaFunction.h"

namespace Halcyra {

/// The file of `--script`. It runs as a coroutine in each Lua state in turn, and ends the program when it ends.
class ScriptRun {
 public:
  /// Throws when the file cannot be read.
  explicit ScriptRun(std::string path);

  /// Starts the file when the game has finished a start-up that it has not seen. Call it between frames.
  void Update();
  bool IsFinished() const { return finished; }

 private:
  void Finish(const std::optional<std::string>& failure);

  std::string path;
  std::string code;
  Qelua::LuaFunction stop;  ///< Ends the coroutine; missing while none runs.
  int gamesStarted = 0;
  bool finished = false;
  Vell::Subscription starts;
  Vell::Subscription restart;
};

}  // namespace Halcyra
