/*
 * Lets native code hold a Lua value through a registry slot, and read, walk or call it there. A
 * link shared with the runtime tells whether the state still exists: once it is gone, reads come
 * back empty and calls do nothing. An ending reference queues its slot for the runtime to free.
 */
#include "lua/binding/Reference.h"

#include <utility>
#include <vector>

#include "lua/binding/LuaFrame.h"
#include "lua/binding/Runtime.h"

namespace Qelua {

using namespace Vell;

Reference::Reference(Runtime& runtime, lua_State* L, int index)
    : link(runtime.Link()), identity(lua_topointer(L, index)), isTable(lua_istable(L, index)) {
  lua_pushvalue(L, index);
  slot = luaL_ref(L, LUA_REGISTRYINDEX);
}

Reference::~Reference() {
  // Freeing the slot here would touch the Lua state from whatever thread this is.
  const std::lock_guard lock(link->mutex);
  link->freed.push_back(slot);
}

// Compares addresses, since two references to one table hold different slots.
bool Reference::IsSameAs(const ScriptRef& other) const {
  const auto* reference = dynamic_cast<const Reference*>(&other);
  return reference && reference->link == link && reference->identity == identity;
}

void Reference::Push(const Runtime& runtime, lua_State* L) const {
  if (runtime.Link() == link) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot);
  } else {
    lua_pushnil(L);
  }
}

void Reference::Call(FunctionRef<void(CallFrame&)> writeArguments, int resultCount,
                     FunctionRef<void(CallFrame&, int)> readResults) const {
  // The script may drop this very reference, so nothing touches it once the call has begun.
  if (IsAlive()) link->runtime->CallRegistered(slot, writeArguments, resultCount, readResults);
}

Value Reference::Get(const Value& key) const {
  if (!IsAlive()) return {};
  lua_State* L = link->runtime->Main();
  const StackGuard guard(L);
  LuaFrame frame(*link->runtime, L, guard.Top());
  frame.PushScript(*this);
  if (!frame.IsTable(0)) return {};
  frame.PushValue(key);
  // Raw, so no `__index` of the script runs; the value replaces the key at place 1.
  lua_rawget(L, -2);
  return frame.ReadValue(1);
}

void Reference::ForEach(FunctionRef<void(const Value&, const Value&)> visit) const {
  if (!IsAlive()) return;
  // The visitor may change the table, which a walk in progress would not survive.
  std::vector<std::pair<Value, Value>> entries;
  {
    const StackGuard guard(link->runtime->Main());
    LuaFrame frame(*link->runtime, link->runtime->Main(), guard.Top());
    frame.PushScript(*this);
    frame.ReadTable(0, [&](int key, int value) { entries.emplace_back(frame.ReadValue(key), frame.ReadValue(value)); });
  }
  // Only the copies are used here, so the visitor may even drop this reference.
  for (const auto& [key, value] : entries) visit(key, value);
}

}  // namespace Qelua
