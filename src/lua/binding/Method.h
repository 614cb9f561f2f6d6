#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeDescription.h"

struct lua_State;

namespace Qelua {

class Runtime;

/// A method or an accessor as one state calls it: it picks the overload, fills in defaults and raises errors.
class Method {
 public:
  Method(Runtime& runtime, std::string name, std::vector<Vell::Overload> overloads);

  /// Pushes the Lua function, which checks the number of arguments. The method must outlive the state.
  void PushFunction(lua_State* L);
  /// The same for a getter, a setter or a unary operator, which ignores what Lua passes beyond its parameters.
  void PushAccessor(lua_State* L);

 private:
  static int CallFunction(lua_State* L);
  static int CallAccessor(lua_State* L);

  int Invoke(lua_State* L, const Vell::Overload& overload) const;
  /// Leaves the stack as the overload that it returns needs it; throws when none takes the arguments.
  const Vell::Overload& Prepare(lua_State* L) const;
  const Vell::Overload* Choose(lua_State* L) const;
  [[noreturn]] void ThrowNoMatch(lua_State* L) const;

  Runtime& runtime;
  std::string name;  ///< "Class.Member", for errors.
  std::vector<Vell::Overload> overloads;
  int plainCount = -1;  ///< With this many arguments there is nothing to choose or to fill in.
};

}  // namespace Qelua
