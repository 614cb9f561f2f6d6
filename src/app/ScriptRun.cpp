/*
 * Plays the script file inside the running game and quits the application with its result.
 * `Update` waits for the game to run, loads `Runner` into its Lua state and calls the start
 * function it returns; the file's end comes back through `Finish`. The stop function, called when
 * the game stops, keeps a file that was cut off from reporting an end.
 */
#include "app/ScriptRun.h"

#include "core/startup/ClientSteps.h"
#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Gives the functions that start and stop the file. A file that restarts the game and then returns has not finished.
constexpr std::string_view Runner = R"(
local code, name, restarts, finish = ...
local Wait, thread, stopped = Wait, nil, false

local function play()
  thread = coroutine.running()
  local script, problem = loadstring(code, name)
  if script then
    local ok, failure = xpcall(script, function(raised) return debug.traceback(tostring(raised), 2) end, restarts)
    problem = not ok and failure or nil
  end
  if not stopped then finish(problem) end
end

return { function() Wait.Run(play) end, function() stopped = true; Wait.Stop(thread) end }
)";

}  // namespace

ScriptRun::ScriptRun(std::string file) : path(std::move(file)), code(Files::Read(path)) {
  starts = ClientSteps::Instance().enteringGame.Add([this] { ++gamesStarted; });
}

void ScriptRun::Update() {
  GameRoot* root = GameRoot::Instance();
  if (stop || !root || root->GetPhase() != GameRoot::Phase::Running) return;

  const Callback<void(std::optional<std::string>)> finish = [this](const auto& failure) { Finish(failure); };
  // The "@" makes Lua show the path as a file name in its messages. The file receives the number
  // of restarts so far, which is 0 in the first game.
  const auto [start, end] = root->GetLuaState()
                                ->Load(Runner, "=--script")
                                .Call<std::array<Qelua::LuaFunction, 2>>(code, '@' + path, gamesStarted - 1, finish);
  stop = end;
  restart = root->StopEvent().Add([this] { stop.Call(); });
  start.Call();
}

// No failure means success, and the status set here is what `Client::Run` returns.
void ScriptRun::Finish(const std::optional<std::string>& failure) {
  finished = true;
  if (failure) {
    Log::SetEnabled(true);  // The game may have switched the log off.
    Log::Error(*failure);
  }
  Application::Quit(failure ? 1 : 0);
}

}  // namespace Halcyra
