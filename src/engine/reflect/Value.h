#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/reflect/Type.h"

namespace Vell {

class CallFrame;
class Value;

/// Keeps a Lua table, function or coroutine alive. It counts as missing once its state has gone.
class ScriptRef {
 public:
  virtual ~ScriptRef() = default;

  virtual bool IsAlive() const = 0;
  /// Whether both name the same Lua value.
  virtual bool IsSameAs(const ScriptRef& other) const = 0;

  /// Calls the function with what `writeArguments` pushes. `readResults` is given the slot of the first of
  /// `resultCount` results, unless that is 0. Throws the script's error. Does nothing when the reference is missing.
  virtual void Call(FunctionRef<void(CallFrame&)> writeArguments, int resultCount,
                    FunctionRef<void(CallFrame&, int)> readResults) const = 0;

  /// A field of the table; nil when the reference is missing.
  virtual Value Get(const Value& key) const = 0;
  /// Visits every key and value of the table.
  virtual void ForEach(FunctionRef<void(const Value&, const Value&)> visit) const = 0;
};

/// An instance of a class that is no `Object`, with its own class.
struct Boxed {
  std::shared_ptr<void> instance;  ///< Points at the whole instance.
  const Type* type = nullptr;
  bool isValue = false;  ///< Scripts get a copy, not this very instance.

  bool operator==(const Boxed&) const = default;

  template <class T>
  static Boxed Of(const std::shared_ptr<T>& pointer) {
    if (!pointer) return {};
    auto* plain = const_cast<std::remove_const_t<T>*>(pointer.get());
    if constexpr (std::is_polymorphic_v<T>) {
      return {std::shared_ptr<void>(pointer, dynamic_cast<void*>(plain)), &Type::Of(typeid(*plain))};
    } else {
      return {std::shared_ptr<void>(pointer, plain), &TypeOf<std::remove_const_t<T>>()};
    }
  }

  /// Empty when the instance is no `T`.
  template <class T>
  std::shared_ptr<T> As() const {
    void* part = type ? type->Upcast(instance.get(), TypeOf<std::remove_const_t<T>>()) : nullptr;
    return part ? std::shared_ptr<T>(instance, static_cast<T*>(part)) : nullptr;
  }
};

/// Any value that can pass to or from a script, for the places that take values of no fixed type.
class Value {
 public:
  using Script = std::shared_ptr<ScriptRef>;
  using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Ref<Object>, Boxed, Script>;

  Value();
  Value(std::nullptr_t) : Value() {}
  Value(bool value);
  Value(int64_t value);
  Value(double value);
  Value(std::string value);
  Value(std::string_view value);
  Value(const char* value);
  Value(const AnyRef& object);
  Value(Boxed boxed);
  Value(Script script);
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> Value(T value) : Value(static_cast<int64_t>(value)) {}
  template <class T>
  Value(const std::shared_ptr<T>& pointer) : Value(Boxed::Of(pointer)) {}
  template <class T>
  Value(T* object) = delete;  ///< Pass a `Ref`.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  /// Holds a copy of a vector, a colour or any other plain class.
  template <class T>
  static Value Copy(const T& value) {
    return Boxed{std::make_shared<T>(value), &TypeOf<T>(), std::is_trivially_copyable_v<T>};
  }

  bool IsNil() const { return storage.index() == 0; }
  bool IsNumber() const { return Get<int64_t>() || Get<double>(); }

  /// The alternative of `Storage`, or null when it holds another. A script's plain number is a `double`.
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&storage);
  }

  /// Either kind of number; throws for anything else.
  double AsNumber() const;
  int64_t AsInteger() const;
  /// The text that a log line would show; empty for nil.
  std::string ToString() const;

  bool operator==(const Value& other) const;

 private:
  Storage storage;
};

/// As a last parameter, takes all the remaining arguments; as a result or a callback's argument, gives them all.
struct Values : std::vector<Value> {
  using std::vector<Value>::vector;
};

}  // namespace Vell
