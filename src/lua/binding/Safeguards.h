#pragma once

#include <cstddef>

struct lua_State;

// LuaJIT lets a script end the process in ways that no error reaches: an error raised by a finaliser surfaces in
// whatever allocates next, and outside a protected call that is a panic; and library functions that call back into
// Lua recurse on the native stack without a bound. These guards close those ways from our side.
namespace Qelua {

/// Bytes of the calling thread's native stack left below the caller's frame.
std::size_t NativeStackLeft();

/// Whether a call that may nest further still leaves enough native stack for the deepest recursion that nothing
/// guards and for raising an error.
bool NativeStackSuffices();

/// Makes the finalisers that scripts install (on proxies, through the debug library and the FFI) log their errors
/// instead of raising them, and bounds the nesting of the library functions that recurse natively by what is left of
/// the native stack. For a new state, before any script has run.
void InstallSafeguards(lua_State* L);

}  // namespace Qelua
