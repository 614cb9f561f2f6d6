#include "lua/binding/Globals.h"

#include <lua.hpp>

namespace Qelua {
namespace {

void PushField(lua_State* L, std::string_view name) {
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, -2);
}

/// Stores the value at `valueIndex` in the table on top.
void StoreField(lua_State* L, std::string_view name, int valueIndex) {
  lua_pushlstring(L, name.data(), name.size());
  lua_pushvalue(L, valueIndex);
  lua_rawset(L, -3);
}

/// Pushes the table at the path, making it when it is missing.
void PushParent(lua_State* L, std::string_view path) {
  PushGlobal(L, path);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushvalue(L, -1);
  StoreGlobal(L, path);
}

}  // namespace

void PushGlobal(lua_State* L, std::string_view path) {
  const size_t dot = path.rfind('.');
  dot == std::string_view::npos ? lua_pushvalue(L, LUA_GLOBALSINDEX) : PushGlobal(L, path.substr(0, dot));
  lua_istable(L, -1) ? PushField(L, path.substr(dot + 1)) : lua_pushnil(L);
  lua_replace(L, -2);
}

void StoreGlobal(lua_State* L, std::string_view path) {
  const int value = lua_gettop(L);
  const size_t dot = path.rfind('.');
  dot == std::string_view::npos ? lua_pushvalue(L, LUA_GLOBALSINDEX) : PushParent(L, path.substr(0, dot));
  StoreField(L, path.substr(dot + 1), value);
  lua_pop(L, 2);
}

}  // namespace Qelua
