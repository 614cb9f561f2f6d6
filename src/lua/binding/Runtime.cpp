/*
 * Sets up the Lua machine and carries calls from native code into scripts. A call checks nesting
 * and stack room, places the traceback handler below the function, and turns a failed `lua_pcall`
 * into a `ScriptError`. The handler and the owner binder come from a small Lua chunk and stay in
 * the registry. The link shared with references is cleared when the runtime ends, and until then
 * it collects the slots to free.
 */
#include "lua/binding/Runtime.h"

#include <string>

#include "lua/ScriptError.h"
#include "lua/binding/Integers.h"
#include "lua/binding/LuaFrame.h"
#include "lua/binding/Safeguards.h"

namespace Qelua {
namespace {

constexpr const char* RuntimeKey = "Qelua.Runtime";

/// Lua and native code that call each other without end must fail before the native stack does.
constexpr int MaxDepth = 200;

// `describe` leaves a text that already has a traceback alone, so an error passing through nested
// calls keeps its innermost one. The inner tables of `byOwner` are weak because each callback
// holds its owner: a strong entry would keep both alive for good.
constexpr std::string_view Helpers = R"(
local traceback, tostring, type, error, setmetatable = debug.traceback, tostring, type, error, setmetatable

local function describe(problem)
  local text = tostring(problem)
  return text:find("\nstack traceback:", 1, true) and text or traceback(text, 2)
end

local byOwner = setmetatable({}, { __mode = "k" })
local weak = { __mode = "kv" }
local function bindOwner(func, owner)
  if type(func) ~= "function" then error("a callback is made from a function, not from " .. type(func), 2) end
  if owner == nil then return func end
  local bound = byOwner[owner] or setmetatable({}, weak)
  byOwner[owner] = bound
  local callback = bound[func] or function(...) return func(owner, ...) end
  bound[func] = callback
  return callback
end

return describe, bindOwner
)";

lua_State* NewMachine() {
  lua_State* L = luaL_newstate();
  if (!L) throw Vell::Error("There is no memory for a Lua state");
  luaL_openlibs(L);
  // Needs the libraries open, as it wraps their functions.
  InstallSafeguards(L);
  OpenIntegers(L);
  return L;
}

std::string PopErrorText(lua_State* L) {
  size_t size = 0;
  const char* bytes = lua_tolstring(L, -1, &size);
  // An error value may be a table or nil, which has no text; the bytes are copied before the pop
  // lets Lua collect them.
  std::string text = bytes ? std::string(bytes, size) : "Lua error without a text";
  lua_pop(L, 1);
  return text;
}

}  // namespace

Runtime::Runtime() : main(NewMachine()) {
  link->runtime = this;
  lua_pushlightuserdata(main, this);
  lua_setfield(main, LUA_REGISTRYINDEX, RuntimeKey);

  Load(Helpers, "=Qelua");
  lua_call(main, 0, 2);
  // The chunk returns `describe, bindOwner`, so the binder is on top and is taken first.
  ownerBinder = luaL_ref(main, LUA_REGISTRYINDEX);
  errorHandler = luaL_ref(main, LUA_REGISTRYINDEX);
}

Runtime::~Runtime() {
  // Cleared before closing, so finalisers that run in `lua_close` find the references dead.
  link->runtime = nullptr;
  lua_sethook(main, nullptr, 0, 0);
  lua_close(main);
}

Runtime& Runtime::Of(lua_State* L) {
  // All coroutines of a state share its registry, so any thread finds the runtime.
  lua_getfield(L, LUA_REGISTRYINDEX, RuntimeKey);
  auto* runtime = static_cast<Runtime*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return *runtime;
}

void Runtime::Load(std::string_view code, std::string_view chunkName) {
  if (luaL_loadbuffer(main, code.data(), code.size(), std::string(chunkName).c_str()) != 0) {
    throw ScriptError(PopErrorText(main));
  }
}

// Both run on every call from native code into a script, so they are inlined into each of the two callers.
inline void Runtime::CheckDepth(int slots) const {
  if (depth >= MaxDepth || !NativeStackSuffices() || !HasRoom(slots)) [[unlikely]] {
    throw ScriptError("stack overflow in calls between Lua and native code");
  }
}

