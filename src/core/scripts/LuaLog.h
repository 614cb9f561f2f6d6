#pragma once

#include <string>

namespace Qelua {
class LuaState;
}

namespace Halcyra {

/// The scripts' print functions.
class LuaLog {
 public:
  /// Adds `print_log`, `c_print`, `print_warning` and `print_error`.
  static void OpenLibs(Qelua::LuaState& state);
  /// The running game's Lua traceback; empty when no game runs.
  static std::string GetStackTrace();
};

}  // namespace Halcyra
