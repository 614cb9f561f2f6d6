/*
 * Makes a Lua state on first use, together with an object whose looper drives it, and runs test
 * code in it. `CloseLua` drops both, and `Lua` then builds them anew.
 */
#include "support/lua/ScriptTest.h"

#include "engine/bundles/Resources.h"
#include "lua/FileReader.h"
#include "lua/LuaLooper.h"

namespace Testing {

using namespace Vell;

ScriptTest::~ScriptTest() { CloseLua(); }

Qelua::LuaState& ScriptTest::Lua() {
  if (state) return *state;
  const auto reader = std::make_shared<Qelua::FileReader>();
  reader->AddSearchPath(folder.Path("lua"));
  reader->AddSearchPath(Resources::ContentFolder() + "/lua");
  state = std::make_shared<Qelua::LuaState>(reader);
  state->OpenModules();
  state->BindClasses();
  state->Start();

  host = NewObject("Lua");
  // Keeps the looper alive when a test loads another scene.
  host->DontDestroyOnLoad();
  auto& looper = host->AddComponent<Qelua::LuaLooper>();
  looper.SetState(state);
  state->OpenWaits(looper);
  return *state;
}

void ScriptTest::CloseLua() {
  // The looper uses the state, so its object goes first, and at once.
  DestroyImmediate(host);
  state.reset();
}

void ScriptTest::Run(std::string_view code) {
  try {
    Lua().DoString(code, "=test");
  } catch (const Qelua::ScriptError& error) {
    ADD_FAILURE() << error.what();
  }
}

std::string ScriptTest::ErrorOf(std::string_view code) {
  const Qelua::LuaFunction chunk = Lua().Load(code, "=test");
  try {
    chunk.Call();
  } catch (const Qelua::ScriptError& error) {
    const std::string text = error.what();
    // Without a traceback `find` gives `npos`, and the whole text is returned.
    return text.substr(0, text.find("\nstack traceback:"));
  }
  return "no error";
}

}  // namespace Testing
