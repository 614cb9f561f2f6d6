/*
 * Finds callback constructors by walking a Lua state's global tables, and writes an annotated
 * declaration for each path. The walk knows a constructor by comparing values with the binder that
 * the runtime pushes, not by its name. The name matters only afterwards, when
 * CallbackConstructorAnnotation reads a function type out of its last part.
 */
#include "lua/reference/CallbackConstructors.h"

#include <fmt/format.h>

#include <algorithm>
#include <lua.hpp>
#include <set>

#include "engine/base/Strings.h"
#include "engine/reflect/Type.h"
#include "lua/LuaState.h"
#include "lua/binding/Runtime.h"
#include "lua/reference/AnnotationTypes.h"

namespace Qelua {

using namespace Vell;

namespace {

/// Tables nested deeper than this hold no constructors; the limit keeps the walk out of cycles it cannot see.
constexpr int DeepestTable = 4;

// Walks the table on top of the stack and leaves it there. `binder` has to be an absolute index,
// since the stack grows with each level.
void Collect(lua_State* L, Runtime& runtime, int binder, const std::string& prefix, int depth,
             std::set<const void*>& visited, std::vector<CallbackConstructor>& found) {
  const int table = lua_gettop(L);
  // A table is marked before its entries are read, so one that contains itself ends here; one with
  // two paths is listed only under the path met first.
  if (!visited.insert(lua_topointer(L, table)).second) return;
  // A plain table at a class's full name, such as "Halcyra.NetClient", belongs to that class too.
  const Type* owner = runtime.GetClasses().TypeOfTable(L, table);
  // Type::Find may know a class by more than its full name, so the comparison with the prefix
  // accepts only the exact full name. The class table's own answer goes first.
  if (const Type* named = prefix.empty() ? nullptr : Type::Find(prefix.substr(0, prefix.size() - 1));
      !owner && named && named->FullName() + "." == prefix) {
    owner = named;
  }
  for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) {
    // Calling lua_tostring on a number key would turn it into a string in place and confuse
    // lua_next, so other keys are skipped first.
    if (lua_type(L, -2) != LUA_TSTRING) continue;
    const std::string path = prefix + lua_tostring(L, -2);
    if (lua_rawequal(L, -1, binder)) {
      found.push_back({path, owner});
    } else if (lua_istable(L, -1) && depth < DeepestTable && path != "package" && path != "_G") {
      lua_pushvalue(L, -1);
      // The globals are depth 0 and tables down to depth 4 are read, so the longest path has five
      // parts, "A.B.C.D.E".
      Collect(L, runtime, binder, path + ".", depth + 1, visited, found);
      lua_pop(L, 1);
    }
  }
}

/// The LuaCATS type of one word of a general callback type's name.
std::string WordType(std::string_view word) {
  if (word == "bool") return "boolean";
  if (word == "int" || word == "long") return "integer";
  if (word == "float" || word == "double") return "number";
  if (word == "string") return "string";
  const Type* type = Type::Find(word);
  return type ? AnnotationTypes::ClassName(*type) : "any";
}

/// The function type that the constructor's name promises, or an empty text when the name says nothing of it.
std::string FunctionTypeOf(std::string_view name, bool withOwner) {
  const std::vector<std::string> words = Strings::Split(std::string(name), '_');
  const std::string& family = words.front();
  std::vector<std::string> parameters;
  for (size_t index = 1; index < words.size(); ++index) parameters.push_back(WordType(words[index]));
  std::string result;
  // The last word of a Func is its result: "Func_float_bool" gives "fun(value: number): boolean".
  // A bare "Func" names no result and falls through to the empty text.
  if (family == "Func" && !parameters.empty()) {
    result = parameters.back();
    parameters.pop_back();
  } else if (family == "Predicate") {
    result = "boolean";
  } else if (family == "Comparison" && parameters.size() == 1) {
    // Both compared values have the one type named: "Comparison_int" gives "fun(value1: integer,
    // value2: integer): integer".
    parameters.push_back(parameters.front());
    result = "integer";
  } else if (family != "Action") {
    return "";
  }
  std::string list = withOwner ? "owner: any" : "";
  const std::vector<std::string> names = NamesFromTypes(parameters);
  for (size_t index = 0; index < parameters.size(); ++index) {
    list += fmt::format("{}{}: {}", list.empty() ? "" : ", ", names[index], parameters[index]);
  }
  return fmt::format("fun({}){}", list, result.empty() ? "" : ": " + result);
}

}  // namespace

std::vector<CallbackConstructor> FindCallbackConstructors(LuaState& state) {
  Runtime& runtime = state.GetRuntime();
  lua_State* L = runtime.Main();
  const StackGuard guard(L);
  runtime.PushOwnerBinder(L);
  const int binder = lua_gettop(L);
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  std::set<const void*> visited;
  std::vector<CallbackConstructor> found;
  Collect(L, runtime, binder, "", 0, visited, found);
  // lua_next has no defined order, so sorting keeps the written files the same from run to run.
  std::ranges::sort(found, {}, &CallbackConstructor::path);
  return found;
}

std::string CallbackConstructorAnnotation(std::string_view path) {
  // Without a dot, rfind gives npos, and adding one wraps to 0, which takes the whole path.
  const std::string_view name = path.substr(path.rfind('.') + 1);
  std::string plain = FunctionTypeOf(name, false);
  std::string owned = FunctionTypeOf(name, true);
  // A name such as "ConnectDelegate" tells nothing of the parameters, so both forms become a plain
  // "function".
  if (plain.empty()) {
    plain = "function";
    owned = "function";
  }
  return fmt::format(
      "---A callback made from a function; with an owner, the function gets it as its first argument.\n"
      "---@param func {0}\n"
      "---@return {0}\n"
      "---@overload fun(func: {1}, owner: any): {0}\n"
      "function {2}(func) end\n",
      plain, owned, path);
}

}  // namespace Qelua
