#pragma once

#include <memory>
#include <utility>

#include "engine/reflect/Marshal.h"

namespace Qelua {

/// A Lua function, or anything else that Lua can call. It is missing when empty and once its state has gone.
class LuaFunction {
 public:
  LuaFunction() = default;
  explicit LuaFunction(std::shared_ptr<Vell::ScriptRef> reference) : reference(std::move(reference)) {}

  explicit operator bool() const { return reference && reference->IsAlive(); }

  /// Throws the script's error as a `ScriptError`. A missing function, and a nil result, give the default result.
  template <class Result = void, class... Args>
  Result Call(const Args&... args) const {
    return reference ? Vell::CallScript<Result>(*reference, args...) : Result();
  }

  const std::shared_ptr<Vell::ScriptRef>& Reference() const { return reference; }

 private:
  std::shared_ptr<Vell::ScriptRef> reference;
};

}  // namespace Qelua

template <>
struct Vell::Marshal<Qelua::LuaFunction> {
  static constexpr Shape shape{Shape::Kind::Function, true};
  static Qelua::LuaFunction Read(CallFrame& frame, int slot) { return Qelua::LuaFunction(frame.ReadFunction(slot)); }
  static void Push(CallFrame& frame, const Qelua::LuaFunction& function) {
    function ? frame.PushScript(*function.Reference()) : frame.PushNil();
  }
};
