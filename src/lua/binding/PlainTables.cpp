/*
 * Builds a native value from a plain Lua table, for classes that have a default value. TableFits
 * looks only at the keys, so overloads can be scored without changing the table.
 * ReplaceTableByValue copies the default, runs a setter for each entry and puts the copy in the
 * table's place. Both need an absolute index, because they push while they walk.
 */
#include "lua/binding/PlainTables.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeDescription.h"
#include "lua/binding/LuaFrame.h"
#include "lua/binding/Runtime.h"

namespace Qelua {
namespace {

using namespace Vell;

/// The writable property that the key at that place of the stack names; null when there is none.
const Member* PropertyOf(lua_State* L, int key, const Type& type) {
  // lua_tostring would change a number key in place and upset lua_next, so only strings are read
  // with it.
  const std::string_view name = lua_type(L, key) == LUA_TSTRING ? lua_tostring(L, key) : "";
  const double wanted = name.empty() ? lua_tonumber(L, key) : 0;
  int place = 0;
  for (const Member& member : type.Description().members) {
    // Places count from 1 and only over writable properties: key 2 means the second one with a
    // setter. A text key leaves the wanted place at 0, which none has.
    if (member.kind == Member::Kind::Property && member.setter && (++place == wanted || member.name == name)) {
      return &member;
    }
  }
  return nullptr;
}

}  // namespace

bool IsMadeFromTables(const Type& type) { return !type.Description().defaultValue.empty(); }

bool TableFits(lua_State* L, int index, const Type& type) {
  const StackGuard guard(L);
  for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
    if (!PropertyOf(L, -2, type)) return false;
  }
  return true;
}

void* ReplaceTableByValue(Runtime& runtime, lua_State* L, int index, const Type& type) {
  const std::string& defaults = type.Description().defaultValue;
  void* value = runtime.GetInstances().PushCopy(L, type, defaults.data(), defaults.size());
  const int valueIndex = lua_gettop(L);
  const int keyIndex = valueIndex + 1;
  for (lua_pushnil(L); lua_next(L, index); lua_settop(L, keyIndex)) {
    const Member* property = PropertyOf(L, keyIndex, type);
    if (!property) {
      const char* key = lua_tostring(L, keyIndex);
      throw Error("The table is no {}: it has the key '{}'", type.Name(), key ? key : luaL_typename(L, keyIndex));
    }
    // Puts the receiver below the entry's value. The frame starts above the key, so the setter
    // finds the receiver in slot 0 and the value in slot 1.
    lua_pushvalue(L, valueIndex);
    lua_insert(L, -2);
    LuaFrame frame(runtime, L, keyIndex, LuaFrame::Role::ReceiverAndArguments);
    try {
      property->setter(frame);
    } catch (const Error& error) {
      throw Error("The table's '{}' does not suit {}: {}", property->name, type.Name(), error.what());
    }
  }
  // The slot now holds the userdata, which keeps the returned pointer valid.
  lua_replace(L, index);
  return value;
}

}  // namespace Qelua
