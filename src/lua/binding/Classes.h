#pragma once

#include <deque>
#include <lua.hpp>
#include <string_view>
#include <unordered_map>

#include "lua/binding/Method.h"

namespace Qelua {

class Runtime;

/// The class tables and the instances' metatables of one state.
/// All of them start empty. A member is looked up through the bases once, at its first use, and from then on lies in a
/// flat table of the class that it was used on: a state starts quickly, and an inherited member costs no more.
class Classes {
 public:
  explicit Classes(Runtime& runtime) : runtime(runtime) {}

  /// Puts the table of every registered class where its script names say.
  void PublishAll(lua_State* L);

  void PushClassTable(lua_State* L, const Vell::Type& type);
  /// The class whose table is at that place of the stack; null for any other value.
  const Vell::Type* TypeOfTable(lua_State* L, int index) const;

  void PushCopyMetatable(lua_State* L, const Vell::Type& type) { lua_rawgeti(L, LUA_REGISTRYINDEX, Of(L, type).copy); }
  void PushHolderMetatable(lua_State* L, const Vell::Type& type) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, Of(L, type).holder);
  }

 private:
  /// Registry slots. The two differ only in the finaliser, which would slow the collection of copies.
  struct Metatables {
    int copy;
    int holder;
  };

  const Metatables& Of(lua_State* L, const Vell::Type& type);
  Metatables MakeMetatables(lua_State* L, const Vell::Type& type);
  void AddOperators(lua_State* L, const Vell::Type& type);
  /// Pushes the `__index` and `__newindex` of one class, for its instances or for its table.
  void PushAccess(lua_State* L, const Vell::Type& type, bool isStatic);

  /// Pushes the member's plain value, getter and setter, nil for each that it lacks.
  void PushMember(lua_State* L, const Vell::Type& type, std::string_view name, bool isStatic);
  void PushAccessor(lua_State* L, const std::string& name, const Vell::Binding& binding, bool isStatic);

  static int Resolve(lua_State* L);
  static int FollowClassChange(lua_State* L);

  Runtime& runtime;
  std::unordered_map<const Vell::Type*, Metatables> metatables;
  std::unordered_map<const Vell::Type*, int> tables;  ///< Registry slots.
  std::unordered_map<const void*, const Vell::Type*> typesByTable;
  std::deque<Method> methods;
  int accessMaker = LUA_NOREF;
};

}  // namespace Qelua
