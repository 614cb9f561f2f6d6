#pragma once

#include "engine/reflect/TypeBuilder.h"

// The members that several value types share. Each description lists its components first: that is the order in which
// a plain table gives them.
namespace Qelua {

template <class T>
void DescribeEquality(Vell::TypeBuilder<T>& type) {
  type.Method("__eq", [](const T& a, const T& b) { return a == b; }).Method("Clone", [](const T& value) {
    return value;
  });
}

/// What vectors and colours have in common.
template <class T>
void DescribeArithmetic(Vell::TypeBuilder<T>& type) {
  DescribeEquality(type);
  type.Method("__add", [](T a, T b) { return a + b; })
      .Method("__sub", [](T a, T b) { return a - b; })
      .Method("__mul", [](T value, float factor) { return value * factor; })
      .Static("__mul", [](float factor, T value) { return value * factor; })
      .Method("__div", [](T value, float divisor) { return value / divisor; })
      .Static("Lerp", &T::Lerp)
      .Static("LerpUnclamped", &T::LerpUnclamped)
      .Static("Approximately", &T::Approximately);
}

}  // namespace Qelua
