#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace Qelua {
class FileReader;
}

namespace Halcyra {

/// The folders in which a developer run looks for loose scripts.
struct LuaConst : Vell::Singleton<LuaConst> {
  LuaConst();

  /// Gives the reader the folders that the developer switches ask for. Throws when a needed one is missing.
  void AddSearchPaths(Qelua::FileReader& reader);

  std::string luaDir;      ///< The game's scripts.
  std::string qeluaDir;    ///< The binding layer's.
  std::string luaCoreDir;  ///< Scripts shared between games; it need not exist.

 private:
  void UseTree(const std::string& dataPath);
};

}  // namespace Halcyra
