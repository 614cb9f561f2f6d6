#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lua/LuaState.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine and, from its first use on, a Lua state with every class bound that is registered by then, the modules,
/// the waits and the beats. Register your module in the fixture's constructor. `require` looks in the folder "lua".
class ScriptTest : public EngineTest {
 protected:
  ~ScriptTest() override;

  virtual Qelua::LuaState& Lua();
  /// Ends the state, as a restart does. The next use makes a new one.
  void CloseLua();

  /// Runs Lua statements; an error fails the test with its traceback.
  void Run(std::string_view code);
  /// The value of a Lua expression. Nil gives the default value: ask for a `std::optional` to tell them apart.
  template <class T>
  T Eval(std::string_view expression) {
    return Lua().Load("return " + std::string(expression), "=test").Call<T>();
  }
  /// The text of the error that the statements raise; "no error" when they raise none.
  std::string ErrorOf(std::string_view code);

  /// Takes any value that can cross to scripts: an object, a handle, a number, a `Callback`.
  template <class T>
  void SetGlobal(std::string_view name, const T& value) {
    Lua().SetGlobal(name, value);
  }

 private:
  std::shared_ptr<Qelua::LuaState> state;
  Vell::Ref<Vell::GameObject> host;
};

}  // namespace Testing
