/*
 * Picks and runs the native overload behind a Lua call. CallFunction goes straight to a sole
 * overload when the count equals plainCount; otherwise Prepare chooses by count or by score, may
 * join a function and the table after it and try again, and then fills in defaults. Accessors skip
 * all this. The arguments stay on the Lua stack throughout, where the binding reads them through a
 * LuaFrame. A method's receiver is its first parameter, so the counts include it until
 * ThrowNoMatch words its message.
 */
#include "lua/binding/Method.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Error.h"
#include "lua/binding/Integers.h"
#include "lua/binding/LuaFrame.h"
#include "lua/binding/PlainTables.h"
#include "lua/binding/Runtime.h"

namespace Qelua {

using namespace Vell;

namespace {

/// How well a value suits a parameter. The overload with the highest sum wins; among equals, the first.
enum Fit { None, Converted, Derived, Exact };

Fit FitOf(Runtime& runtime, lua_State* L, int index, const Shape& shape);

Fit FitOfNumber(lua_State* L, int index, bool wantsInteger) {
  if (lua_type(L, index) == LUA_TNUMBER) {
    const double value = lua_tonumber(L, index);
    // 2.5 is Converted for an integer and Exact for a number, so the number overload wins. 2 is
    // Exact for both, which leaves the choice to the other arguments or the order of the
    // overloads.
    return wantsInteger && value != std::floor(value) ? Converted : Exact;
  }
  if (!IsBoxedInteger(L, index)) return None;
  return wantsInteger ? Exact : Converted;
}

Fit FitOfInstance(lua_State* L, int index, const Shape& shape) {
  const Type& type = shape.type();
  if (const Handle* handle = Handle::At(L, index)) {
    if (&handle->CurrentType() == &type) return Exact;
    return handle->CurrentType().IsA(type) ? Derived : None;
  }
  if (!lua_istable(L, index)) return None;
  // A table is at best Converted, so an overload for a real instance is not beaten by one that
  // would build it. TableFits sees only the keys; an unsuitable value shows up later, when
  // ReplaceTableByValue runs the setter.
  return shape.IsList() || (IsMadeFromTables(type) && TableFits(L, index, type)) ? Converted : None;
}

/// An array is judged by its first element.
Fit FitOfArray(Runtime& runtime, lua_State* L, int index, const Shape& element) {
  if (!lua_istable(L, index)) return None;
  const StackGuard guard(L);
  lua_rawgeti(L, index, 1);
  // An empty array suits every element type, though weakly. The element goes on by its absolute
  // index, because the checks push values of their own and a negative index would shift.
  return lua_isnil(L, -1) ? Converted : FitOf(runtime, L, lua_gettop(L), element);
}

Fit FitOf(Runtime& runtime, lua_State* L, int index, const Shape& shape) {
  const int type = lua_type(L, index);
  // Settled here for every kind, so no case below has to think of nil.
  if (type == LUA_TNIL) return shape.acceptsNil ? Converted : None;
  switch (shape.kind) {
    case Shape::Kind::Bool:
      return type == LUA_TBOOLEAN ? Exact : None;
    case Shape::Kind::Integer:
    case Shape::Kind::Enum:
    case Shape::Kind::Number:
      return FitOfNumber(L, index, shape.kind != Shape::Kind::Number);
    case Shape::Kind::Text:
      return type == LUA_TSTRING ? Exact : type == LUA_TNUMBER ? Converted : None;
    case Shape::Kind::Object:
    case Shape::Kind::Instance:
      return FitOfInstance(L, index, shape);
    case Shape::Kind::Type:
      return type == LUA_TSTRING ? Converted : runtime.GetClasses().TypeOfTable(L, index) ? Exact : None;
    case Shape::Kind::Function:
      return type == LUA_TFUNCTION ? Exact : None;
    case Shape::Kind::Array:
      return FitOfArray(runtime, L, index, *shape.parts[0]);
    case Shape::Kind::Table:
      // Derived puts a table parameter above an instance that would be built from the table, but
      // below an array whose first element is Exact.
      return type == LUA_TTABLE ? Derived : None;
    case Shape::Kind::Any:
    case Shape::Kind::Rest:
      break;
  }
  return Converted;
}

int ParameterCount(const Overload& overload) { return static_cast<int>(overload.binding.parameters.size()); }
// Defaults belong to the last parameters. With four parameters and one default the first default
// is slot 3, and if the binding requires all four, FewestArguments still gives 3.
int FirstDefault(const Overload& overload) { return ParameterCount(overload) - int(overload.defaults.size()); }
int FewestArguments(const Overload& overload) { return std::min(overload.binding.required, FirstDefault(overload)); }

int MostArguments(const Overload& overload) {
  const auto parameters = overload.binding.parameters;
  return !parameters.empty() && parameters.back()->kind == Shape::Kind::Rest ? INT_MAX : ParameterCount(overload);
}

bool TakesCount(const Overload& overload, int count) {
  return count >= FewestArguments(overload) && count <= MostArguments(overload);
}

/// Above 0 when the overload takes the arguments.
int Score(Runtime& runtime, lua_State* L, const Overload& overload) {
  const int count = lua_gettop(L);
  if (!TakesCount(overload, count)) return 0;
  // Starting at 1 keeps a match without arguments apart from the 0 that means no match.
  int score = 1;
  for (int slot = 0; slot < count; ++slot) {
    // Arguments beyond the last parameter are judged by its shape. TakesCount lets them through
    // only when that is a Rest parameter.
    const Shape& shape = *overload.binding.parameters[std::min(slot, ParameterCount(overload) - 1)];
    const Fit fit = FitOf(runtime, L, slot + 1, shape);
    // A nil where a default exists does not rule the overload out, but it adds nothing to the sum.
    if (fit == None && !(slot >= FirstDefault(overload) && lua_isnil(L, slot + 1))) return 0;
    score += fit;
  }
  // An overload that needs no defaults comes before an equally good one that does.
  return 2 * score + (count == ParameterCount(overload));
}

/// A default stands in for an argument that is left out, or nil where the parameter takes no nil.
void FillInDefaults(Runtime& runtime, lua_State* L, const Overload& overload) {
  if (overload.defaults.empty()) return;
  const int count = lua_gettop(L);
  // Pads with nil up to the last parameter, and never cuts off the surplus that a Rest parameter
  // takes.
  lua_settop(L, std::max(count, ParameterCount(overload)));
  int slot = FirstDefault(overload);
  for (const Value& value : overload.defaults) {
    // An argument left out gets its default even where nil is allowed; an explicit nil is replaced
    // only where it is not.
    if (slot >= count || (lua_isnil(L, slot + 1) && !overload.binding.parameters[slot]->acceptsNil)) {
      LuaFrame(runtime, L).PushValue(value);
      lua_replace(L, slot + 1);
    }
    ++slot;
  }
}

/// Joins the first function that has a table after it into one callback. False when there is no such pair.
bool JoinCallbackAndOwner(Runtime& runtime, lua_State* L) {
  // From (f, owner, 3) this makes (callback, 3): the bound function replaces f and the table is
  // removed. Each join leaves one argument fewer, so the loop in Prepare comes to an end.
  for (int index = 1; index < lua_gettop(L); ++index) {
    if (!lua_isfunction(L, index) || !lua_istable(L, index + 1)) continue;
    lua_pushvalue(L, index);
    lua_pushvalue(L, index + 1);
    runtime.BindOwner(L);
    lua_replace(L, index);
    lua_remove(L, index + 1);
    return true;
  }
  return false;
}

}  // namespace

Method::Method(Runtime& runtime, std::string name, std::vector<Overload> forms)
    : runtime(runtime), name(std::move(name)), overloads(std::move(forms)) {
  // Otherwise it stays -1, which no argument count equals, and each call goes through Prepare.
  if (overloads.size() == 1 && overloads[0].defaults.empty()) plainCount = ParameterCount(overloads[0]);
}

void Method::PushFunction(lua_State* L) {
  // Lua keeps the bare address, so the object must not move once either function has been pushed.
  lua_pushlightuserdata(L, this);
  lua_pushcclosure(L, CallFunction, 1);
}

void Method::PushAccessor(lua_State* L) {
  lua_pushlightuserdata(L, this);
  lua_pushcclosure(L, CallAccessor, 1);
}

inline int Method::Invoke(lua_State* L, const Overload& overload) const {
  LuaFrame frame(runtime, L, 0, overload.isStatic ? LuaFrame::Role::Arguments : LuaFrame::Role::ReceiverAndArguments);
  return overload.binding(frame);
}

int Method::CallFunction(lua_State* L) {
  const auto& method = *static_cast<const Method*>(lua_touserdata(L, lua_upvalueindex(1)));
  return RaisingErrors(L, method.name, [&] {
    // Prepare may rewrite the stack, and it has finished before Invoke builds the frame that reads
    // it.
    return method.Invoke(L, lua_gettop(L) == method.plainCount ? method.overloads[0] : method.Prepare(L));
  });
}

int Method::CallAccessor(lua_State* L) {
  const auto& method = *static_cast<const Method*>(lua_touserdata(L, lua_upvalueindex(1)));
  // The count is not checked, as Lua passes extra values here: a unary minus, for one, gets its
  // operand twice.
  return RaisingErrors(L, method.name, [&] { return method.Invoke(L, method.overloads[0]); });
}

const Overload& Method::Prepare(lua_State* L) const {
  // The arguments are first tried as given, so an overload that takes a function and a table
  // separately goes before a joined callback.
  const Overload* overload = Choose(L);
  while (!overload && JoinCallbackAndOwner(runtime, L)) overload = Choose(L);
  if (!overload) ThrowNoMatch(L);
  FillInDefaults(runtime, L, *overload);
  return *overload;
}

const Overload* Method::Choose(lua_State* L) const {
  // Where only one overload takes that many, reading the arguments checks them, and says better what is wrong.
  const int count = lua_gettop(L);
  const auto takesCount = [count](const Overload& overload) { return TakesCount(overload, count); };
  const auto candidates = std::ranges::count_if(overloads, takesCount);
  if (candidates == 1) return &*std::ranges::find_if(overloads, takesCount);

  const Overload* best = nullptr;
  int bestScore = 0;
  for (const Overload& overload : overloads) {
    const int score = Score(runtime, L, overload);
    if (score > bestScore) {
      best = &overload;
      bestScore = score;
    }
  }
  return best;
}

void Method::ThrowNoMatch(lua_State* L) const {
  const int count = lua_gettop(L);
  if (overloads.size() > 1) {
    std::string given;
    for (int index = 1; index <= count; ++index) given += (index > 1 ? ", " : "") + DescribeValue(L, index);
    throw Error("no overload takes the arguments ({})", given);
  }
  // With one overload, Choose fails only over the number of arguments.
  const Overload& only = overloads[0];
  const int receivers = only.isStatic ? 0 : 1;
  // The receiver is looked at first, since '.' in place of ':' drops it and would otherwise be
  // reported as a wrong count.
  if (receivers > 0 && (count == 0 || FitOf(runtime, L, 1, *only.binding.parameters[0]) == None)) {
    throw Error("bad receiver (got {}); call a method with ':'", DescribeValue(L, 1));
  }
  const bool tooFew = count < FewestArguments(only);
  const char* bound = FewestArguments(only) == MostArguments(only) ? "" : tooFew ? "at least " : "at most ";
  // The receiver is left out of both numbers. A method with a receiver and two required
  // parameters, called as object:f(1), reports 2 expected, got 1.
  throw Error("wrong number of arguments ({}{} expected, got {})", bound,
              (tooFew ? FewestArguments(only) : MostArguments(only)) - receivers, count - receivers);
}

}  // namespace Qelua
