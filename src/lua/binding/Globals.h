#pragma once

#include <string_view>

struct lua_State;

// Dotted paths from the globals. Neither function runs a metamethod, so a script that guards its globals cannot make
// them fail.
namespace Qelua {

/// Pushes the value at the path; nil when any part of it is missing.
void PushGlobal(lua_State* L, std::string_view path);

/// Pops a value into the path, making the tables that are missing.
void StoreGlobal(lua_State* L, std::string_view path);

}  // namespace Qelua
