/*
 * Turns functions, methods and fields into a Binding: a plain invoker, an erased pointer, the
 * shapes of parameters and results, and the number of arguments required. The Bind overloads
 * choose a Glue by signature, and its Invoke restores the pointer and calls through CallNative. A
 * receiver counts as parameter 0.
 */
#pragma once

#include "engine/reflect/Marshal.h"

namespace Vell {

/// The glue for one signature, whichever function has it.
template <class Pointer, class Result, class... Params>
struct Glue {
  static constexpr auto slots = std::make_integer_sequence<int, sizeof...(Params)>();

  static int Invoke(const ErasedPointer& target, CallFrame& frame) {
    const auto pointer = target.As<Pointer>();
    if constexpr (std::is_member_function_pointer_v<Pointer>) {
      const auto call = [pointer](auto& receiver, auto&&... args) -> Result {
        // The cast passes each argument on as the lvalue or rvalue it came as.
        return (receiver.*pointer)(static_cast<decltype(args)>(args)...);
      };
      return CallNative<Result, Params...>(call, frame, slots);
    } else {
      return CallNative<Result, Params...>(pointer, frame, slots);
    }
  }

  // Gives the position of the last parameter that may not be left out. An optional one before it
  // still counts: required, optional, required, optional gives 3.
  static consteval int Required() {
    int required = 0;
    int count = 0;
    ((++count, required = mayBeLeftOut<Params> ? required : count), ...);
    return count == 0 ? 0 : required;
  }

  static Binding Bind(Pointer pointer) {
    return {&Invoke, ErasedPointer(pointer), shapesOf<Params...>, Results<Result>::shapes, Required()};
  }

 private:
  template <class Param>
  static constexpr bool mayBeLeftOut = requires {
    MarshalOf<Param>::isOptional;
  }
  || std::is_same_v<std::remove_cvref_t<Param>, Values>;
};

// Deducing NoThrow lets noexcept functions match too; they then share the Glue of the plain
// signature.
template <class Result, class... Args, bool NoThrow>
Binding Bind(Result (*function)(Args...) noexcept(NoThrow)) {
  return Glue<Result (*)(Args...), Result, Args...>::Bind(function);
}

template <class Result, class Class, class... Args, bool NoThrow>
Binding Bind(Result (Class::*method)(Args...) noexcept(NoThrow)) {
  return Glue<Result (Class::*)(Args...), Result, Class&, Args...>::Bind(method);
}

template <class Result, class Class, class... Args, bool NoThrow>
Binding Bind(Result (Class::*method)(Args...) const noexcept(NoThrow)) {
  return Glue<Result (Class::*)(Args...) const, Result, Class&, Args...>::Bind(method);
}

/// A lambda without captures.
template <class Lambda>
requires std::is_class_v<Lambda> Binding Bind(Lambda lambda) { return Bind(+lambda); }

template <class Class, class Field>
Binding BindGetter(Field Class::*member) {
  using Result = const Field&;
  // Has no captures, so it converts to a plain function pointer; the member pointer travels in the
  // erased target.
  const auto invoke = [](const ErasedPointer& target, CallFrame& frame) {
    return Results<Result>::Push(frame, Marshal<Class>::Read(frame, 0).*target.As<Field Class::*>());
  };
  return {invoke, ErasedPointer(member), shapesOf<Class>, shapesOf<Field>, 1};
}

template <class Class, class Field>
Binding BindSetter(Field Class::*member) {
  const auto invoke = [](const ErasedPointer& target, CallFrame& frame) {
    Marshal<Class>::Read(frame, 0).*target.As<Field Class::*>() = Marshal<Field>::Read(frame, 1);
    return 0;
  };
  // Requires the receiver and the new value, and has no results.
  return {invoke, ErasedPointer(member), shapesOf<Class, Field>, {}, 2};
}

}  // namespace Vell
