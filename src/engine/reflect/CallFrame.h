#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/reflect/Value.h"

namespace Vell {

/// A native function that a script is handed as a plain Lua function.
class NativeFunction {
 public:
  virtual ~NativeFunction() = default;
  /// Returns how many results it pushed.
  virtual int Call(CallFrame& frame) = 0;
};

/// The arguments and results of one call between a script and native code; the binding layer implements it.
/// Slots count from 0, where a method's receiver is. A slot past the end reads as nil. A read of the wrong kind throws.
class CallFrame {
 public:
  /// How many slots are filled.
  virtual int Count() const = 0;
  virtual bool IsNil(int slot) const = 0;
  /// Whether the slot holds a plain table.
  virtual bool IsTable(int slot) const = 0;

  virtual bool ReadBool(int slot) = 0;
  virtual double ReadNumber(int slot) = 0;
  /// A number, truncated, or a 64-bit integer.
  virtual int64_t ReadInteger(int slot) = 0;
  /// Valid while the slot is.
  virtual std::string_view ReadText(int slot) = 0;
  /// The cell of an object of that class, alive or destroyed; null for nil.
  virtual ObjectCell* ReadObject(int slot, const Type& type) = 0;
  /// The `type` part of an instance that is no object, however it is held. Never null; valid while the slot is.
  virtual void* ReadInstance(int slot, const Type& type) = 0;
  /// A shared instance of that class; empty for nil.
  virtual Boxed ReadShared(int slot, const Type& type) = 0;
  /// A class table, a type token or a type's name; null for nil.
  virtual const Type* ReadType(int slot) = 0;
  /// A function; empty for nil.
  virtual std::shared_ptr<ScriptRef> ReadFunction(int slot) = 0;
  virtual Value ReadValue(int slot) = 0;

  /// Calls `visit` with a temporary slot for each element of an array, in order.
  virtual void ReadArray(int slot, FunctionRef<void(int element)> visit) = 0;
  /// Calls `visit` with temporary slots for each key and value of a table.
  virtual void ReadTable(int slot, FunctionRef<void(int key, int value)> visit) = 0;

  virtual void PushNil() = 0;
  virtual void PushBool(bool value) = 0;
  virtual void PushNumber(double value) = 0;
  /// A plain number where that is exact, else a 64-bit integer.
  virtual void PushInteger(int64_t value) = 0;
  virtual void PushText(std::string_view text) = 0;
  /// Nil for a null cell.
  virtual void PushObject(ObjectCell* cell) = 0;
  /// A copy of a trivially copyable instance.
  virtual void PushCopy(const Type& type, const void* instance, size_t size) = 0;
  /// Nil when empty.
  virtual void PushShared(const Boxed& boxed) = 0;
  /// Something that the call's receiver owns, usable for as long as the receiver is.
  /// Without a receiver it is a singleton or a part of one, and lasts as long as the engine.
  virtual void PushPart(const Type& type, void* instance) = 0;
  /// Nil for null.
  virtual void PushType(const Type* type) = 0;
  /// Nil when the reference is missing.
  virtual void PushScript(const ScriptRef& script) = 0;
  virtual void PushFunction(std::shared_ptr<NativeFunction> function) = 0;
  virtual void PushValue(const Value& value) = 0;

  /// Pushes an array; `pushElement` pushes one value for each index from 0.
  virtual void PushArray(size_t size, FunctionRef<void(size_t index)> pushElement) = 0;
  /// Pushes a table; `pushEntry` is called `size` times and pushes a key, then its value.
  virtual void PushTable(size_t size, FunctionRef<void()> pushEntry) = 0;

 protected:
  ~CallFrame() = default;
};

}  // namespace Vell
