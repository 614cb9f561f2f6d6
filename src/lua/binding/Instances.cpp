/*
 * Makes the userdata through which Lua holds native instances. Weak tables in the registry let a
 * repeated push find the existing userdata: objects by cell id, shared instances and parts by
 * class and address. Copies are new each time. A finalised holder hands its keeper to a list, and
 * ReleaseCollected drops it later, outside Lua's collection.
 */
#include "lua/binding/Instances.h"

#include <cstring>
#include <new>

#include "lua/binding/Runtime.h"

namespace Qelua {
namespace {

using Holding = Handle::Holding;

int NewWeakTable(lua_State* L) {
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

void Instances::PushObject(lua_State* L, Vell::ObjectCell& cell) {
  if (objects == LUA_NOREF) objects = NewWeakTable(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, objects);
  lua_rawgeti(L, -1, cell.id);
  if (auto* known = static_cast<Handle*>(lua_touserdata(L, -1))) {
    // The index is absolute because a metatable is pushed before it is used.
    FollowClassChange(L, *known, lua_gettop(L));
  } else {
    lua_pop(L, 1);
    PushNewHolder(L, {{Holding::Object, cell.type, nullptr}, Vell::AnyRef(&cell)});
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, cell.id);
  }
  lua_replace(L, -2);
}

bool Instances::FollowClassChange(lua_State* L, Handle& handle, int index) {
  if (handle.type == &handle.CurrentType()) return false;
  handle.type = &handle.CurrentType();
  runtime.GetClasses().PushHolderMetatable(L, *handle.type);
  lua_setmetatable(L, index);
  return true;
}

void* Instances::PushCopy(lua_State* L, const Vell::Type& type, const void* instance, size_t size) {
  auto* memory = static_cast<std::byte*>(lua_newuserdata(L, sizeof(Handle) + size));
  void* copy = std::memcpy(memory + sizeof(Handle), instance, size);
  new (memory) Handle{Holding::Copy, &type, copy};
  runtime.GetClasses().PushCopyMetatable(L, type);
  lua_setmetatable(L, -2);
  return copy;
}

void Instances::PushShared(lua_State* L, const Vell::Type& type, const std::shared_ptr<void>& instance) {
  PushHolder(L, {{Holding::Shared, &type, instance.get()}, {}, instance});
}

void Instances::PushPart(lua_State* L, const Vell::Type& type, void* instance, int ownerIndex) {
  Holder part{{Holding::Shared, &type, instance}};
  // Index 0 means no owner; the part then stays Shared without a keeper.
  const Handle* owner = ownerIndex ? Handle::At(L, ownerIndex) : nullptr;
  if (owner && owner->holding == Holding::Copy) {
    // A method that returns its own receiver, for chaining, gives back the same value.
    if (owner->instance == instance && owner->type == &type) return lua_pushvalue(L, ownerIndex);
    part.holding = Holding::CopyPart;
  } else if (owner) {
    // A part of a part takes over its owner's kind, object and keeper, so it depends on the same
    // root.
    part.holding = owner->holding == Holding::Object ? Holding::ObjectPart : owner->holding;
    part.object = static_cast<const Holder*>(owner)->object;
    part.keeper = static_cast<const Holder*>(owner)->keeper;
  }
  const bool liesInCopy = part.holding == Holding::CopyPart;
  // A userdata found in the cache already has its environment. When the owner is itself a
  // CopyPart, the environments form a chain back to the copy.
  if (PushHolder(L, std::move(part)) && liesInCopy) {
    lua_createtable(L, 1, 0);
    lua_pushvalue(L, ownerIndex);
    lua_rawseti(L, -2, 1);
    lua_setfenv(L, -2);
  }
}

bool Instances::PushHolder(lua_State* L, Holder holder) {
  auto cache = others.find(holder.type);
  if (cache == others.end()) cache = others.emplace(holder.type, NewWeakTable(L)).first;
  void* address = holder.instance;
  lua_rawgeti(L, LUA_REGISTRYINDEX, cache->second);
  lua_pushlightuserdata(L, address);
  lua_rawget(L, -2);

  // The address of a destroyed object's part may have passed to another instance.
  auto* known = static_cast<Holder*>(lua_touserdata(L, -1));
  const bool isNew = !known || (known->holding == Holding::ObjectPart && !known->object);
  if (isNew) {
    lua_pop(L, 1);
    PushNewHolder(L, std::move(holder));
    lua_pushlightuserdata(L, address);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  } else if (holder.keeper && !known->keeper) {
    *known = std::move(holder);
  }
  lua_replace(L, -2);
  return isNew;
}

void Instances::PushNewHolder(lua_State* L, Holder holder) {
  runtime.GetClasses().PushHolderMetatable(L, *holder.type);
  new (lua_newuserdata(L, sizeof(Holder))) Holder(std::move(holder));
  // The metatable is attached only after the Holder is constructed, so the finaliser cannot meet
  // raw memory.
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
}

void Instances::PushFinaliser(lua_State* L) {
  lua_pushlightuserdata(L, this);
  lua_pushcclosure(L, Finalise, 1);
}

int Instances::Finalise(lua_State* L) {
  Handle* handle = Handle::At(L, 1);
  if (!handle || handle->holding == Holding::Copy) return 0;
  auto& instances = *static_cast<Instances*>(lua_touserdata(L, lua_upvalueindex(1)));
  auto& holder = static_cast<Holder&>(*handle);
  // Lua frees userdata without running destructors, so both owning members are emptied by hand. A
  // second run finds no keeper and adds nothing.
  if (holder.keeper) instances.collected.push_back(std::move(holder.keeper));
  holder.object = {};
  holder.holding = Holding::Finalised;
  return 0;
}

void Instances::ReleaseCollected() {
  while (!collected.empty()) {
    // The keeper leaves the list before it is dropped at the end of the pass, so a destructor that
    // causes more entries to be added does not disturb the loop.
    const std::shared_ptr<void> last = std::move(collected.back());
    collected.pop_back();
  }
}

}  // namespace Qelua
