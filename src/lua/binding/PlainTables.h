#pragma once

#include "engine/reflect/Type.h"

struct lua_State;

// A script may write a value such as a vector as a plain table: {x = 1, y = 2, z = 3} or {1, 2, 3}. Each key names a
// writable property, by name or by its place among them; what is left out keeps its default.
namespace Qelua {

class Runtime;

bool IsMadeFromTables(const Vell::Type& type);

/// Whether every key of the table names a property of the class.
bool TableFits(lua_State* L, int index, const Vell::Type& type);

/// Puts the value in the table's place on the stack and returns it. Throws when the table does not fit.
void* ReplaceTableByValue(Runtime& runtime, lua_State* L, int index, const Vell::Type& type);

}  // namespace Qelua