// Every frame of a thread, the host's own included, has LUA_MINSTACK slots above its base, so a call that pushes
// fewer onto a stack that low asks for nothing.
inline bool Runtime::HasRoom(int slots) const {
  // With 10 slots in use, 3 more make 13, within the 20 of LUA_MINSTACK; with 18 in use, 21 makes
  // Lua check and grow the stack.
  return lua_gettop(main) + slots <= LUA_MINSTACK || lua_checkstack(main, slots);
}

inline int Runtime::ProtectedCall(int handler, Vell::FunctionRef<void(Vell::CallFrame&)> writeArguments,
                                  int resultCount) {
  LuaFrame frame(*this, main, handler + 1);
  writeArguments(frame);
  // Counted only after the arguments are written, so a throw from `writeArguments` leaves the
  // depth balanced.
  ++depth;
  const int status = lua_pcall(main, frame.Count(), resultCount, handler);
  --depth;
  return status;
}

void Runtime::Call(Vell::FunctionRef<void(Vell::CallFrame&)> writeArguments, int resultCount) {
  CheckDepth(LUA_MINSTACK);
  const int handler = lua_gettop(main);
  lua_rawgeti(main, LUA_REGISTRYINDEX, errorHandler);
  // With the function at 5, the handler is pushed at 6 and moved to 5, the function to 6. Results
  // start at 6, and removing the handler slides them down to 5.
  lua_insert(main, handler);
  const int status = ProtectedCall(handler, writeArguments, resultCount);
  lua_remove(main, handler);
  if (status != 0) throw ScriptError(PopErrorText(main));
}

void Runtime::CallRegistered(int slot, Vell::FunctionRef<void(Vell::CallFrame&)> writeArguments, int resultCount,
                             Vell::FunctionRef<void(Vell::CallFrame&, int)> readResults) {
  const StackGuard guard(main);
  CheckDepth(LUA_MINSTACK);
  lua_rawgeti(main, LUA_REGISTRYINDEX, errorHandler);
  lua_rawgeti(main, LUA_REGISTRYINDEX, slot);
  // From a height of 5, the handler is at 6 and the function at 7, where the first result later
  // lands.
  const int handler = guard.Top() + 1;
  if (ProtectedCall(handler, writeArguments, resultCount) != 0) throw ScriptError(PopErrorText(main));
  if (resultCount == 0) return;
  LuaFrame results(*this, main, handler, LuaFrame::Role::Results);
  readResults(results, 0);
}

void CallRegisteredWithText(Runtime& runtime, int slot, std::string_view text) {
  lua_State* const main = runtime.main;
  runtime.CheckDepth(3);
  // The handler, the function and the text lie at the top, so the handler is found from there.
  lua_rawgeti(main, LUA_REGISTRYINDEX, runtime.errorHandler);
  lua_rawgeti(main, LUA_REGISTRYINDEX, slot);
  // An empty view may hold a null pointer.
  lua_pushlstring(main, text.empty() ? "" : text.data(), text.size());
  ++runtime.depth;
  const int status = lua_pcall(main, 1, 0, -3);
  --runtime.depth;
  if (status != 0) [[unlikely]]
    runtime.ThrowCallError();
  lua_pop(main, 1);
}

void Runtime::ThrowCallError() {
  // The text is copied out first; the second pop then takes the handler.
  ScriptError error(PopErrorText(main));
  lua_pop(main, 1);
  throw error;
}

void Runtime::BindOwner(lua_State* L) {
  PushOwnerBinder(L);
  // Moves the binder below the function and the owner, which become its two arguments.
  lua_insert(L, -3);
  lua_call(L, 2, 1);
}

void Runtime::ReleaseReferences() {
  const std::lock_guard lock(link->mutex);
  // Unreferencing happens here, not in the destructor of a reference, and the lock keeps other
  // threads from adding slots meanwhile.
  for (const int slot : link->freed) luaL_unref(main, LUA_REGISTRYINDEX, slot);
  link->freed.clear();
}

}  // namespace Qelua
