#include "lua/binding/Safeguards.h"

#include <pthread.h>

#include <algorithm>
#include <lua.hpp>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Qelua {
namespace {

/// What a nesting call must leave of the native stack. Within one Lua stack, whose size LuaJIT bounds, the library
/// functions left unguarded take at most some 4 MiB by recursing (`string.format` through `__tostring`, the deepest;
/// `load` with a reader, `table.sort`, `require` take less); raising the error and its traceback need a little more.
constexpr std::size_t NestingReserve = std::size_t{9} << 19;

/// On a thread with a small stack, a quarter of it stays free for nesting, so that its scripts still run.
constexpr std::size_t SmallStackReserve(std::size_t size) { return size / 4 * 3; }

struct StackBounds {
  const char* lowest = nullptr;  ///< The stack grows down toward this address.
  std::size_t reserve = 0;
};

StackBounds ReadStackBounds() {
  StackBounds bounds;
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return bounds;
  void* lowest = nullptr;
  std::size_t size = 0;
  if (pthread_attr_getstack(&attributes, &lowest, &size) == 0) {
    bounds.lowest = static_cast<const char*>(lowest);
    bounds.reserve = std::min(NestingReserve, SmallStackReserve(size));
  }
  pthread_attr_destroy(&attributes);
  return bounds;
}

const StackBounds& ThreadStack() {
  // Reading the bounds of the main thread reads the process's memory map, so each thread reads them once.
  thread_local const StackBounds bounds = ReadStackBounds();
  return bounds;
}

/// Raises an error at the script's call of the guarded function when the native stack is nearly used up.
int RequireStack(lua_State* L) {
  if (NativeStackSuffices()) return 0;
  luaL_where(L, 2);
  lua_pushfstring(L, "%s is nested too deeply for the native stack", luaL_checkstring(L, 1));
  lua_concat(L, 2);
  return lua_error(L);
}

int LogFinaliserFailure(lua_State* L) {
  size_t size = 0;
  const char* text = lua_tolstring(L, 1, &size);
  Vell::Guarded([&] { Vell::Log::Error(std::string_view(text ? text : "", text ? size : 0)); });
  return 0;
}

// Each wrapper tail-calls the library function, so that its errors name the script's call as before.
constexpr std::string_view Guards = R"lua(
local requireStack, logFailure = ...
local rawget, rawset, getmetatable, setmetatable, pcall, xpcall, tostring, type =
  rawget, rawset, getmetatable, setmetatable, pcall, xpcall, tostring, type
local traceback = debug.traceback
local create, resume = coroutine.create, coroutine.resume

-- Library functions that call back into Lua recurse on the native stack, which nothing else bounds: gsub's frames are
-- large, and each coroutine brings a fresh Lua stack.
local function bound(library, name, label)
  local call = library[name]
  library[name] = function(...)
    requireStack(label)
    return call(...)
  end
end
bound(string, "gsub", "string.gsub")
bound(coroutine, "resume", "coroutine.resume")

-- A wrapped coroutine's error gains its caller's position at each level it passes, so a deep chain's error would take
-- memory by the square of its depth: the chain stops long before that matters.
local wrapDepth, deepestWrap = 0, 1000
local function finishWrapped(ok, ...)
  wrapDepth = wrapDepth - 1
  if ok then return ... end
  local problem = ...
  error(problem, type(problem) == "string" and 2 or 0)
end
function coroutine.wrap(func)
  if type(func) ~= "function" then error("bad argument #1 to 'wrap' (function expected, got " .. type(func) .. ")", 2) end
  local thread = create(func)
  return function(...)
    if wrapDepth >= deepestWrap then error("coroutine.wrap is nested too deeply", 2) end
    requireStack("coroutine.wrap")
    wrapDepth = wrapDepth + 1
    return finishWrapped(resume(thread, ...))
  end
end

-- An error raised by a finaliser surfaces in whatever code allocates next, and outside a protected call it ends the
-- process, so finalisers that scripts install run under a guard that logs the error instead.
local function describe(problem)
  local made, text = pcall(tostring, problem)
  return traceback("A finaliser failed: " .. (made and type(text) == "string" and text or "an error without a text"), 2)
end

local guards = setmetatable({}, { __mode = "k" })
local function guarded(finaliser)
  if finaliser == nil or guards[finaliser] then return finaliser end
  local guard = function(object)
    local ok, problem = xpcall(finaliser, describe, object)
    if not ok then logFailure(problem) end
  end
  guards[guard] = true
  return guard
end

local function guardInPlace(metatable)
  if type(metatable) ~= "table" then return end
  local finaliser = rawget(metatable, "__gc")
  if finaliser ~= nil and not guards[finaliser] then rawset(metatable, "__gc", guarded(finaliser)) end
end

-- A script sets the finaliser of a proxy in the table that getmetatable gives, so that table stands in for the real
-- metatable: it keeps __gc itself and passes every other field on. The real metatable's finaliser calls the
-- stand-in's under the guard.
local makeProxy = newproxy
function newproxy(shape)
  if shape ~= true then return makeProxy(shape) end
  local proxy = makeProxy(true)
  local metatable = getmetatable(proxy)
  local shown, lock = {}, nil
  setmetatable(shown, {
    __index = function(_, key)
      if key == "__metatable" then return lock end
      if key ~= "__gc" then return metatable[key] end
    end,
    __newindex = function(_, key, value)
      if key == "__gc" then
        rawset(shown, key, value)
      elseif key == "__metatable" then
        lock = value
        metatable.__metatable = value == nil and shown or value
      else
        metatable[key] = value
      end
    end,
  })
  metatable.__metatable = shown
  local guard = guarded(function(object)
    local finaliser = rawget(shown, "__gc")
    if finaliser ~= nil then finaliser(object) end
  end)
  metatable.__gc = guard
  return proxy
end

local setAnyMetatable = debug.setmetatable
function debug.setmetatable(value, metatable)
  if type(value) == "userdata" then guardInPlace(metatable) end
  return setAnyMetatable(value, metatable)
end

local ffi = require("ffi")
local setFinaliser, metatype = ffi.gc, ffi.metatype
function ffi.gc(cdata, finaliser) return setFinaliser(cdata, guarded(finaliser)) end
function ffi.metatype(ctype, metatable)
  guardInPlace(metatable)
  return metatype(ctype, metatable)
end
)lua";

}  // namespace

std::size_t NativeStackLeft() {
  const char* here = static_cast<const char*>(__builtin_frame_address(0));
  const char* lowest = ThreadStack().lowest;
  return lowest && here > lowest ? static_cast<std::size_t>(here - lowest) : 0;
}

namespace Detail {

constinit thread_local std::uintptr_t nestingLimit = 0;

std::uintptr_t ReadNestingLimit() {
  const StackBounds& bounds = ThreadStack();
  nestingLimit = bounds.lowest ? reinterpret_cast<std::uintptr_t>(bounds.lowest) + bounds.reserve : 1;
  return nestingLimit;
}

}  // namespace Detail

void InstallSafeguards(lua_State* L) {
  if (luaL_loadbuffer(L, Guards.data(), Guards.size(), "=Qelua") != 0) throw Vell::Error(lua_tostring(L, -1));
  lua_pushcfunction(L, RequireStack);
  lua_pushcfunction(L, LogFinaliserFailure);
  lua_call(L, 2, 0);
}

}  // namespace Qelua
