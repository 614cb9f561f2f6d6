/*
 * Wraps a script reference as a table view. The constructor keeps it only when it is a Qelua
 * reference to a table, so a null test is enough for the readers.
 */
#include "lua/LuaTable.h"

#include "lua/binding/Reference.h"

namespace Qelua {

using namespace Vell;

LuaTable::LuaTable(const Value& value) {
  const auto* script = value.Get<Value::Script>();
  const auto* held = script ? dynamic_cast<const Qelua::Reference*>(script->get()) : nullptr;
  if (held && held->IsTable()) reference = *script;
}

int LuaTable::Length() const {
  // Items at 1, 2 and 4 give 2.
  int length = 0;
  while (!Get(length + 1).IsNil()) ++length;
  return length;
}

void LuaTable::ForEach(FunctionRef<void(const Value&, const Value&)> visit) const {
  if (reference) reference->ForEach(visit);
}

}  // namespace Qelua

Qelua::LuaTable Vell::Marshal<Qelua::LuaTable>::Read(CallFrame& frame, int slot) {
  if (!frame.IsNil(slot) && !frame.IsTable(slot)) throw Error("bad argument (table expected)");
  return Qelua::LuaTable(frame.ReadValue(slot));
}
