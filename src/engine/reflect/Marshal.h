/*
 * Converts values between C++ and a script's call frame, with the conversion picked at compile
 * time from the C++ type. When a script calls native code, `CallNative` reads each parameter
 * through its `Marshal`, runs the function and lets `Results` push what came back and count it. In
 * the other direction `CallScript` pushes the arguments and reads at most one result. The
 * `Callback` case joins the two, wrapping a script function as a native target and a native
 * callback as something scripts can call. Containers, optionals and pointers defer to the
 * `Marshal` of what they hold, for the `shape` as well as for the value.
 */
#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/reflect/CallFrame.h"
#include "engine/reflect/Traits.h"
#include "engine/reflect/TypeDescription.h"

namespace Vell {

/// How a C++ type crosses to and from scripts: its `shape`, `Read` and `Push`. Specialise it for a type of your own.
/// This general case is a described class that is no object. Scripts get copies of it.
template <class T>
struct Marshal {
  static_assert(std::is_class_v<T>, "This type cannot cross to scripts");
  // `Results` looks for this name, not for its value, when it decides whether a returned reference
  // may go out as a part.
  static constexpr bool isInstance = true;
  static constexpr Shape shape{Shape::Kind::Instance, false, &TypeOf<T>};

  static T& Read(CallFrame& frame, int slot) { return *static_cast<T*>(frame.ReadInstance(slot, TypeOf<T>())); }
  static void Push(CallFrame& frame, const T& value) {
    // Plain bytes are enough for a trivially copyable class, since no constructor or destructor
    // has to run. Any other class is copied into a shared instance, whose destructor runs once the
    // last owner lets go.
    if constexpr (std::is_trivially_copyable_v<T>) {
      frame.PushCopy(TypeOf<T>(), &value, sizeof value);
    } else {
      frame.PushShared(Boxed::Of(std::make_shared<T>(value)));
    }
  }
};

template <class T>
using MarshalOf = Marshal<std::remove_cvref_t<T>>;

// Points at the static `shape` of each type, in the order given, so the array is a constant and
// the spans taken from it stay valid.
template <class... Types>
inline constexpr std::array<const Shape*, sizeof...(Types)> shapesOf{&MarshalOf<Types>::shape...};

/// Hands a script the instance itself, as a part of the call's receiver.
template <class T>
void PushPart(CallFrame& frame, T& part) {
  // The type and the address have to describe the same object. `typeid` gives the most derived
  // class, and `dynamic_cast<void*>` moves the pointer to where that object starts: for a base
  // lying 16 bytes into it, 16 bytes back. Passing `&part` with the derived type would make every
  // field offset wrong in such a case.
  if constexpr (std::is_polymorphic_v<T>) {
    frame.PushPart(Type::Of(typeid(part)), dynamic_cast<void*>(&part));
  } else {
    frame.PushPart(Marshal<T>::shape.type(), &part);
  }
}

// A full specialisation wins over the integral case below, which `bool` satisfies too; without it
// a `bool` would cross as a number.
template <>
struct Marshal<bool> {
  static constexpr Shape shape{Shape::Kind::Bool};
  static bool Read(CallFrame& frame, int slot) { return frame.ReadBool(slot); }
  static void Push(CallFrame& frame, bool value) { frame.PushBool(value); }
};

template <std::integral T>
struct Marshal<T> {
  static constexpr Shape shape{Shape::Kind::Integer};
  static T Read(CallFrame& frame, int slot) { return NarrowInteger<T>(frame.ReadInteger(slot)); }
  static void Push(CallFrame& frame, T value) { frame.PushInteger(static_cast<int64_t>(value)); }
};

template <std::floating_point T>
struct Marshal<T> {
  static constexpr Shape shape{Shape::Kind::Number};
  static T Read(CallFrame& frame, int slot) { return static_cast<T>(frame.ReadNumber(slot)); }
  static void Push(CallFrame& frame, T value) { frame.PushNumber(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Marshal<T> {
  static constexpr Shape shape{Shape::Kind::Enum, false, &TypeOf<T>};
  static T Read(CallFrame& frame, int slot) { return static_cast<T>(CheckEnum(TypeOf<T>(), frame.ReadInteger(slot))); }
  static void Push(CallFrame& frame, T value) { frame.PushInteger(static_cast<int64_t>(value)); }
};

template <TextLike T>
struct Marshal<T> {
  static constexpr Shape shape{Shape::Kind::Text};
  // When `T` is a view, no characters are copied, so the result must not outlive the text that the
  // frame reads from.
  static T Read(CallFrame& frame, int slot) { return T(frame.ReadText(slot)); }
  static void Push(CallFrame& frame, std::string_view text) { frame.PushText(text); }
};

// Serves pushing: `Read` gives a `std::string_view`, which does not convert to `const char*`. The
// pointer must not be null, because the view measures its length.
template <>
struct Marshal<const char*> : Marshal<std::string_view> {};

// String literals passed to `CallScript` arrive as this type. The view ends at the terminator, so
// "abc", a `char[4]`, is pushed as three characters.
template <size_t Size>
struct Marshal<char[Size]> : Marshal<std::string_view> {};

/// A class that says `using ScriptsSee = int;`, and converts to and from that type, crosses as that type.
template <class T>
requires requires { typename T::ScriptsSee; }
struct Marshal<T> : Marshal<typename T::ScriptsSee> {};

/// Bytes are a Lua string.
template <>
struct Marshal<std::vector<uint8_t>> {
  static constexpr Shape shape{Shape::Kind::Text};
  static std::vector<uint8_t> Read(CallFrame& frame, int slot) {
    const std::string_view text = frame.ReadText(slot);
    return {text.begin(), text.end()};
  }
  static void Push(CallFrame& frame, std::span<const uint8_t> bytes) {
    // The view carries its own length, so a zero byte among the data does not cut it short.
    frame.PushText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
};

/// An object by reference must be alive.
template <ObjectClass T>
struct Marshal<T> {
  static constexpr Shape shape{Shape::Kind::Object, false, &TypeOf<T>};
  static T& Read(CallFrame& frame, int slot) {
    const ObjectCell* cell = frame.ReadObject(slot, TypeOf<T>());
    // A null cell means that no object was given, and a cell without an object that it has been
    // destroyed. The cell goes along to the error, and the cast below is reached only with a live
    // object.
    if (!cell || !cell->object) AnyRef::ThrowMissing(cell);
    return static_cast<T&>(*cell->object);
  }
  static void Push(CallFrame& frame, const T& object) { frame.PushObject(object.Cell()); }
};

/// A handle may be nil or name a destroyed object. Scripts get nil for a missing one.
template <class T>
struct Marshal<Ref<T>> {
  static constexpr Shape shape{Shape::Kind::Object, true, &TypeOf<T>};
  static Ref<T> Read(CallFrame& frame, int slot) { return Ref<T>::FromCell(frame.ReadObject(slot, TypeOf<T>())); }
  static void Push(CallFrame& frame, const AnyRef& object) { frame.PushObject(object ? object.Cell() : nullptr); }
};

template <class T>
struct Marshal<Owned<T>> : Marshal<Ref<T>> {};

/// A pointer is null for nil and for a destroyed object. One to anything else is a part of the receiver.
template <class T>
struct Marshal<T*> {
  using Class = std::remove_const_t<T>;
  // Same kind and type as the class pointed to, but nil is accepted.
  static constexpr Shape shape{Marshal<Class>::shape.kind, true, Marshal<Class>::shape.type};

  static T* Read(CallFrame& frame, int slot) {
    // Objects go through `Ref`, so a destroyed one gives null where reading by reference would
    // throw. For the rest the address of what `Read` returns is taken, which needs a `Read` that
    // returns a reference: a parameter of type `int*` does not compile.
    if constexpr (ObjectClass<Class>) {
      return Marshal<Ref<Class>>::Read(frame, slot).Get();
    } else {
      return frame.IsNil(slot) ? nullptr : &Marshal<Class>::Read(frame, slot);
    }
  }
  static void Push(CallFrame& frame, T* pointer) {
    if (!pointer) return frame.PushNil();
    // Objects and types have a push of their own. Anything else goes out as a part, with no copy
    // made, so the instance pointed to has to live as long as the receiver of the call does.
    if constexpr (ObjectClass<Class> || std::is_same_v<Class, Type>) {
      Marshal<Class>::Push(frame, *pointer);
    } else {
      PushPart(frame, const_cast<Class&>(*pointer));
    }
  }
};

template <>
struct Marshal<Type> {
  static constexpr Shape shape{Shape::Kind::Type};
  static const Type& Read(CallFrame& frame, int slot);
  static void Push(CallFrame& frame, const Type& type) { frame.PushType(&type); }
};

template <class T>
struct Marshal<std::shared_ptr<T>> {
  static constexpr Shape shape{Shape::Kind::Instance, true, &TypeOf<std::remove_const_t<T>>};
  static std::shared_ptr<T> Read(CallFrame& frame, int slot) {
    return frame.ReadShared(slot, shape.type()).template As<T>();
  }
  static void Push(CallFrame& frame, const std::shared_ptr<T>& pointer) { frame.PushShared(Boxed::Of(pointer)); }
};

template <>
struct Marshal<Value> {
  static constexpr Shape shape{Shape::Kind::Any, true};
  static Value Read(CallFrame& frame, int slot) { return frame.ReadValue(slot); }
  static void Push(CallFrame& frame, const Value& value) { frame.PushValue(value); }
};

template <>
struct Marshal<Values> {
  static constexpr Shape shape{Shape::Kind::Rest, true};
  static Values Read(CallFrame& frame, int firstSlot);
  static void Push(CallFrame& frame, const Values& values);
};

/// A Lua table or function that native code keeps; empty for nil.
template <>
struct Marshal<std::shared_ptr<ScriptRef>> {
  static constexpr Shape shape{Shape::Kind::Any, true};
  static std::shared_ptr<ScriptRef> Read(CallFrame& frame, int slot);
  static void Push(CallFrame& frame, const std::shared_ptr<ScriptRef>& script);
};

/// Nil, or left out at the end.
template <class T>
struct Marshal<std::optional<T>> {
  static constexpr bool isOptional = true;
  // The parts are carried over, so an optional vector of integers is still described as an array
  // of integers, only one that may be nil.
  static constexpr Shape shape{Marshal<T>::shape.kind, true, Marshal<T>::shape.type, Marshal<T>::shape.parts};
  static std::optional<T> Read(CallFrame& frame, int slot) {
    return frame.IsNil(slot) ? std::nullopt : std::optional<T>(Marshal<T>::Read(frame, slot));
  }
  static void Push(CallFrame& frame, const std::optional<T>& value) {
    value ? Marshal<T>::Push(frame, *value) : frame.PushNil();
  }
};

/// A Lua array, copied. `List` is the one that both sides share.
template <class T>
struct Marshal<std::vector<T>> {
  static constexpr Shape shape{Shape::Kind::Array, false, nullptr, shapesOf<T>};
  static std::vector<T> Read(CallFrame& frame, int slot) {
    std::vector<T> items;
    // The frame passes the slot in which it put the element, and the element's own `Marshal` reads
    // from there; that is how arrays of arrays work.
    frame.ReadArray(slot, [&](int element) { items.push_back(Marshal<T>::Read(frame, element)); });
    return items;
  }
  // Needs only `size()` and indexing from `Items`, which lets spans and fixed arrays inherit it.
  template <class Items>
  static void Push(CallFrame& frame, const Items& items) {
    frame.PushArray(items.size(), [&](size_t index) { Marshal<T>::Push(frame, items[index]); });
  }
};

// `Read` gives a vector, and a parameter of type `std::span<const T>` views it. That temporary
// lives until the call expression in `CallNative` ends, so the native function may use the span
// but must not keep it.
template <class T>
struct Marshal<std::span<T>> : Marshal<std::vector<std::remove_const_t<T>>> {};

template <class T, size_t Size>
struct Marshal<std::array<T, Size>> : Marshal<std::vector<T>> {
  static std::array<T, Size> Read(CallFrame& frame, int slot) {
    // Starts with default items, so a short Lua array leaves the rest at their defaults. With
    // `Size` 3, two elements leave `items[2]` as it was made here, and a fourth asks `At` for
    // index 3, which throws.
    std::array<T, Size> items{};
    size_t count = 0;
    frame.ReadArray(slot, [&](int element) { At(items, count++) = Marshal<T>::Read(frame, element); });
    return items;
  }
};

template <MapLike Map>
struct Marshal<Map> {
  using Key = std::remove_cvref_t<decltype(std::declval<Map>().begin()->first)>;
  using Mapped = std::remove_cvref_t<decltype(std::declval<Map>().begin()->second)>;
  static constexpr Shape shape{Shape::Kind::Table, false, nullptr, shapesOf<Key, Mapped>};

  static Map Read(CallFrame& frame, int slot) {
    Map map;
    frame.ReadTable(
        slot, [&](int key, int value) { map[Marshal<Key>::Read(frame, key)] = Marshal<Mapped>::Read(frame, value); });
    return map;
  }
  static void Push(CallFrame& frame, const Map& map) {
    // The callback gets no index, so the position is kept out here and moves on by one with each
    // call. Every call must push the key first and then its value.
    auto entry = map.begin();
    frame.PushTable(map.size(), [&] {
      Marshal<Key>::Push(frame, entry->first);
      Marshal<Mapped>::Push(frame, entry->second);
      ++entry;
    });
  }
};

/// A Lua set: a table whose keys are the members, each mapped to true. Reading it keeps the keys mapped to true.
template <class T, class Compare, class Allocator>
struct Marshal<std::set<T, Compare, Allocator>> {
  using Set = std::set<T, Compare, Allocator>;
  static constexpr Shape shape{Shape::Kind::Table, false, nullptr, shapesOf<T, bool>};

  static Set Read(CallFrame& frame, int slot) {
    Set members;
    frame.ReadTable(slot, [&](int key, int value) {
      if (Marshal<bool>::Read(frame, value)) members.insert(Marshal<T>::Read(frame, key));
    });
    return members;
  }
  static void Push(CallFrame& frame, const Set& members) {
    auto member = members.begin();
    frame.PushTable(members.size(), [&] {
      Marshal<T>::Push(frame, *member);
      Marshal<bool>::Push(frame, true);
      ++member;
    });
  }
};

/// Calls a script's function. Gives the default result when the reference is missing.
template <class Result = void, class... Args>
Result CallScript(const ScriptRef& function, const Args&... args) {
  // The fold over the comma pushes from left to right, so the slots follow the order of the
  // arguments. `Args` is deduced without const or reference, which is why `Marshal<Args>` is
  // enough here.
  const auto write = [&]([[maybe_unused]] CallFrame& frame) { (Marshal<Args>::Push(frame, args), ...); };
  // One text and no result is the same call as in the next branch, but made through a function
  // that is compiled once. It applies to exactly `std::string_view` or `std::string`; a literal
  // takes the general way.
  if constexpr (std::is_void_v<Result> && (std::is_same_v<std::tuple<Args...>, std::tuple<std::string_view>> ||
                                           std::is_same_v<std::tuple<Args...>, std::tuple<std::string>>)) {
    function.CallWithText(args...);
  } else if constexpr (std::is_void_v<Result>) {
    function.Call(write, 0, [](CallFrame&, int) {});
  } else {
    // `Result` must be default-constructible. A function that returns nil leaves this value
    // untouched, so a script may leave out its return.
    Result result{};
    function.Call(write, 1, [&](CallFrame& frame, int slot) {
      if (!frame.IsNil(slot)) result = Marshal<Result>::Read(frame, slot);
    });
    return result;
  }
}

/// Pushes what a native function returned: each element of a tuple or a pair, and a mutable instance as a part.
template <class Result>
struct Results {
  static constexpr std::span<const Shape* const> shapes = shapesOf<Result>;
  static int Push(CallFrame& frame, const std::remove_reference_t<Result>& result) {
    using Class = std::remove_cvref_t<Result>;
    // For a described class `T`, a returned `T&` goes out as a part, so the script changes the
    // original. A `const T&` is copied, unless `T` has no copy constructor, when a part is the
    // only way. A `T` by value is never a part, because it is gone once this call ends.
    if constexpr (requires { Marshal<Class>::isInstance; } && std::is_reference_v<Result> &&
                  (std::is_same_v<Result, Class&> || !std::is_copy_constructible_v<Class>)) {
      PushPart(frame, const_cast<Class&>(result));
    } else {
      Marshal<Class>::Push(frame, result);
    }
    // The count returned must match what was pushed. `Values` pushes one entry per element, so an
    // empty one counts 0; other types push a single value.
    if constexpr (std::is_same_v<Class, Values>) return static_cast<int>(result.size());
    return 1;
  }
};

template <>
struct Results<void> {
  // There is no `Push` here, since `CallNative` returns 0 for `void` before it would need one.
  static constexpr std::span<const Shape* const> shapes = {};
};

template <class... Types>
struct Results<std::tuple<Types...>> {
  static constexpr std::span<const Shape* const> shapes = shapesOf<Types...>;
  // Takes any tuple-like argument, so that a `std::pair` can use it through the specialisation
  // below.
  template <class Tuple>
  static int Push(CallFrame& frame, const Tuple& results) {
    // Elements go straight to their `Marshal`, so an instance returned inside a tuple by reference
    // is copied and not handed out as a part. A tuple of an integer and a text returns 2.
    std::apply([&](const auto&... each) { (MarshalOf<Types>::Push(frame, each), ...); }, results);
    return sizeof...(Types);
  }
};

template <class First, class Second>
struct Results<std::pair<First, Second>> : Results<std::tuple<First, Second>> {};

/// Reads the arguments from the frame, calls the function and pushes its results.
template <class Result, class... Params, class Function, int... Slot>
int CallNative(const Function& function, [[maybe_unused]] CallFrame& frame, std::integer_sequence<int, Slot...>) {
  // `Params` and `Slot` expand together, pairing the first parameter with the first slot, and so
  // on. C++ leaves the order of the reads open, so no `Read` may depend on another having run.
  if constexpr (std::is_void_v<Result>) {
    function(MarshalOf<Params>::Read(frame, Slot)...);
    return 0;
  } else {
    // Pushing happens within the same expression as the call, so a result that refers to one of
    // the converted arguments is still valid here.
    return Results<Result>::Push(frame, function(MarshalOf<Params>::Read(frame, Slot)...));
  }
}

/// What a function gives, for the shape of a callback.
template <class Result>
inline constexpr const Shape* resultShapeOf = &MarshalOf<Result>::shape;
// `void` needs a case of its own, as the general `Marshal` refuses whatever is not a class.
template <>
inline constexpr const Shape* resultShapeOf<void> = nullptr;

template <class Result, class... Args>
struct Marshal<Callback<Result(Args...)>> {
  using Function = Callback<Result(Args...)>;
  static constexpr Shape shape{Shape::Kind::Function, true, nullptr, shapesOf<Args...>, resultShapeOf<Result>};

  static Function Read(CallFrame& frame, int slot) { return FromScript(frame.ReadFunction(slot)); }
  static void Push(CallFrame& frame, const Function& function) {
    if (!function) return frame.PushNil();
    // A callback that came from a script goes back as the script's own function, so a round trip
    // adds no wrapper and keeps its identity.
    if (const ScriptRef* script = function.GetTarget()->Script()) return frame.PushScript(*script);
    frame.PushFunction(std::shared_ptr<NativeFunction>(new Exported(function)));
  }

  static Function FromScript(std::shared_ptr<ScriptRef> script) {
    using Target = typename Function::Target;
    // No script gives an empty callback. Otherwise the callback owns the `Imported`, which in turn
    // keeps the script reference.
    return script ? Function(std::shared_ptr<Target>(static_cast<Target*>(new Imported(std::move(script))))) : nullptr;
  }

 private:
  // Lets native code call a script function like any other callback.
  class Imported final : public Function::Target {
   public:
    explicit Imported(std::shared_ptr<ScriptRef> script) : script(std::move(script)) {}
    Result Call(Args... args) override { return CallScript<Result>(*script, args...); }
    bool IsAlive() const override { return script->IsAlive(); }
    // Every `Read` makes a new `Imported`, so comparing addresses would tell two reads of one
    // function apart. The script references are compared instead, and a target without one is
    // never the same.
    bool IsSameAs(const CallbackTarget& other) const override {
      return other.Script() && script->IsSameAs(*other.Script());
    }
    const ScriptRef* Script() const override { return script.get(); }

   private:
    std::shared_ptr<ScriptRef> script;
  };

  // Lets scripts call a native callback. It holds its own copy of the callback, and its arguments
  // start at slot 0.
  class Exported final : public NativeFunction {
   public:
    explicit Exported(Function function) : function(std::move(function)) {}
    int Call(CallFrame& frame) override {
      return CallNative<Result, Args...>(function, frame, std::make_integer_sequence<int, sizeof...(Args)>());
    }

   private:
    Function function;
  };
};

}  // namespace Vell
