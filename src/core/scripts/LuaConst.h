#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace Qelua {
class FileReader;
}

namespace Halcyra {

/// The binding layer's folders and switches, fixed when first used. A developer run points the first three at its
/// development tree.
struct LuaConst : Vell::Singleton<LuaConst> {
  LuaConst();

  /// Gives the reader the folders that the developer switches ask for. Throws when a needed one is missing.
  void AddSearchPaths(Qelua::FileReader& reader);

  std::string luaDir;         ///< The game's scripts.
  std::string qeluaDir;       ///< The binding layer's.
  std::string luaCoreDir;     ///< Scripts shared between games; it need not exist.
  std::string foreignLuaDir;  ///< Third-party scripts of the development tree.
  std::string luaLibDir;      ///< The game's "lib/" folder.
  std::string osDir = "Android";
  std::string luaResDir;       ///< Unpacked scripts in the persistent data folder; only a plain reader looks there.
  std::string debuggerDir;     ///< The remote debugger's scripts, below `luaResDir`.
  bool openLuaSocket = false;  ///< Start-up switches it on, which lets scripts require "mime.core".
  bool openLuaDebugger = false;

 private:
  void UseTree(const std::string& dataPath);
};

}  // namespace Halcyra
