/*
 * Owns one Lua runtime and offers what the program does with it: opening modules, binding classes,
 * loading code and reading or storing globals. The constructor readies reflection and the script
 * loaders, and `Start` runs the first script. To read a global, a `StackGuard` marks the top of
 * the stack, the value is pushed above it, and a `LuaFrame` based on that mark reads it as slot 0.
 */
#include "lua/LuaState.h"

#include "engine/base/Log.h"
#include "lua/Register.h"
#include "lua/binding/Globals.h"
#include "lua/binding/LuaFrame.h"
#include "lua/binding/Runtime.h"
#include "lua/modules/Loaders.h"
#include "lua/modules/Print.h"
#include "lua/modules/Reflection.h"
#include "lua/modules/StructModule.h"
#include "lua/modules/Waits.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace Qelua {

using namespace Vell;

namespace {

// Every callback type is made from a function in the same way, so one constructor answers to all their names.
/// The general callback types of `System`, by name. A Lua function passes for any callback, so one constructor serves
/// them all; the name tells the reader which parameters the function receives.
constexpr std::string_view GeneralCallbackTypes[] = {"Action",
                                                     "Action_bool",
                                                     "Action_int",
                                                     "Action_float",
                                                     "Action_string",
                                                     "Action_bool_string",
                                                     "Action_bool_int",
                                                     "Action_int_string",
                                                     "Action_string_string",
                                                     "Action_float_float",
                                                     "Action_int_float_float",
                                                     "Action_bool_int_string",
                                                     "Action_bool_string_string",
                                                     "Func_bool",
                                                     "Func_int_int",
                                                     "Func_float_bool",
                                                     "Predicate_int",
                                                     "Predicate_string",
                                                     "Comparison_int",
                                                     "Comparison_string"};

/// Types over engine values (`Action_GameObject`, `Func_Texture2D_bool` ...) share the same constructor.
constexpr std::string_view GeneralCallbacks = R"(
local construct = System.Action
local families = { Action = true, Func = true, Predicate = true, Comparison = true }
setmetatable(System, { __index = function(_, name)
  return type(name) == "string" and families[name:match("^(%a+)_.")] and construct or nil
end })
)";

// Takes the value on top of the stack: the table is moved beneath it, `lua_setfield` pops the
// value, and the last pop removes the table.
void StoreInRegistryTable(lua_State* L, const char* table, const char* name) {
  lua_getfield(L, LUA_REGISTRYINDEX, table);
  lua_insert(L, -2);
  lua_setfield(L, -2, name);
  lua_pop(L, 1);
}

// The opener's result goes straight into `_LOADED`, where `require` looks first, so `require
// 'struct'` needs no file.
void OpenLoaded(lua_State* L, const char* name, lua_CFunction open) {
  lua_pushcfunction(L, open);
  lua_call(L, 0, 1);
  StoreInRegistryTable(L, "_LOADED", name);
}

void ReportCall(lua_State* L, lua_Debug* info) {
  if (info->event != LUA_HOOKCALL && info->event != LUA_HOOKRET) return;
  lua_getinfo(L, "nS", info);
  const CallEvent event{info->event == LUA_HOOKRET, info->short_src, info->linedefined, info->name ? info->name : ""};
  Guarded([&] { Runtime::Of(L).CallHook()(event); });
}

}  // namespace

LuaState::LuaState(std::shared_ptr<FileReader> reader) : runtime(std::make_unique<Runtime>()) {
  RegisterQelua();
  OpenReflection(*runtime);
  OpenLoaders(*this, std::move(reader));
  // Fetched once, after the loaders are open, so a script that later replaces the global `dofile`
  // does not change what `DoFile` and `Start` run.
  doFile = GetFunction("dofile");
}

// Defined where `Runtime` is a complete type, which destroying it through the `unique_ptr` needs.
LuaState::~LuaState() = default;

void LuaState::OpenModules(bool openLuaSocket) {
  lua_State* L = runtime->Main();
  OpenLoaded(L, "struct", OpenStructModule);
  DoString("struct = require 'struct'");
  OpenLoaded(L, "cjson", luaopen_cjson);
  OpenLoaded(L, "cjson.safe", luaopen_cjson_safe);
  if (!openLuaSocket) return;
  lua_pushcfunction(L, luaopen_mime_core);
  // Only the opener is stored; it runs when a script first requires `mime.core`.
  StoreInRegistryTable(L, "_PRELOAD", "mime.core");
}

