#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// The text of the developer Lua console, which the scripts and the console's window share.
class LuaConsole {
 public:
  static void Describe(Vell::TypeBuilder<LuaConsole>& type);

  /// Scripts know it as `szContent`.
  static std::string& Content();
  /// Adds a line.
  static void SendLuaCmdToHost(std::string_view szCmd);
};

}  // namespace Halcyra
