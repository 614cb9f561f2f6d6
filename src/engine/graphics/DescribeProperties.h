/*
 * Lets scripts set and get shader properties by name or id, with one description shared by every
 * class that has these methods. Marshal turns a script's argument into a PropertyId before the
 * method is called, and T must have each method listed, or the template does not compile.
 */
#pragma once

#include "engine/graphics/PropertyId.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

/// Scripts give a property by its name or by its id.
template <>
struct Marshal<PropertyId> {
  // Any, since the argument may be a string or an integer; Read tells them apart.
  static constexpr Shape shape = {Shape::Kind::Any};
  static PropertyId Read(CallFrame& frame, int slot) {
    const Value value = frame.ReadValue(slot);
    const std::string* name = value.Get<std::string>();
    // Only an argument that is not a string is read again as an integer, which must then fit an
    // int.
    return name ? PropertyId(*name) : PropertyId(NarrowInteger<int>(frame.ReadInteger(slot)));
  }
  // Scripts get the number back, even for a property that they gave by name.
  static void Push(CallFrame& frame, PropertyId id) { frame.PushInteger(id.Value()); }
};

/// Describes the setters and getters that materials and property blocks have in common.
template <class T>
void DescribeProperties(TypeBuilder<T>& type) {
  type.Method("SetFloat", &T::SetFloat)
      .Method("SetInt", &T::SetInt)
      .Method("SetVector", &T::SetVector)
      .Method("SetColor", &T::SetColor)
      .Method("SetMatrix", &T::SetMatrix)
      .Method("SetTexture", &T::SetTexture)
      .Method("SetFloatArray", &T::SetFloatArray)
      .Method("SetVectorArray", &T::SetVectorArray)
      .Method("SetColorArray", &T::SetColorArray)
      .Method("SetMatrixArray", &T::SetMatrixArray)
      .Method("GetFloat", &T::GetFloat)
      .Method("GetInt", &T::GetInt)
      .Method("GetVector", &T::GetVector)
      .Method("GetColor", &T::GetColor)
      .Method("GetMatrix", &T::GetMatrix)
      .Method("GetTexture", &T::GetTexture)
      .Method("GetFloatArray", &T::GetFloatArray)
      .Method("GetVectorArray", &T::GetVectorArray)
      .Method("GetMatrixArray", &T::GetMatrixArray);
}

}  // namespace Vell
