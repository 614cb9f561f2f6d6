#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

// LuaJIT lets a script end the process in ways that no error reaches: an error raised by a finaliser surfaces in
// whatever allocates next, and outside a protected call that is a panic; and library functions that call back into
// Lua recurse on the native stack without a bound. These guards close those ways from our side.
namespace Qelua {

/// Bytes of the calling thread's native stack left below the caller's frame.
std::size_t NativeStackLeft();

namespace Detail {
/// The lowest address of the calling thread's stack that a nesting call may start from: 0 until the thread first
/// asks, 1 when its bounds cannot be read.
extern constinit thread_local std::uintptr_t nestingLimit;
std::uintptr_t ReadNestingLimit();
}  // namespace Detail

/// Whether a call that may nest further still leaves enough native stack for the deepest recursion that nothing
/// guards and for raising an error. After a thread's first call, one compare.
inline bool NativeStackSuffices() {
  std::uintptr_t limit = Detail::nestingLimit;
  if (limit == 0) limit = Detail::ReadNestingLimit();
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) >= limit;
}

/// Makes the finalisers that scripts install (on proxies, through the debug library and the FFI) log their errors
/// instead of raising them, and bounds the nesting of the library functions that recurse natively by what is left of
/// the native stack. For a new state, before any script has run.
void InstallSafeguards(lua_State* L);

}  // namespace Qelua
