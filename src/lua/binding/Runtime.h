#pragma once

#include <lua.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "lua/binding/Classes.h"
#include "lua/binding/Instances.h"
#include "lua/binding/StateLink.h"

namespace Qelua {

class Runtime;
struct CallEvent;

/// Puts the stack back to the height it had.
class StackGuard {
 public:
  explicit StackGuard(lua_State* L) : L(L), top(lua_gettop(L)) {}
  ~StackGuard() { lua_settop(L, top); }
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

  int Top() const { return top; }

 private:
  lua_State* L;
  int top;
};

/// The virtual machine and what the binding keeps beside it. `LuaState` is its public face.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime that a thread belongs to.
  static Runtime& Of(lua_State* L);

  /// The main thread, on which native code calls scripts.
  lua_State* Main() const { return main; }
  const std::shared_ptr<StateLink>& Link() const { return link; }
  Classes& GetClasses() { return classes; }
  Instances& GetInstances() { return instances; }
  Vell::Callback<void(const CallEvent&)>& CallHook() { return callHook; }

  /// Pushes a compiled chunk on the main thread; throws a syntax error.
  void Load(std::string_view code, std::string_view chunkName);
  /// Calls the function at the top of the main thread with what `writeArguments` pushes, and leaves the results in its
  /// place. Throws the script's error with a traceback.
  void Call(Vell::FunctionRef<void(Vell::CallFrame&)> writeArguments, int resultCount);
  /// Calls the function in that slot of the registry the same way and hands its results, if any are asked for, to
  /// `readResults`, without moving what is on the stack: it leaves the stack as it found it.
  void CallRegistered(int slot, Vell::FunctionRef<void(Vell::CallFrame&)> writeArguments, int resultCount,
                      Vell::FunctionRef<void(Vell::CallFrame&, int)> readResults);
  friend void CallRegisteredWithText(Runtime& runtime, int slot, std::string_view text);

  /// Replaces the function and the table at the top of the stack by a function that passes the table first.
  /// The same two always give the same function.
  void BindOwner(lua_State* L);
  /// Pushes the Lua function that does so.
  void PushOwnerBinder(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, ownerBinder); }

  /// Frees the registry slots of the references that have ended.
  void ReleaseReferences();

 private:
  /// Throws unless another call may nest and the main thread has room for that many more slots.
  void CheckDepth(int slots) const;
  bool HasRoom(int slots) const;
  /// Raises the error that a protected call left above its handler, and takes both off the stack.
  [[noreturn]] void ThrowCallError();
  /// Calls the function above the handler with what `writeArguments` pushes, and gives the status of `lua_pcall`.
  int ProtectedCall(int handler, Vell::FunctionRef<void(Vell::CallFrame&)> writeArguments, int resultCount);

  lua_State* main;
  std::shared_ptr<StateLink> link = std::make_shared<StateLink>();
  Classes classes{*this};
  Instances instances{*this};
  Vell::Callback<void(const CallEvent&)> callHook;
  int errorHandler = LUA_NOREF;
  int ownerBinder = LUA_NOREF;
  int depth = 0;  ///< Calls into Lua that have not returned.
};

}  // namespace Qelua
