#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"

namespace Halcyra {

class JavaObject;
class JavaProxy;

/// A text that may be null, as Java's are.
using JavaText = std::optional<std::string>;

/// A Java `byte[]`. Java hands arrays over by reference, so a method that fills an array it is given fills the
/// caller's; an empty pointer is null.
using JavaBytes = std::shared_ptr<std::vector<uint8_t>>;
/// A Java `String[]`, shared in the same way; an empty pointer is null.
using JavaStrings = std::shared_ptr<std::vector<std::string>>;
/// A Java `int[]` and an `Object[]`, whose elements may be null, shared in the same way.
using JavaInts = std::shared_ptr<std::vector<int32_t>>;
using JavaObjects = std::shared_ptr<std::vector<std::shared_ptr<JavaObject>>>;

/// A value that crosses the bridge: none (a void result), a primitive, a nullable text, an object, a proxy, or an
/// array of bytes, texts, integers or objects. An empty pointer is Java's null.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, JavaText, std::shared_ptr<JavaObject>,
                 std::shared_ptr<JavaProxy>, JavaBytes, JavaStrings, JavaInts, JavaObjects>;

/// An exception raised on the Java side. It reaches the caller of the bridge, and a script as a Lua error.
class JavaError : public Vell::Error {
 public:
  using Error::Error;
};

/// The arguments of one call, read by their exact type.
class JavaArgs {
 public:
  JavaArgs(std::string_view method, std::span<const JavaValue> values) : method(method), values(values) {}

  size_t Count() const { return values.size(); }
  std::span<const JavaValue> Values() const { return values; }
  /// Throws a `JavaError` when the argument is missing or of another type.
  template <class T>
  const T& Get(size_t index) const {
    const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    if (!value) Mismatch(index);
    return *value;
  }
  /// A text argument, with null as empty.
  std::string Text(size_t index) const { return Get<JavaText>(index).value_or(""); }

 private:
  [[noreturn]] void Mismatch(size_t index) const;

  std::string_view method;
  std::span<const JavaValue> values;
};

/// What one Java method does on the desktop.
using JavaMethod = std::function<JavaValue(const JavaArgs& args)>;

/// Turns a C++ argument into the Java value that a Java method of that parameter type receives.
inline JavaValue ToJava(bool value) { return value; }
inline JavaValue ToJava(int32_t value) { return value; }
inline JavaValue ToJava(int64_t value) { return value; }
inline JavaValue ToJava(float value) { return value; }
inline JavaValue ToJava(double value) { return value; }
inline JavaValue ToJava(std::string value) { return JavaText(std::move(value)); }
inline JavaValue ToJava(const char* value) { return value ? JavaText(value) : JavaText(); }
inline JavaValue ToJava(JavaText value) { return value; }
inline JavaValue ToJava(std::shared_ptr<JavaObject> value) { return value; }
inline JavaValue ToJava(std::shared_ptr<JavaProxy> value) { return value; }
inline JavaValue ToJava(JavaBytes value) { return value; }
inline JavaValue ToJava(JavaStrings value) { return value; }
inline JavaValue ToJava(JavaInts value) { return value; }
inline JavaValue ToJava(JavaObjects value) { return value; }

/// Reads a call's result as the caller expects it; another type is a `JavaError`. A null text read as
/// `std::string` is empty.
template <class T>
T FromJava(JavaValue value, std::string_view method);

/// An object of the Java side: its methods and fields by name, used on the main thread.
class JavaObject {
 public:
  explicit JavaObject(std::string className) : className(std::move(className)) {}
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  virtual ~JavaObject() = default;

  const std::string& ClassName() const { return className; }

  /// Adds a method, or replaces the one of that name.
  JavaObject& Define(const std::string& name, JavaMethod method);

  /// Calls a method; an unknown one is a `JavaError` "NoSuchMethodError", and what the method throws passes on.
  JavaValue Invoke(std::string_view method, std::span<const JavaValue> args);

  template <class Result = void, class... Args>
  Result Call(std::string_view method, Args&&... args) {
    const std::array<JavaValue, sizeof...(Args)> values{ToJava(std::forward<Args>(args))...};
    return FromJava<Result>(Invoke(method, values), method);
  }

  /// Adds a field, or sets the one of that name.
  JavaObject& SetField(const std::string& name, JavaValue value);
  /// A field's value; an unknown field is a `JavaError` "NoSuchFieldError", and one of another type a `JavaError`.
  template <class Result>
  Result Get(std::string_view field) const {
    return FromJava<Result>(FieldValue(field), field);
  }

 private:
  const JavaValue& FieldValue(std::string_view field) const;

  std::string className;
  Vell::OrderedMap<std::string, JavaMethod> methods;
  Vell::OrderedMap<std::string, JavaValue> fields;
};

/// A Java class: its static methods, and the registry of the classes that the desktop host provides.
/// The registry belongs to the engine and ends with it.
class JavaClass final : public JavaObject {
 public:
  using JavaObject::JavaObject;

  /// Makes the class of that name, replacing any earlier one.
  static std::shared_ptr<JavaClass> Register(const std::string& name);
  static bool IsRegistered(std::string_view name);
  static void Unregister(std::string_view name);
  /// The class of that name; a `JavaError` "ClassNotFoundException" when none is registered.
  static std::shared_ptr<JavaClass> Find(std::string_view name);

  template <class Result = void, class... Args>
  Result CallStatic(std::string_view method, Args&&... args) {
    return Call<Result>(method, std::forward<Args>(args)...);
  }
  /// A static field's value, as `Get` reads it.
  template <class Result>
  Result GetStatic(std::string_view field) const {
    return Get<Result>(field);
  }
};

/// A native object that implements a Java interface. The Java side may call it from any thread, so its handler must
/// be safe there; the bridges' handlers only post a task.
class JavaProxy {
 public:
  using Handler = std::function<JavaValue(std::string_view method, const JavaArgs& args)>;

  JavaProxy(std::string interfaceName, Handler handler)
      : interfaceName(std::move(interfaceName)), handler(std::move(handler)) {}

  const std::string& InterfaceName() const { return interfaceName; }

  JavaValue Invoke(std::string_view method, std::span<const JavaValue> args) const {
    return handler(method, JavaArgs(method, args));
  }

  template <class... Args>
  void Call(std::string_view method, Args&&... args) const {
    const std::array<JavaValue, sizeof...(Args)> values{ToJava(std::forward<Args>(args))...};
    Invoke(method, values);
  }

 private:
  const std::string interfaceName;
  const Handler handler;
};

}  // namespace Halcyra
