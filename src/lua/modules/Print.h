#pragma once

struct lua_State;

namespace Qelua {

/// Replaces the function on top of the stack by one that calls it with a single line: the texts of all its arguments,
/// tables written out four levels deep.
void WrapInPrintFunction(lua_State* L);

}  // namespace Qelua
