#pragma once

#include <exception>
#include <lua.hpp>
#include <string>

#include "engine/reflect/CallFrame.h"

namespace Qelua {

class Runtime;
struct Handle;

/// The part of a Lua stack above `base`, as the class descriptions read and write it.
class LuaFrame final : public Vell::CallFrame {
 public:
  /// What the slots hold, which decides how errors name them and who owns a part.
  enum class Role : uint8_t { Arguments, ReceiverAndArguments, Results };

  LuaFrame(Runtime& runtime, lua_State* L, int base = 0, Role role = Role::Arguments)
      : runtime(runtime), L(L), base(base), role(role) {}

  int Count() const override { return lua_gettop(L) - base; }
  bool IsNil(int slot) const override { return lua_isnoneornil(L, Index(slot)); }
  bool IsTable(int slot) const override { return lua_istable(L, Index(slot)); }

  bool ReadBool(int slot) override;
  double ReadNumber(int slot) override;
  int64_t ReadInteger(int slot) override;
  std::string_view ReadText(int slot) override;
  Vell::ObjectCell* ReadObject(int slot, const Vell::Type& type) override;
  void* ReadInstance(int slot, const Vell::Type& type) override;
  Vell::Boxed ReadShared(int slot, const Vell::Type& type) override;
  const Vell::Type* ReadType(int slot) override;
  std::shared_ptr<Vell::ScriptRef> ReadFunction(int slot) override;
  Vell::Value ReadValue(int slot) override;
  void ReadArray(int slot, Vell::FunctionRef<void(int element)> visit) override;
  void ReadTable(int slot, Vell::FunctionRef<void(int key, int value)> visit) override;

  void PushNil() override { lua_pushnil(L); }
  void PushBool(bool value) override { lua_pushboolean(L, value); }
  void PushNumber(double value) override { lua_pushnumber(L, value); }
  void PushInteger(int64_t value) override;
  void PushText(std::string_view text) override { lua_pushlstring(L, text.empty() ? "" : text.data(), text.size()); }
  void PushObject(Vell::ObjectCell* cell) override;
  void PushCopy(const Vell::Type& type, const void* instance, size_t size) override;
  void PushShared(const Vell::Boxed& boxed) override;
  void PushPart(const Vell::Type& type, void* instance) override;
  void PushType(const Vell::Type* type) override;
  void PushScript(const Vell::ScriptRef& script) override;
  void PushFunction(std::shared_ptr<Vell::NativeFunction> function) override;
  void PushValue(const Vell::Value& value) override;
  void PushArray(size_t size, Vell::FunctionRef<void(size_t index)> pushElement) override;
  void PushTable(size_t size, Vell::FunctionRef<void()> pushEntry) override;

 private:
  int Index(int slot) const { return base + slot + 1; }
  [[noreturn]] void ThrowExpected(int slot, std::string_view expected) const;
  Vell::Boxed Share(int slot, const Handle& handle) const;

  Runtime& runtime;
  lua_State* L;
  int base;
  int walkedSlot = -1;  ///< The slot whose elements are being read, if any.
  Role role;
};

/// The class of a native instance, else the Lua type, for error texts.
std::string DescribeValue(lua_State* L, int index);

/// Pushes the text of a Lua error: the script's place, what it called, and what went wrong.
void PushErrorText(lua_State* L, std::string_view called, const std::exception& exception);

/// Runs the body of a Lua C function, and raises what it throws as a Lua error.
template <class Body>
int RaisingErrors(lua_State* L, std::string_view called, const Body& body) {
  try {
    return body();
  } catch (const std::exception& exception) {
    PushErrorText(L, called, exception);
  }
  return lua_error(L);
}

}  // namespace Qelua
