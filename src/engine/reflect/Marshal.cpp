/*
 * Holds the out-of-line bodies for the range error and for passing types, trailing arguments and
 * script references through a call frame.
 */
#include "engine/reflect/Marshal.h"

namespace Vell {

void ThrowDoesNotFit(int64_t value) { throw Error("The number {} is out of range", value); }

const Type& Marshal<Type>::Read(CallFrame& frame, int slot) {
  const Type* type = frame.ReadType(slot);
  if (!type) throw Error("Expected a type, got nil");
  return *type;
}

// Takes every slot from `firstSlot` up to the frame's count, so nothing can follow it in a
// parameter list: with `firstSlot` 3 and a count of 5 it reads slots 3 and 4.
Values Marshal<Values>::Read(CallFrame& frame, int firstSlot) {
  Values values;
  for (int slot = firstSlot, count = frame.Count(); slot < count; ++slot) values.push_back(frame.ReadValue(slot));
  return values;
}

void Marshal<Values>::Push(CallFrame& frame, const Values& values) {
  for (const Value& value : values) frame.PushValue(value);
}

void ScriptRef::CallWithText(std::string_view text) const {
  Call([&](CallFrame& frame) { frame.PushText(text); }, 0, [](CallFrame&, int) {});
}

std::shared_ptr<ScriptRef> Marshal<std::shared_ptr<ScriptRef>>::Read(CallFrame& frame, int slot) {
  const Value value = frame.ReadValue(slot);
  if (value.IsNil()) return nullptr;
  // The result shares the reference that the value already holds; a number or a text ends in the
  // throw.
  if (const auto* script = value.Get<Value::Script>()) return *script;
  throw Error("Expected a table or a function, got \"{}\"", value.ToString());
}

void Marshal<std::shared_ptr<ScriptRef>>::Push(CallFrame& frame, const std::shared_ptr<ScriptRef>& script) {
  script ? frame.PushScript(*script) : frame.PushNil();
}

}  // namespace Vell
