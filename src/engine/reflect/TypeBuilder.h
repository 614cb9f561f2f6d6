#pragma once

#include <initializer_list>

#include "engine/base/Event.h"
#include "engine/object/Object.h"
#include "engine/reflect/Bind.h"
#include "engine/reflect/Stored.h"

namespace Vell {

/// Writes the description of `T`: the fields that templates store and the members that scripts see.
/// Bases are found by themselves. Wherever a function is asked for, a member function, a free function or a lambda
/// without captures will do; the last two take the receiver as their first parameter.
/// `TypeBuilder<Transform>().Method(...)` in a higher module adds to a lower module's class.
template <class T>
class TypeBuilder {
 public:
  /// A field that templates store and cloning copies. Scripts do not see it.
  template <class Owner, class Kind>
  TypeBuilder& Field(const char* name, Kind Owner::*member) {
    using Pointer = Kind T::*;
    const auto load = [](const StoredField& field, void* instance, const Json& json, LoadContext& context) {
      Stored<Kind>::Load(static_cast<T*>(instance)->*field.member.As<Pointer>(), json, context);
    };
    const auto clone = [](const StoredField& field, const void* from, void* to, const CloneMap& map) {
      const auto pointer = field.member.As<Pointer>();
      Stored<Kind>::Clone(static_cast<const T*>(from)->*pointer, static_cast<T*>(to)->*pointer, map);
    };
    description.AddField({name, load, clone, ErasedPointer(Pointer(member)), {}, &Stored<Kind>::form});
    return *this;
  }

  /// A stored field that goes through two member functions.
  template <class Getter, class Setter>
  TypeBuilder& Field(const char* name, Getter getter, Setter setter) {
    using Kind = std::remove_cvref_t<decltype((std::declval<const T&>().*getter)())>;
    const auto load = [](const StoredField& field, void* instance, const Json& json, LoadContext& context) {
      (static_cast<T*>(instance)->*field.setter.As<Setter>())(LoadAs<Kind>(json, context));
    };
    const auto clone = [](const StoredField& field, const void* from, void* to, const CloneMap& map) {
      Kind value{};
      Stored<Kind>::Clone((static_cast<const T*>(from)->*field.member.As<Getter>())(), value, map);
      (static_cast<T*>(to)->*field.setter.As<Setter>())(std::move(value));
    };
    description.AddField({name, load, clone, ErasedPointer(getter), ErasedPointer(setter), &Stored<Kind>::form});
    return *this;
  }

  /// A stored field that scripts also read and write, under the same name.
  template <class Owner, class Kind>
  TypeBuilder& PublicField(const char* name, Kind Owner::*member) {
    return Field(name, member).Property(name, member);
  }

  /// A read-only property from a getter, or one that reads and writes a data member.
  template <class Accessor>
  TypeBuilder& Property(std::string_view name, Accessor accessor) {
    if constexpr (!std::is_member_object_pointer_v<Accessor>) {
      description.AddProperty(name, Bind(accessor), {}, false);
    } else if constexpr (std::is_copy_assignable_v<std::remove_reference_t<decltype(std::declval<T&>().*accessor)>>) {
      description.AddProperty(name, BindGetter(accessor), BindSetter(accessor), false);
    } else {
      ReadOnly(name, accessor);
    }
    return *this;
  }

  template <class Getter, class Setter>
  TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
    if constexpr (std::is_member_object_pointer_v<Getter>) {
      description.AddProperty(name, BindGetter(getter), Bind(setter), false);
    } else {
      description.AddProperty(name, Bind(getter), Bind(setter), false);
    }
    return *this;
  }

  /// A data member that scripts may only read.
  template <class Owner, class Kind>
  TypeBuilder& ReadOnly(std::string_view name, Kind Owner::*member) {
    description.AddProperty(name, BindGetter(member), {}, false);
    return *this;
  }

  template <class Getter>
  TypeBuilder& StaticProperty(std::string_view name, Getter getter) {
    description.AddProperty(name, Bind(getter), {}, true);
    return *this;
  }

  template <class Getter, class Setter>
  TypeBuilder& StaticProperty(std::string_view name, Getter getter, Setter setter) {
    description.AddProperty(name, Bind(getter), Bind(setter), true);
    return *this;
  }

  /// A method, called as `object:Name(...)`; a name given again adds an overload. The defaults are those of the last
  /// parameters; a tuple or a pair is several results. The names "__add", "__sub", "__mul", "__div", "__unm", "__eq",
  /// "__lt", "__len" and "__tostring" are operators, and "__get" and "__set" serve `object[number]`.
  template <class Function, class... Defaults>
  TypeBuilder& Method(std::string_view name, Function function, const Defaults&... defaults) {
    description.AddMethod(name, Bind(function), false);
    (description.AddDefault(name, ToValue(defaults)), ...);
    return *this;
  }

