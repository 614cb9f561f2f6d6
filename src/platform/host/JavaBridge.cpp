/*
 * Lets C++ call Java-like objects by method name. A typed call packs its arguments into
 * `JavaValue`s, `Invoke` finds the method and runs it on a view of them, and `FromJava` unpacks
 * the result as the type the caller asked for. Types must match exactly, with no widening of
 * numbers. Failures are thrown as `JavaError`s whose text begins with the Java exception's name.
 */
#include "platform/host/JavaBridge.h"

#include "engine/base/Singleton.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Registry : Singleton<Registry> {
  // Ownership is shared, so a class that is replaced or unregistered lives on for callers that
  // still hold it.
  OrderedMap<std::string, std::shared_ptr<JavaClass>> classes;
};

// The names stand in the order of the variant's alternatives: an `int32_t` has index 2 and so
// reads "int". The assertion notices a differing count but not a changed order, so edit both lists
// together.
const char* TypeName(const JavaValue& value) {
  static constexpr std::array names{"void",   "boolean",         "int",    "long",     "float", "double",  "String",
                                    "Object", "interface proxy", "byte[]", "String[]", "int[]", "Object[]"};
  static_assert(names.size() == std::variant_size_v<JavaValue>);
  return names.at(value.index());
}

}  // namespace

void JavaArgs::Mismatch(size_t index) const {
  // `Get` comes here for both of its failures, and the index tells them apart. The message counts
  // from one, so index 0 is reported as argument 1.
  if (index >= values.size()) {
    throw JavaError("java.lang.IllegalArgumentException: {} was given {} arguments, too few", method, values.size());
  }
  throw JavaError("java.lang.IllegalArgumentException: argument {} of {} is a {}", index + 1, method,
                  TypeName(values[index]));
}

template <class T>
T FromJava(JavaValue value, std::string_view method) {
  if constexpr (std::is_void_v<T>) {
    return;
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Null becomes empty here; a caller that must tell the two apart asks for `JavaText` instead.
    if (const JavaText* text = std::get_if<JavaText>(&value)) return text->value_or("");
    throw JavaError("java.lang.ClassCastException: {} answered a {}, not a String", method, TypeName(value));
  } else {
    // An `int32_t` result read as `int64_t` throws, although the number would fit. Moving out is
    // fine because `value` is this call's own copy.
    if (T* result = std::get_if<T>(&value)) return std::move(*result);
    throw JavaError("java.lang.ClassCastException: {} answered a {}, not a {}", method, TypeName(value),
                    TypeName(JavaValue(std::in_place_type<T>)));
  }
}

// The template's body is in this file only, so a result type links elsewhere only if it is listed
// here. A new alternative of `JavaValue` needs its own line.
template void FromJava<void>(JavaValue, std::string_view);
template bool FromJava<bool>(JavaValue, std::string_view);
template int32_t FromJava<int32_t>(JavaValue, std::string_view);
template int64_t FromJava<int64_t>(JavaValue, std::string_view);
template float FromJava<float>(JavaValue, std::string_view);
template double FromJava<double>(JavaValue, std::string_view);
template std::string FromJava<std::string>(JavaValue, std::string_view);
template JavaText FromJava<JavaText>(JavaValue, std::string_view);
template std::shared_ptr<JavaObject> FromJava<std::shared_ptr<JavaObject>>(JavaValue, std::string_view);
template std::shared_ptr<JavaProxy> FromJava<std::shared_ptr<JavaProxy>>(JavaValue, std::string_view);
template JavaBytes FromJava<JavaBytes>(JavaValue, std::string_view);
template JavaStrings FromJava<JavaStrings>(JavaValue, std::string_view);
template JavaInts FromJava<JavaInts>(JavaValue, std::string_view);
template JavaObjects FromJava<JavaObjects>(JavaValue, std::string_view);

JavaObject& JavaObject::Define(const std::string& name, JavaMethod method) {
  methods.insert_or_assign(name, std::move(method));
  return *this;
}

JavaObject& JavaObject::SetField(const std::string& name, JavaValue value) {
  fields.insert_or_assign(name, std::move(value));
  return *this;
}

// The reference points into the object's own map. `Get` copies the value when it hands it to
// `FromJava`, so reading a field does not empty it.
const JavaValue& JavaObject::FieldValue(std::string_view field) const {
  const auto found = fields.find(std::string(field));
  if (found == fields.end()) throw JavaError("java.lang.NoSuchFieldError: {}.{}", className, field);
  return found->second;
}

JavaValue JavaObject::Invoke(std::string_view method, std::span<const JavaValue> args) {
  const auto found = methods.find(std::string(method));
  if (found == methods.end()) throw JavaError("java.lang.NoSuchMethodError: {}.{}", className, method);
  const JavaMethod call = found->second;  // The method may replace itself.
  // `JavaArgs` only views the name and the arguments, so a method that needs them after it returns
  // must copy them.
  return call(JavaArgs(method, args));
}

// The new class starts with no methods; the caller defines them on the returned object. Holders of
// an earlier class of that name keep the old one.
std::shared_ptr<JavaClass> JavaClass::Register(const std::string& name) {
  auto made = std::make_shared<JavaClass>(name);
  Registry::Instance().classes.insert_or_assign(name, made);
  return made;
}

bool JavaClass::IsRegistered(std::string_view name) { return Registry::Instance().classes.contains(std::string(name)); }

void JavaClass::Unregister(std::string_view name) { Registry::Instance().classes.erase(std::string(name)); }

std::shared_ptr<JavaClass> JavaClass::Find(std::string_view name) {
  const auto& classes = Registry::Instance().classes;
  const auto found = classes.find(std::string(name));
  if (found == classes.end()) throw JavaError("java.lang.ClassNotFoundException: {}", name);
  return found->second;
}

}  // namespace Halcyra
