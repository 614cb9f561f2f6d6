#pragma once

struct lua_State;

namespace Qelua {

/// Pushes the table of `pack`, `unpack` and `size`, which convert between Lua values and binary records.
/// docs/scripting.md lists the format letters.
int OpenStructModule(lua_State* L);

}  // namespace Qelua