  /// A class-level function, called as `Class.Name(...)`.
  template <class Function, class... Defaults>
  TypeBuilder& Static(std::string_view name, Function function, const Defaults&... defaults) {
    description.AddMethod(name, Bind(function), true);
    (description.AddDefault(name, ToValue(defaults)), ...);
    return *this;
  }

  /// `Class.New(...)`.
  template <class... Args, class... Defaults>
  TypeBuilder& Constructor(const Defaults&... defaults) {
    return Static("New", &Construct<Args...>, defaults...);
  }

  template <class Kind>
  TypeBuilder& Constant(std::string_view name, const Kind& value) {
    description.AddConstant(name, ToValue(value));
    return *this;
  }

  /// Engine classes are found under their full name and client classes under their bare one. This replaces that.
  TypeBuilder& ScriptName(std::string_view path) { return Unnamed().Alias(path); }

  /// One more place where scripts find the class: "Halcyra.Singleton_MaterialMgr".
  TypeBuilder& Alias(std::string_view path) {
    description.AddScriptName(path);
    return *this;
  }

  /// Scripts reach the class only through its instances and `Qelua.Type`.
  TypeBuilder& Unnamed() {
    description.scriptNames.clear();
    return *this;
  }

  /// A component that is added to the object before this one, when it is missing.
  template <class Required>
  TypeBuilder& Requires() {
    description.AddRequiredComponent(TypeOf<Required>());
    return *this;
  }

 private:
  template <class Kind>
  static Value ToValue(const Kind& value) {
    if constexpr (std::is_constructible_v<Value, const Kind&>) {
      return Value(value);
    } else {
      return Value::Copy(value);
    }
  }

  template <class... Args>
  static auto Construct(Args... args) {
    if constexpr (ObjectClass<T>) {
      return Create<T>(std::forward<Args>(args)...);
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      return T(std::forward<Args>(args)...);
    } else {
      return std::make_shared<T>(std::forward<Args>(args)...);
    }
  }

  TypeDescription& description = Type::Of(typeid(T)).Description();
};

/// Makes a class known by name and runs its description, once per process however often it is called.
template <class T>
void RegisterType(void (*describe)(TypeBuilder<T>&) = &T::Describe) {
  Type& type = Type::Of(typeid(T));
  if (!type.Register()) return;
  TypeDescription& description = type.Description();
  if constexpr (requires { new T(); } && ObjectClass<T>) {
    description.createObject = []() -> Object* { return Create<T>().Get(); };
  } else if constexpr (requires { new T(); } && std::is_destructible_v<T>) {
    description.createShared = [] { return Boxed{std::shared_ptr<void>(new T()), &TypeOf<T>()}; };
    if constexpr (std::is_trivially_copyable_v<T>) {
      const T value{};
      description.defaultValue.assign(reinterpret_cast<const char*>(&value), sizeof value);
    }
  }
  TypeBuilder<T> builder;
  describe(builder);
}

/// Names an enumeration's values for templates and scripts, which may then give no other.
template <class Enum>
void RegisterEnum(std::initializer_list<std::pair<const char*, Enum>> constants) {
  Type& type = Type::Of(typeid(Enum));
  if (!type.Register()) return;
  type.Description().isEnum = true;
  for (const auto& [name, value] : constants) type.Description().AddConstant(name, value);
}

/// The same for an enumeration whose values combine, or may be any number.
template <class Enum>
void RegisterFlags(std::initializer_list<std::pair<const char*, Enum>> constants) {
  RegisterEnum(constants);
  Type::Of(typeid(Enum)).Description().isFlags = true;
}

/// The same for an enumeration whose users define what a number outside its constants does, so that such a number
/// reaches them instead of being refused.
template <class Enum>
void RegisterOpenEnum(std::initializer_list<std::pair<const char*, Enum>> constants) {
  RegisterEnum(constants);
  Type::Of(typeid(Enum)).Description().isOpen = true;
}

/// Scripts see an event with `AddListener`, `RemoveListener` and `RemoveAllListeners`.
template <class... Args>
struct Marshal<Event<Args...>> {
  using Self = Event<Args...>;
  using Handler = typename Self::Handler;

  static const Type& Described() {
    static const Type& type = Describe();
    return type;
  }

  static constexpr bool isInstance = true;
  static constexpr Shape shape{Shape::Kind::Instance, false, &Described, shapesOf<Handler>, nullptr, "Vell.Event"};
  static Self& Read(CallFrame& frame, int slot) { return *static_cast<Self*>(frame.ReadInstance(slot, Described())); }

 private:
  static const Type& Describe() {
    TypeBuilder<Self>()
        // Adds a function that runs each time the event is raised, after those added before it; nil does nothing.
        .Method("AddListener", [](Self& event, const Handler& handler) { event.Add(handler); })
        // Removes the function that was added last and is the same one; it does not run again.
        .Method("RemoveListener", [](Self& event, const Handler& handler) { event.Remove(handler); })
        // Removes every listener, those that native code added too.
        .Method("RemoveAllListeners", [](Self& event) { event.Clear(); });
    return TypeOf<Self>();
  }
};

}  // namespace Vell
