/*
 * Gives scripts the table `Qelua`, whose functions look up classes and ask about values. Most of
 * them resolve their argument through ClassAt, which accepts an instance or a class table alike.
 * CheckClass does the same but raises a Lua error when neither is given.
 */
#include "lua/modules/Reflection.h"

#include <set>

#include "engine/reflect/Marshal.h"
#include "lua/binding/LuaFrame.h"
#include "lua/binding/Runtime.h"

namespace Qelua {
namespace {

using namespace Vell;

LuaFrame FrameOf(lua_State* L) { return {Runtime::Of(L), L}; }

/// The class of an instance, or the one that a class table stands for.
const Type* ClassAt(lua_State* L, int index) {
  const Handle* handle = Handle::At(L, index);
  return handle ? &handle->CurrentType() : Runtime::Of(L).GetClasses().TypeOfTable(L, index);
}

const Type& CheckClass(lua_State* L, int index) {
  const Type* type = ClassAt(L, index);
  // luaL_argcheck does not return on failure, so the dereference below never sees null.
  luaL_argcheck(L, type, index, "class or instance expected");
  return *type;
}

int FindType(lua_State* L) {
  FrameOf(L).PushType(Type::Find(luaL_checkstring(L, 1)));
  return 1;
}

int TypeOfValue(lua_State* L) {
  FrameOf(L).PushType(ClassAt(L, 1));
  return 1;
}

int TypeName(lua_State* L) {
  lua_pushstring(L, CheckClass(L, 1).FullName().c_str());
  return 1;
}

int Is(lua_State* L) {
  const Type* type = ClassAt(L, 1);
  const Type& wanted = CheckClass(L, 2);
  // A value without a class, such as a number, gives false here, whereas a bad second argument is
  // an error.
  lua_pushboolean(L, type && type->IsA(wanted));
  return 1;
}

int IsNull(lua_State* L) {
  const Handle* handle = Handle::At(L, 1);
  // Only handles that do not hold a copy are Holders, so the cast must come after this test.
  const auto* holder =
      handle && handle->holding != Handle::Holding::Copy ? static_cast<const Holder*>(handle) : nullptr;
  // True for nil, for a missing argument, and for a reference that was set but whose object now
  // tests as null. A reference that was never set gives false.
  lua_pushboolean(L, lua_isnoneornil(L, 1) || (holder && holder->object.IsSet() && !holder->object));
  return 1;
}

int Members(lua_State* L) {
  // The set sorts the names and merges duplicates, so overloads and members repeated along the
  // lineage appear once.
  std::set<std::string_view> names;
  for (const Type::Ancestor& ancestor : CheckClass(L, 1).Lineage()) {
    for (const Member& member : ancestor.type->Description().members) names.insert(member.name);
  }
  LuaFrame frame = FrameOf(L);
  Marshal<std::vector<std::string_view>>::Push(frame, std::vector(names.begin(), names.end()));
  return 1;
}

}  // namespace

void OpenReflection(Runtime& runtime) {
  static constexpr luaL_Reg Functions[] = {{"Type", FindType}, {"TypeOf", TypeOfValue}, {"TypeName", TypeName},
                                           {"Is", Is},         {"IsNull", IsNull},      {"Members", Members},
                                           {nullptr, nullptr}};
  luaL_register(runtime.Main(), "Qelua", Functions);
  // luaL_register leaves the table on the stack.
  lua_pop(runtime.Main(), 1);
}

}  // namespace Qelua
