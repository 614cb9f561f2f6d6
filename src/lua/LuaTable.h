#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/reflect/Marshal.h"

namespace Qelua {

/// A Lua table that native code reads, without its metamethods. It is missing, and reads as empty, when it was made
/// from no table and once its state has gone.
class LuaTable {
 public:
  LuaTable() = default;
  explicit LuaTable(const Vell::Value& value);

  explicit operator bool() const { return reference && reference->IsAlive(); }

  Vell::Value Get(const Vell::Value& key) const { return reference ? reference->Get(key) : Vell::Value(); }
  LuaTable GetTable(const Vell::Value& key) const { return LuaTable(Get(key)); }
  /// The field as text; empty for nil.
  std::string GetText(const Vell::Value& key) const { return Get(key).ToString(); }
  /// The items from 1 up to the first nil.
  int Length() const;
  /// Visits every key and value in traversal order.
  void ForEach(Vell::FunctionRef<void(const Vell::Value&, const Vell::Value&)> visit) const;

  const std::shared_ptr<Vell::ScriptRef>& Reference() const { return reference; }

 private:
  std::shared_ptr<Vell::ScriptRef> reference;
};

}  // namespace Qelua

template <>
struct Vell::Marshal<Qelua::LuaTable> {
  static constexpr Shape shape{Shape::Kind::Table, true, nullptr, shapesOf<Value, Value>};
  static Qelua::LuaTable Read(CallFrame& frame, int slot);
  static void Push(CallFrame& frame, const Qelua::LuaTable& table) {
    table ? frame.PushScript(*table.Reference()) : frame.PushNil();
  }
};
