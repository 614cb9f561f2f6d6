#pragma once

#include <memory>

#include "engine/reflect/Value.h"
#include "lua/binding/StateLink.h"

struct lua_State;

namespace Qelua {

/// A Lua value kept in its state's registry.
class Reference final : public Vell::ScriptRef {
 public:
  /// Keeps the value at that place of the stack.
  Reference(Runtime& runtime, lua_State* L, int index);
  ~Reference() override;
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  bool IsAlive() const override { return link->runtime != nullptr; }
  bool IsSameAs(const ScriptRef& other) const override;
  void Call(Vell::FunctionRef<void(Vell::CallFrame&)> writeArguments, int resultCount,
            Vell::FunctionRef<void(Vell::CallFrame&, int)> readResults) const override;
  void CallWithText(std::string_view text) const override {
    // The script may drop this very reference, so nothing touches it once the call has begun.
    if (Runtime* runtime = link->runtime) CallRegisteredWithText(*runtime, slot, text);
  }
  Vell::Value Get(const Vell::Value& key) const override;
  void ForEach(Vell::FunctionRef<void(const Vell::Value&, const Vell::Value&)> visit) const override;

  bool IsTable() const { return isTable; }
  /// Pushes the value; nil when it belongs to another state than that runtime's.
  void Push(const Runtime& runtime, lua_State* L) const;

 private:
  std::shared_ptr<StateLink> link;
  const void* identity;
  int slot;
  bool isTable;
};

}  // namespace Qelua
