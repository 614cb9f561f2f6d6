/*
 * Carries 64-bit integers between C++ and Lua without losing digits. OpenIntegers runs a small Lua
 * chunk and keeps its two functions in the registry, where PushBoxed and IsBoxedInteger fetch
 * them, so it has to come first. Pushing chooses a number or a box by magnitude, and ToIntegerBits
 * leads back to plain bits, whose signedness the caller has to know.
 */
#include "lua/binding/Integers.h"

#include <charconv>
#include <cstring>
#include <lua.hpp>
#include <string_view>

namespace Qelua {
namespace {

constexpr int64_t LargestExact = int64_t{1} << 53;
constexpr const char* BoxKey = "Qelua.BoxInteger";
constexpr const char* TestKey = "Qelua.IsBoxedInteger";

// The C interface can neither make nor recognise these boxes, so two Lua functions do.
constexpr const char* Helpers = R"(
local istype = require("ffi").istype
return function(high, low, signed) return ((signed and 0LL or 0ULL) + high) * 4294967296 + low end,
  function(value) return istype("int64_t", value) or istype("uint64_t", value) end
)";

// The value crosses as two 32-bit halves, since a double holds each exactly. 2^53 + 1 goes over as
// 2097152 and 1, and the helper computes 2097152 * 4294967296 + 1 in 64-bit arithmetic.
void PushBoxed(lua_State* L, uint64_t bits, bool isSigned) {
  lua_getfield(L, LUA_REGISTRYINDEX, BoxKey);
  lua_pushnumber(L, static_cast<double>(bits >> 32));
  lua_pushnumber(L, static_cast<double>(bits & UINT32_MAX));
  lua_pushboolean(L, isSigned);
  lua_call(L, 3, 1);
}

template <class Integer>
std::optional<uint64_t> Parse(std::string_view text) {
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over refuses the whole string, so "12x" and "1.5" give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<uint64_t>(value);
}

}  // namespace

void OpenIntegers(lua_State* L) {
  luaL_loadstring(L, Helpers);
  lua_call(L, 0, 2);
  // The second result lies on top, so the test is stored before the maker.
  lua_setfield(L, LUA_REGISTRYINDEX, TestKey);
  lua_setfield(L, LUA_REGISTRYINDEX, BoxKey);
}

void PushSigned(lua_State* L, int64_t value) {
  if (value >= -LargestExact && value <= LargestExact) {
    lua_pushnumber(L, static_cast<double>(value));
  } else {
    PushBoxed(L, static_cast<uint64_t>(value), true);
  }
}

void PushUnsigned(lua_State* L, uint64_t value) {
  if (value <= uint64_t{LargestExact}) {
    lua_pushnumber(L, static_cast<double>(value));
  } else {
    PushBoxed(L, value, false);
  }
}

bool IsBoxedInteger(lua_State* L, int index) {
  if (lua_type(L, index) <= LUA_TTHREAD) return false;
  // Copied before anything else is pushed, while a negative index still means the caller's value.
  lua_pushvalue(L, index);
  lua_getfield(L, LUA_REGISTRYINDEX, TestKey);
  lua_insert(L, -2);
  lua_call(L, 1, 1);
  const bool boxed = lua_toboolean(L, -1);
  lua_pop(L, 1);
  return boxed;
}

std::optional<uint64_t> ToIntegerBits(lua_State* L, int index) {
  const int type = lua_type(L, index);
  if (type == LUA_TNUMBER) {
    const double value = lua_tonumber(L, index);
    // A negative double has no defined cast to an unsigned type, so it goes through int64_t: -1.5
    // becomes -1, with all bits set. NaN fails both range tests and gives nothing.
    if (value >= -0x1p63 && value < 0) return static_cast<uint64_t>(static_cast<int64_t>(value));
    if (value >= 0 && value < 0x1p64) return static_cast<uint64_t>(value);
  } else if (type == LUA_TSTRING) {
    const std::string_view text(lua_tostring(L, index), lua_objlen(L, index));
    return text.starts_with('-') ? Parse<int64_t>(text) : Parse<uint64_t>(text);
  } else if (IsBoxedInteger(L, index)) {
    uint64_t bits = 0;
    std::memcpy(&bits, lua_topointer(L, index), sizeof bits);
    return bits;
  }
  return std::nullopt;
}

}  // namespace Qelua
