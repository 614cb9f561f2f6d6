#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace Vell {

class CloneMap;
class Json;
class LoadContext;
struct StoredForm;

/// What a parameter or a result looks like to a script. It picks overloads and writes the scripting reference.
struct Shape {
  enum class Kind {
    Bool,
    Integer,
    Number,
    Text,
    Enum,      ///< A number; `type` names the enumeration.
    Object,    ///< An object of `type`.
    Instance,  ///< An instance of `type`, which is no object.
    Type,
    Function,  ///< `parts` are its parameters, `result` its result.
    Array,     ///< `parts` is its element.
    Table,     ///< `parts` are its key and its value.
    Any,
    Rest,  ///< Any number of values.
  };

  Kind kind;
  bool acceptsNil = false;
  const Vell::Type& (*type)() = nullptr;
  std::span<const Shape* const> parts = {};
  const Shape* result = nullptr;  ///< A function's result; null when it gives none.
  /// For an instance of a class template that scripts see as one class, such as "Vell.List": its name. `parts` are then
  /// the arguments that its members take and give.
  const char* generic = nullptr;

  /// The generic name of `List`, the vector that native code and scripts share.
  static constexpr const char* ListName = "Vell.List";
  bool IsList() const { return generic && std::string_view(generic) == ListName; }
};

/// A pointer to a function or a member, of a type that only the glue made for it knows.
class ErasedPointer {
 public:
  ErasedPointer() = default;
  template <class Pointer>
  explicit ErasedPointer(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof bytes);
    std::memcpy(bytes, &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, bytes, sizeof pointer);
    return pointer;
  }

 private:
  std::byte bytes[2 * sizeof(void*)] = {};
};

/// One native function as scripts call it.
struct Binding {
  /// Reads the arguments, calls the target and pushes the results. Returns how many there are.
  int (*invoke)(const ErasedPointer& target, CallFrame& frame) = nullptr;
  ErasedPointer target;
  std::span<const Shape* const> parameters;  ///< The receiver first, where there is one.
  std::span<const Shape* const> results;
  int required = 0;  ///< Parameters before the trailing `std::optional` and `Values` ones.

  explicit operator bool() const { return invoke != nullptr; }
  int operator()(CallFrame& frame) const { return invoke(target, frame); }
};

/// One form of a method.
struct Overload {
  Binding binding;
  std::vector<Value> defaults;  ///< Of the last parameters. The caller pushes those that a script leaves out.
  bool isStatic = false;
};

/// A name that scripts see on a class: a method, a property or a constant.
struct Member {
  enum class Kind { Method, Property, StaticProperty, Constant };

  std::string name;
  Kind kind = Kind::Method;
  std::vector<Overload> overloads;
  Binding getter;  ///< Takes the receiver, unless static.
  Binding setter;  ///< Takes the receiver, unless static, and the value. Empty when read-only.
  Value constant;
};

/// A field that templates store and cloning copies.
struct StoredField {
  std::string_view name;
  void (*load)(const StoredField& field, void* instance, const Json& json, LoadContext& context);
  void (*clone)(const StoredField& field, const void* from, void* to, const CloneMap& map);
  ErasedPointer member;  ///< The data member, or the getter.
  ErasedPointer setter;
  const StoredForm* form = nullptr;  ///< What the field looks like in a file.
};

/// All that one class says about itself.
struct TypeDescription {
  std::vector<Member> members;
  std::vector<StoredField> fields;
  /// Where scripts find the class table, as dotted paths from the globals. Empty: only through `Qelua.Type`.
  std::vector<std::string> scriptNames;
  std::vector<const Type*> requiredComponents;  ///< Added to the object first, when it lacks them.

  Object* (*createObject)() = nullptr;  ///< Makes an object of the class; null when it cannot be made bare.
  Boxed (*createShared)() = nullptr;    ///< The same for a class that is no object.
  std::string defaultValue;             ///< The bytes of a default instance of a trivially copyable class.

  bool isEnum = false;   ///< Its members are its constants.
  bool isFlags = false;  ///< Any combination of its constants is valid.
  bool isOpen = false;   ///< Any number is valid: the members that take one say what the others do.

  const Member* FindMember(std::string_view name) const;

  void AddMethod(std::string_view name, const Binding& binding, bool isStatic);
  /// Appends to the defaults of the overload added last.
  void AddDefault(std::string_view name, Value value);
  void AddProperty(std::string_view name, const Binding& getter, const Binding& setter, bool isStatic);
  void AddConstant(std::string_view name, Value value);
  void AddField(const StoredField& field);
  void AddScriptName(std::string_view path);
  void AddRequiredComponent(const Type& type);

 private:
  Member& Declare(std::string_view name, Member::Kind kind);
};

/// The number, when it is a valid value of the enumeration; throws otherwise.
int64_t CheckEnum(const Type& type, int64_t value);

}  // namespace Vell
