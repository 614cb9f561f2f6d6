#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "lua/LuaFunction.h"
#include "lua/LuaTable.h"
#include "lua/ScriptError.h"

namespace Vell {
class Behaviour;
}

namespace Qelua {

class FileReader;
class Runtime;

/// The entry to, or the return from, a Lua function.
struct CallEvent {
  bool isReturn;
  std::string_view file;  ///< The short source name.
  int line;               ///< Where the function is defined.
  std::string_view name;  ///< Empty when Lua knows none.
};

/// One Lua virtual machine with the standard libraries and the reflection library `Qelua`. For the main thread only.
/// A Lua error leaves any member as a `ScriptError`. Globals are named by dotted paths.
class LuaState {
 public:
  /// Every script that is run by name comes from the reader.
  explicit LuaState(std::shared_ptr<FileReader> reader);
  /// No script of the state may be running.
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  /// Opens `struct` as a global and enters `cjson` and `cjson.safe` as loaded; with the socket switch on, lets
  /// `mime.core` load on demand.
  void OpenModules(bool openLuaSocket = true);
  /// Names the table of every registered class, and the general callback constructors under `System`.
  void BindClasses();
  /// Adds `Type(function, owner)`, which makes a callback that passes the owner first.
  void AddCallbackConstructor(std::string_view path);
  /// Adds a function that hands `write` the texts of its arguments, joined by four blanks.
  void AddPrintFunction(std::string_view path, Vell::Callback<void(std::string_view)> write);
  /// Adds the table `Wait`. The resumable tasks behind it run on the host.
  void OpenWaits(const Vell::Ref<Vell::Behaviour>& host);
  /// Runs the binding layer's own start-up file, which defines the beats.
  void Start();

  /// Compiles a chunk without running it.
  LuaFunction Load(std::string_view code, std::string_view chunkName = "LuaState");
  void DoString(std::string_view code, std::string_view chunkName = "LuaState") { Load(code, chunkName).Call(); }
  /// Runs a script of the reader's.
  void DoFile(const std::string& fileName);

  Vell::Value GetGlobal(std::string_view path);
  /// Missing when there is no function at the path.
  LuaFunction GetFunction(std::string_view path);
  /// Missing when there is no table at the path.
  LuaTable GetTable(std::string_view path) { return LuaTable(GetGlobal(path)); }

  /// Takes any value that can cross to scripts; a `Callback` becomes a function.
  template <class T>
  void SetGlobal(std::string_view path, const T& value) {
    StoreGlobal(path, [&](Vell::CallFrame& frame) { Vell::Marshal<T>::Push(frame, value); });
  }

  /// Lets Lua collect the values whose references native code has dropped since the last call.
  void ReleaseReferences();
  /// Lets go of the native instances that Lua has collected since the last call.
  void ReleaseCollected();
  /// A full collection, with both releases.
  void CollectGarbage();
  double MemoryKilobytes() const;

  /// What `debug.traceback()` gives.
  std::string Traceback();
  /// Reports every call and return; an empty callback ends that. Meanwhile nothing is compiled, since hooks miss
  /// compiled code.
  void SetCallHook(Vell::Callback<void(const CallEvent&)> hook);

  /// Makes every reference into the state count as missing from now on. It is safe while a script runs.
  void Retire();

  /// For this module and its benchmarks.
  Runtime& GetRuntime() { return *runtime; }

 private:
  void StoreGlobal(std::string_view path, Vell::FunctionRef<void(Vell::CallFrame&)> push);

  std::unique_ptr<Runtime> runtime;
  LuaFunction doFile;
};

}  // namespace Qelua
