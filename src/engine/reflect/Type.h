#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/Ref.h"

namespace Vell {

struct TypeDescription;
template <class T>
class TypeBuilder;

/// A class or an enumeration at run time. Every one has a `Type`; `RegisterType` adds its description.
/// Types last as long as the process and are compared by address.
class Type {
 public:
  /// A class that this one is, and where that part lies within it.
  struct Ancestor {
    const Type* type;
    ptrdiff_t offset;
  };

  explicit Type(const std::type_info& info);
  ~Type();

  static Type& Of(const std::type_info& info);

  /// A registered type by its full name, its name for scripts, or its bare name; null when there is none.
  /// Where two share a bare name, the client's comes before the engine's.
  static const Type* Find(std::string_view name);
  /// Every registered type, in the order of registration.
  static std::span<const Type* const> All();

  /// The C++ name with dots: "Vell.UI.Text", "Halcyra.AssetManager".
  const std::string& FullName() const { return fullName; }
  /// The bare name: "Text".
  std::string_view Name() const;

  /// This class first, then all its bases, depth first.
  std::span<const Ancestor> Lineage() const { return lineage; }
  /// The nearest registered base, or null.
  const Type* Base() const;

  bool IsA(const Type& other) const { return FindAncestor(other) != nullptr; }
  const Ancestor* FindAncestor(const Type& other) const {
    for (const Ancestor& ancestor : lineage) {
      if (ancestor.type == &other) return &ancestor;
    }
    return nullptr;
  }

  /// The `base` part of an instance of exactly this class; null when it has none.
  void* Upcast(void* instance, const Type& base) const {
    const Ancestor* ancestor = FindAncestor(base);
    return ancestor ? static_cast<std::byte*>(instance) + ancestor->offset : nullptr;
  }

  bool IsRegistered() const { return registered; }
  /// Enters the type among those that names find. False when it already was.
  bool Register();

  /// What this class itself declares; the rest is in its lineage.
  const TypeDescription& Description() const { return *description; }
  TypeDescription& Description() { return *description; }

 private:
  std::string fullName;
  std::vector<Ancestor> lineage;
  std::unique_ptr<TypeDescription> description;
  bool registered = false;
};

template <class T>
const Type& TypeOf() {
  static const Type& type = Type::Of(typeid(T));
  return type;
}

}  // namespace Vell
