#pragma once

#include "engine/reflect/TypeBuilder.h"

// The members that several value types share. Each description lists its components first: that is the order in which
// a plain table gives them.
namespace Qelua {

template <class T>
void DescribeEquality(Vell::TypeBuilder<T>& type) {
  // `a == b` in Lua: true when the two are exactly equal, part by part.
  type.Method("__eq", [](const T& a, const T& b) { return a == b; })
      // A copy, which changes apart from the original.
      .Method("Clone", [](const T& value) { return value; });
}

/// What vectors and colours have in common.
template <class T>
void DescribeArithmetic(Vell::TypeBuilder<T>& type) {
  DescribeEquality(type);
  // `a + b` in Lua: the sum, component by component.
  type.Method("__add", [](T a, T b) { return a + b; })
      // `a - b` in Lua: the difference, component by component.
      .Method("__sub", [](T a, T b) { return a - b; })
      // `value * factor` in Lua: every component times the number.
      .Method("__mul", [](T value, float factor) { return value * factor; })
      // `factor * value` in Lua: every component times the number.
      .Static("__mul", [](float factor, T value) { return value * factor; })
      // `value / divisor` in Lua: every component divided by the number.
      .Method("__div", [](T value, float divisor) { return value / divisor; })
      .Static("Lerp", &T::Lerp)
      .Static("LerpUnclamped", &T::LerpUnclamped)
      .Static("Approximately", &T::Approximately);
}

}  // namespace Qelua
