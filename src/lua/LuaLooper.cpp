/*
 * Runs a Lua state's beats from the engine's callbacks, using functions fetched by global name in
 * `OnStart`. `SetState` has to come first: without a state `OnStart` fetches nothing, and calls on
 * the empty functions do nothing.
 */
#include "lua/LuaLooper.h"

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaState.h"

namespace Qelua {

using namespace Vell;

namespace {

/// A beat is a table that is raised by calling it.
LuaFunction FetchBeat(LuaState& state, std::string_view name) {
  const LuaTable beat = state.GetTable(name);
  if (!beat) throw ScriptError("Lua table {} not exists", name);
  return LuaFunction(beat.Reference());
}

}  // namespace

void LuaLooper::SetState(std::weak_ptr<LuaState> value) {
  state = std::move(value);
  givenInFrame = Time::FrameCount();
}

std::shared_ptr<LuaState> LuaLooper::DrivenState() const {
  // A state given in frame 10 is first driven in frame 11; one that has gone gives null as well.
  return Time::FrameCount() > givenInFrame ? state.lock() : nullptr;
}

void LuaLooper::OnStart() {
  const std::shared_ptr<LuaState> lua = state.lock();
  if (!lua) return;
  try {
    updateBeat = FetchBeat(*lua, "UpdateBeat");
    lateUpdateBeat = FetchBeat(*lua, "LateUpdateBeat");
    fixedUpdateBeat = FetchBeat(*lua, "FixedUpdateBeat");
    gameUpdate = lua->GetFunction("GameUpdate");
  } catch (const std::exception&) {
    // A driver with only some of its beats must not go on running, so it removes itself before the
    // error is passed on.
    DestroyImmediate(this);
    throw;
  }
}

void LuaLooper::OnUpdate() {
  const std::shared_ptr<LuaState> lua = DrivenState();
  if (!lua) return;
  updateBeat.Call(Time::DeltaTime(), Time::UnscaledDeltaTime());
  // Skipped, together with `GameUpdate`, when the beat above throws.
  lua->ReleaseReferences();
  gameUpdate.Call();
}

void LuaLooper::OnLateUpdate() {
  const std::shared_ptr<LuaState> lua = DrivenState();
  if (!lua) return;
  // A listener that fails in every frame must not keep collected instances alive for good.
  Guarded([this] { lateUpdateBeat.Call(); });
  lua->ReleaseCollected();
}

void LuaLooper::OnPhysicsStep() {
  if (DrivenState()) fixedUpdateBeat.Call(Time::FixedDeltaTime());
}

void LuaLooper::Describe(TypeBuilder<LuaLooper>& type) { type.Unnamed(); }

}  // namespace Qelua