void LuaState::BindClasses() {
  runtime->GetClasses().PublishAll(runtime->Main());
  SetGlobal("System.GC.Collect", Action([this] { CollectGarbage(); }));
  for (const std::string_view name : GeneralCallbackTypes) AddCallbackConstructor(fmt::format("System.{}", name));
  // Has to follow the loop, because the script reads `System.Action`. Its handler runs for absent
  // names alone: `Func_Texture2D_bool` yields the family `Func` and so the constructor, while
  // `Other_int` gives nil.
  DoString(GeneralCallbacks, "=Qelua");
}

void LuaState::AddCallbackConstructor(std::string_view path) {
  runtime->PushOwnerBinder(runtime->Main());
  Qelua::StoreGlobal(runtime->Main(), path);
}

void LuaState::AddPrintFunction(std::string_view path, Callback<void(std::string_view)> write) {
  StoreGlobal(path, [&](CallFrame& frame) {
    Marshal<decltype(write)>::Push(frame, write);
    WrapInPrintFunction(runtime->Main());
  });
}

void LuaState::OpenWaits(const Ref<Behaviour>& host) { Qelua::OpenWaits(*this, host); }

void LuaState::Start() { DoFile("qelua.lua"); }

LuaFunction LuaState::Load(std::string_view code, std::string_view chunkName) {
  const StackGuard guard(runtime->Main());
  runtime->Load(code, chunkName);
  return LuaFunction(LuaFrame(*runtime, runtime->Main(), guard.Top()).ReadFunction(0));
}

void LuaState::DoFile(const std::string& fileName) { doFile.Call(fileName); }

Value LuaState::GetGlobal(std::string_view path) {
  const StackGuard guard(runtime->Main());
  PushGlobal(runtime->Main(), path);
  return LuaFrame(*runtime, runtime->Main(), guard.Top()).ReadValue(0);
}

LuaFunction LuaState::GetFunction(std::string_view path) {
  const StackGuard guard(runtime->Main());
  PushGlobal(runtime->Main(), path);
  // Strictly a function: a table that can be called gives an empty result, so `LuaLooper` fetches
  // its beats as tables. Calling the empty result does nothing.
  if (!lua_isfunction(runtime->Main(), -1)) return {};
  return LuaFunction(LuaFrame(*runtime, runtime->Main(), guard.Top()).ReadFunction(0));
}

void LuaState::StoreGlobal(std::string_view path, FunctionRef<void(CallFrame&)> push) {
  const StackGuard guard(runtime->Main());
  LuaFrame frame(*runtime, runtime->Main(), guard.Top());
  push(frame);
  Qelua::StoreGlobal(runtime->Main(), path);
}

void LuaState::ReleaseReferences() { runtime->ReleaseReferences(); }

void LuaState::ReleaseCollected() { runtime->GetInstances().ReleaseCollected(); }

void LuaState::CollectGarbage() {
  // References that the program has dropped go first, so that what they held can be collected in
  // this pass; collected instances can be released only afterwards.
  ReleaseReferences();
  // A script's finaliser may raise an error, so the collection runs as a protected call.
  const StackGuard guard(runtime->Main());
  // `lua_gc` returns 0 for a full collection, which also tells Lua that this function has no
  // results.
  lua_pushcfunction(runtime->Main(), [](lua_State* L) { return lua_gc(L, LUA_GCCOLLECT, 0); });
  runtime->Call([](CallFrame&) {}, 0);
  ReleaseCollected();
}

double LuaState::MemoryKilobytes() const {
  // Lua counts whole kilobytes and the remaining bytes apart: 1536 bytes are 1 + 512 / 1024 = 1.5.
  return lua_gc(runtime->Main(), LUA_GCCOUNT, 0) + lua_gc(runtime->Main(), LUA_GCCOUNTB, 0) / 1024.0;
}

std::string LuaState::Traceback() {
  const StackGuard guard(runtime->Main());
  luaL_traceback(runtime->Main(), runtime->Main(), nullptr, 0);
  // The text is copied into the returned string before the guard is destroyed, while Lua still has
  // it on the stack.
  return lua_tostring(runtime->Main(), -1);
}

void LuaState::SetCallHook(Callback<void(const CallEvent&)> hook) {
  lua_State* L = runtime->Main();
  lua_sethook(L, hook ? ReportCall : nullptr, LUA_MASKCALL | LUA_MASKRET, 0);
  // LuaJIT's compiled code does not call hooks, so existing traces are thrown away and the
  // compiler stays off while a hook is set. Removing the hook turns it on again.
  luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_FLUSH);
  luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | (hook ? LUAJIT_MODE_OFF : LUAJIT_MODE_ON));
  // Moved last, since the lines above still test `hook`.
  runtime->CallHook() = std::move(hook);
}

// Cuts the link while the runtime itself lives on until the destructor; whoever follows the link
// from then on finds null.
void LuaState::Retire() { runtime->Link()->runtime = nullptr; }

}  // namespace Qelua
