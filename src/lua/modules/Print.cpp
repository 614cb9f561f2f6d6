/*
 * Turns the arguments of a Lua call into one line of text and passes it to a wrapped function.
 * Print joins the arguments, while AppendValue and AppendTable call each other to write nested
 * tables. The wrapped function travels as the closure's upvalue.
 */
#include "lua/modules/Print.h"

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <utility>

#include "lua/binding/LuaFrame.h"

namespace Qelua {
namespace {

// Arguments have depth 0, so tables at depths 0 to 3 are written out and deeper ones become
// "{...}". This also ends the walk of a table that contains itself.
constexpr int DeepestTable = 3;

void AppendValue(std::string& line, lua_State* L, int index, int depth);

void AppendTable(std::string& line, lua_State* L, int index, int depth) {
  line += '{';
  const char* separator = "";
  // lua_next needs the key back on top, so AppendValue must leave the stack as it found it. The
  // table {10} gives "{1 = 10}".
  for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
    line += std::exchange(separator, ", ");
    AppendValue(line, L, lua_gettop(L) - 1, depth + 1);
    line += " = ";
    AppendValue(line, L, lua_gettop(L), depth + 1);
  }
  line += '}';
}

void AppendValue(std::string& line, lua_State* L, int index, int depth) {
  if (lua_isstring(L, index)) {
    lua_pushvalue(L, index);  // Converting a number in place would upset a walk that has it as its key.
    size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    line.append(text, size);
    lua_pop(L, 1);
  } else if (lua_isboolean(L, index)) {
    line += lua_toboolean(L, index) ? "true" : "false";
  } else if (lua_istable(L, index) && depth > DeepestTable) {
    line += "{...}";
  } else if (lua_istable(L, index)) {
    AppendTable(line, L, index, depth);
  } else if (const void* address = lua_topointer(L, index)) {
    // What gets here, such as a function or userdata, is shown by type name and address.
    line += fmt::format("{}:0x{:X}", luaL_typename(L, index), reinterpret_cast<uintptr_t>(address));
  } else {
    line += "nil";
  }
}

int Print(lua_State* L) {
  return RaisingErrors(L, {}, [L] {
    std::string line;
    for (int index = 1; index <= lua_gettop(L); ++index) {
      if (index > 1) line += "    ";
      AppendValue(line, L, index, 0);
    }
    // The wrapped function must be pushed before its argument.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushlstring(L, line.data(), line.size());
    lua_call(L, 1, 0);
    return 0;
  });
}

}  // namespace

void WrapInPrintFunction(lua_State* L) { lua_pushcclosure(L, Print, 1); }

}  // namespace Qelua
