#pragma once

#include <vector>

#include "engine/reflect/TypeDescription.h"

namespace Halcyra::TypeExtensions {

/// Whether it is a registered class whose instances are plain values, such as a vector.
inline bool IsStruct(const Vell::Type& type) { return !type.Description().defaultValue.empty(); }

/// A stored field and the class that declares it.
struct FieldInfo {
  const Vell::Type* declaringType;
  const Vell::StoredField* field;
};

/// The class's own stored fields, then those of each base outwards.
inline std::vector<FieldInfo> GetFieldInfosIncludingBaseClasses(const Vell::Type& type) {
  std::vector<FieldInfo> fields;
  for (const Vell::Type::Ancestor& ancestor : type.Lineage()) {
    for (const Vell::StoredField& field : ancestor.type->Description().fields)
      fields.push_back({ancestor.type, &field});
  }
  return fields;
}

}  // namespace Halcyra::TypeExtensions
