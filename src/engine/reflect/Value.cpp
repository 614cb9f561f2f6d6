/*
 * Builds, reads and compares the variant that carries a value to or from a script. Constructors
 * given an unset object, empty box or null script leave the storage at nil, so IsNil covers them
 * all. Numbers are held as int64_t or double, and the readers bridge the two.
 */
#include "engine/reflect/Value.h"

#include <cmath>

#include "engine/base/Error.h"
#include "engine/object/Object.h"

namespace Vell {

Value::Value() = default;
Value::Value(bool value) : storage(value) {}
Value::Value(int64_t value) : storage(value) {}
Value::Value(double value) : storage(value) {}
Value::Value(std::string value) : storage(std::move(value)) {}
Value::Value(std::string_view value) : storage(std::string(value)) {}
Value::Value(const char* value) : storage(std::string(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(const AnyRef& object) {
  if (object.IsSet()) storage = Ref<Object>::FromCell(object.Cell());
}

Value::Value(Boxed boxed) {
  if (boxed.instance) storage = std::move(boxed);
}

Value::Value(Script script) {
  if (script) storage = std::move(script);
}

double Value::AsNumber() const {
  if (const auto* integer = Get<int64_t>()) return static_cast<double>(*integer);
  if (const auto* number = Get<double>()) return *number;
  throw Error("The value \"{}\" is no number", ToString());
}

int64_t Value::AsInteger() const {
  if (const auto* integer = Get<int64_t>()) return *integer;
  const double number = AsNumber();
  // Written as a negated test so that NaN, which fails every such comparison, is refused too. What
  // passes loses its fraction: 2.9 gives 2 and -2.9 gives -2.
  if (!(std::abs(number) < 0x1p63)) throw Error("{} does not fit an integer", number);
  return static_cast<int64_t>(number);
}

std::string Value::ToString() const {
  if (const auto* flag = Get<bool>()) return *flag ? "True" : "False";
  if (const auto* integer = Get<int64_t>()) return fmt::format("{}", *integer);
  if (const auto* number = Get<double>()) return fmt::format("{}", *number);
  if (const auto* text = Get<std::string>()) return *text;
  if (const auto* object = Get<Ref<Object>>()) return *object ? (*object)->ToString() : "null";
  if (const auto* boxed = Get<Boxed>()) return boxed->type->FullName();
  return IsNil() ? "" : "Lua value";
}

bool Value::operator==(const Value& other) const {
  // Integer 1 equals double 1.0 here, though the variant alone would tell them apart. Two integers
  // skip this line and compare exactly.
  if (IsNumber() && other.IsNumber() && storage.index() != other.storage.index()) return AsNumber() == other.AsNumber();
  // Separate ScriptRef objects may name one Lua table, so comparing the pointers would not do.
  if (Get<Script>() && other.Get<Script>()) return (*Get<Script>())->IsSameAs(**other.Get<Script>());
  return storage == other.storage;
}

}  // namespace Vell
