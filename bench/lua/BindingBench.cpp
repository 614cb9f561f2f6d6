/*
 * Times calls, property reads and property writes from Lua on a native component, through the
 * engine's bindings and through C functions written by hand. Statement sets up one object with a
 * probe for each route, wraps the given statement in a Lua loop and runs that loop as a batch. The
 * same statement on `byHand`, `bound` and `inherited` can thus be compared directly.
 */
#include <lua.hpp>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/FileReader.h"
#include "lua/LuaState.h"
#include "lua/binding/Runtime.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace {

using namespace Vell;

// Statements in one run of the Lua loop. KeepRunningBatch gets the same number, so the reported
// time is for one statement, with its share of the loop itself.
constexpr int Batch = 10000;

class Probe : public Behaviour {
 public:
  static void Describe(TypeBuilder<Probe>& type) {
    type.Method("Move", &Probe::Move).Property("Speed", &Probe::Speed, &Probe::SetSpeed);
  }

  // Does next to nothing, so that the time is that of the crossing from Lua.
  void Move(float x, float y, float z) { offset = {x, y, z}; }
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

 private:
  Vector3 offset;
  float speed = 1;
};

// Three empty levels, so that a DistantProbe has Move and Speed only from a base class three steps
// up.
class ChildProbe : public Probe {};
class GrandchildProbe : public ChildProbe {};
class DistantProbe final : public GrandchildProbe {};

// The baseline: the same members as type-checked C functions, written by hand.

Probe& CheckProbe(lua_State* L) { return **static_cast<Probe**>(luaL_checkudata(L, 1, "HandProbe")); }
float CheckFloat(lua_State* L, int index) { return static_cast<float>(luaL_checknumber(L, index)); }

int MoveByHand(lua_State* L) {
  CheckProbe(L).Move(CheckFloat(L, 2), CheckFloat(L, 3), CheckFloat(L, 4));
  return 0;
}

/// Methods lie in the upvalue; the one property is recognised by its name.
int IndexByHand(lua_State* L) {
  if (std::string_view(luaL_checkstring(L, 2)) == "Speed") {
    lua_pushnumber(L, CheckProbe(L).Speed());
  } else {
    // The name is on top of the stack; rawget replaces it with the method, or with nil for an
    // unknown name.
    lua_rawget(L, lua_upvalueindex(1));
  }
  return 1;
}

int NewIndexByHand(lua_State* L) {
  // A name other than "Speed" raises a Lua error here, before the probe is touched.
  luaL_argcheck(L, std::string_view(luaL_checkstring(L, 2)) == "Speed", 2, "no such property");
  CheckProbe(L).SetSpeed(CheckFloat(L, 3));
  return 0;
}

// The userdata holds a bare pointer and has no __gc, so Lua neither owns the probe nor keeps it
// alive.
void BindByHand(lua_State* L, Probe& probe) {
  *static_cast<Probe**>(lua_newuserdata(L, sizeof(Probe*))) = &probe;
  // CheckProbe looks for this same name, so the two must agree.
  luaL_newmetatable(L, "HandProbe");
  lua_newtable(L);
  lua_pushcfunction(L, MoveByHand);
  lua_setfield(L, -2, "Move");
  // Takes the method table off the stack as the closure's upvalue, where IndexByHand finds it.
  lua_pushcclosure(L, IndexByHand, 1);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, NewIndexByHand);
  lua_setfield(L, -2, "__newindex");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "byHand");
}

/// Times one Lua statement in which `it` is the named global.
void Statement(benchmark::State& state, const char* global, const char* statement) {
  const Bench::BenchEngine engine;
  // Registered before BindClasses, so that the type is known when the classes are bound.
  RegisterType<Probe>();
  Qelua::LuaState lua(std::make_shared<Qelua::FileReader>());
  lua.BindClasses();
  GameObject& object = *Create<GameObject>();
  lua.SetGlobal("bound", object.AddComponent<Probe>());
  lua.SetGlobal("inherited", object.AddComponent<DistantProbe>());
  lua.SetGlobal("transform", object.GetTransform());
  // A third component, so the three probe globals never share state.
  BindByHand(lua.GetRuntime().Main(), object.AddComponent<Probe>());

  // For example "local it = bound; for i = 1, 10000 do it:Move(i, 2, 3) end". The local keeps the
  // global's lookup out of the loop.
  const Qelua::LuaFunction loop =
      lua.Load(fmt::format("local it = {}; for i = 1, {} do {} end", global, Batch, statement));
  // The first run is neither timed nor counted.
  loop.Call();
  const Bench::AllocationCounter allocations;
  while (state.KeepRunningBatch(Batch)) loop.Call();
  allocations.Report(state);
}

BENCHMARK_CAPTURE(Statement, CallByHand, "byHand", "it:Move(i, 2, 3)");
BENCHMARK_CAPTURE(Statement, CallBound, "bound", "it:Move(i, 2, 3)");
BENCHMARK_CAPTURE(Statement, CallInherited, "inherited", "it:Move(i, 2, 3)");
BENCHMARK_CAPTURE(Statement, ReadByHand, "byHand", "local _ = it.Speed");
BENCHMARK_CAPTURE(Statement, ReadBound, "bound", "local _ = it.Speed");
BENCHMARK_CAPTURE(Statement, ReadInherited, "inherited", "local _ = it.Speed");
BENCHMARK_CAPTURE(Statement, WriteByHand, "byHand", "it.Speed = i");
BENCHMARK_CAPTURE(Statement, WriteBound, "bound", "it.Speed = i");
BENCHMARK_CAPTURE(Statement, WriteInherited, "inherited", "it.Speed = i");
// A read and a write together, so not comparable with the single accesses above.
BENCHMARK_CAPTURE(Statement, ReadAndWritePosition, "transform", "it.Position = it.Position");
// Building a new table in each round is part of this time.
BENCHMARK_CAPTURE(Statement, WritePositionFromTable, "transform", "it.Position = { i, 2, 3 }");

}  // namespace
