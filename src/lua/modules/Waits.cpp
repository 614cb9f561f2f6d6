/*
 * Lets Lua coroutines wait for frames, physics steps, seconds or other waitables. The Lua half
 * yields the coroutine and records the task it waits in; the native half runs that task on the
 * host Behaviour and calls back into Lua when the wait is over. OpenWaits joins the two by passing
 * the native functions to the chunk as arguments.
 */
#include "lua/modules/Waits.h"

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "lua/LuaState.h"

namespace Qelua {
namespace {

using namespace Vell;

// Wait.Run runs the function at once, up to its first wait; an error in it is logged and not
// raised to the caller. Wait.Stop cancels the pending task and marks the coroutine. One that stops
// itself runs on to its next wait, which starts no task, so it stays suspended. The marks have
// weak keys and do not keep finished coroutines alive.
constexpr std::string_view WaitLibrary = R"(
local afterFrame, afterPhysicsStep, afterDrawing, afterSeconds, afterWaitable, stopTask, logError, logWarning = ...
local create, resume, running, status, yield =
  coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield
local error, tostring, traceback, type = error, tostring, debug.traceback, type

local pending = {}  -- The task that each waiting coroutine waits in.
local stopped = setmetatable({}, { __mode = "k" })

local function continue(thread, ...)
  pending[thread] = nil
  local ok, problem = resume(thread, ...)
  if not ok then return logError(traceback(thread, tostring(problem))) end
  -- A yield that is no wait of this library leaves the coroutine to whoever resumes it; if that was meant, the
  -- script resumes it itself, and otherwise this is the only word of it.
  if status(thread) == "suspended" and not pending[thread] and not stopped[thread] then
    logWarning(traceback(thread, "A coroutine yielded " .. tostring(problem) .. " instead of waiting through Wait, " ..
      "so nothing resumes it"))
  end
end

local function cancel(thread)
  if pending[thread] then stopTask(pending[thread]) end
  pending[thread] = nil
end

local function wait(start, argument)
  local thread = running()
  if not thread then error("only a coroutine can wait; start one with Wait.Run", 2) end
  if not stopped[thread] then pending[thread] = start(function() continue(thread) end, argument) end
  yield()
  cancel(thread)  -- The script may have resumed the coroutine itself.
end

Wait = {}
function Wait.Frame() return wait(afterFrame) end
function Wait.PhysicsStep() return wait(afterPhysicsStep) end
function Wait.EndOfFrame() return wait(afterDrawing) end
function Wait.Seconds(seconds) return wait(afterSeconds, seconds) end

function Wait.For(target)
  if type(target) ~= "thread" then return wait(afterWaitable, target) end
  while status(target) ~= "dead" and not stopped[target] do wait(afterFrame) end
end

function Wait.Run(func, ...)
  local thread = create(func)
  continue(thread, ...)
  return thread
end

function Wait.Stop(thread)
  if thread == nil then return end
  if type(thread) ~= "thread" then error("Wait.Stop takes what Wait.Run returned, not " .. type(thread), 2) end
  stopped[thread] = true
  cancel(thread)
end
)";

// Both parameters are taken by value because the task outlives the call that starts it; references
// could dangle after the first suspension.
Task ResumeAfter(Wait wait, Action resume) {
  co_await wait;
  resume();
}

/// The native half of one kind of wait, which takes the function that resumes the coroutine.
template <class... Args>
Callback<TaskHandle(Action, Args...)> Starter(const Ref<Behaviour>& host, Wait (*makeWait)(Args...)) {
  // Captures its own Ref to the host and builds a new Wait on each call. The returned handle is
  // what the script keeps in `pending` and later gives to stopTask.
  return [host, makeWait](Action resume, Args... args) {
    return host->StartTask(ResumeAfter(makeWait(args...), std::move(resume)));
  };
}

}  // namespace

void OpenWaits(LuaState& state, const Ref<Behaviour>& host) {
  const Callback<void(const TaskHandle&)> stopTask = Behaviour::StopTask;
  const Callback<void(std::string_view)> logError = [](std::string_view text) { Log::Error(text); };
  const Callback<void(std::string_view)> logWarning = [](std::string_view text) { Log::Warning(text); };
  // The arguments must keep the order of the names in the chunk's first line, since they are
  // matched by position alone.
  state.Load(WaitLibrary, "=Wait")
      .Call(Starter(host, Wait::Frame), Starter(host, Wait::PhysicsStep), Starter(host, Wait::EndOfFrame),
            Starter(host, Wait::Seconds), Starter(host, Wait::For), stopTask, logError, logWarning);
}

}  // namespace Qelua
