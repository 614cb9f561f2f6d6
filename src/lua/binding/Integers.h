#pragma once

#include <cstdint>
#include <optional>

struct lua_State;

// An integer that a double holds exactly is a Lua number. A larger one is LuaJIT's own boxed 64-bit integer.
namespace Qelua {

/// Prepares a new state for boxed integers.
void OpenIntegers(lua_State* L);

void PushSigned(lua_State* L, int64_t value);
void PushUnsigned(lua_State* L, uint64_t value);

/// The two's complement bits of a number (cut toward zero), a boxed integer or a decimal string that fits in 64 bits.
std::optional<uint64_t> ToIntegerBits(lua_State* L, int index);

/// Whether the value is a boxed integer.
bool IsBoxedInteger(lua_State* L, int index);

}  // namespace Qelua
