#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vell {
class Type;
}

namespace Qelua {

class LuaState;

/// A place where scripts find a callback constructor, `Type(function, owner)`.
struct CallbackConstructor {
  std::string path;                   ///< "System.Action_int", "Halcyra.NetClient.ConnectDelegate".
  const Vell::Type* owner = nullptr;  ///< The class whose table holds it; null for any other table.
};

/// Every callback constructor that the state's globals reach, in the order of their paths.
std::vector<CallbackConstructor> FindCallbackConstructors(LuaState& state);

/// The annotated declaration of a callback constructor. A name of the general form, such as "Action_int_string" or
/// "Func_float_bool", gives the function's parameters and result.
std::string CallbackConstructorAnnotation(std::string_view path);

/// The annotations of what the binding layer writes in Lua: `Qelua`, `Wait`, the beats, `struct` and the log
/// functions.
std::string_view LibraryAnnotations();

}  // namespace Qelua
