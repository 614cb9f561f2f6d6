#pragma once

#include <memory>

namespace Qelua {
class FileReader;
class LuaState;
}  // namespace Qelua

namespace Halcyra {

/// A Lua state as the game's scripts expect it: the search paths, the modules, the print functions, every class, the
/// callback constructors and the build's globals. No script has run in it yet.
std::shared_ptr<Qelua::LuaState> CreateLuaState(const std::shared_ptr<Qelua::FileReader>& reader);

}  // namespace Halcyra
