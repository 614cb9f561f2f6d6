/*
 * Builds the Lua side of the reflected classes: a table that scripts reach by name, and two
 * metatables for the instances. Both kinds take their access functions from one Lua chunk, which
 * remembers the members it has met and calls Resolve for a string key it has not. Resolve goes
 * through PushMember, which searches the bases and pushes a value, a getter and a setter. Instance
 * lookups keep plain values in a private table, while class lookups store them raw in the class
 * table itself. The Method objects lie in a deque, whose elements stay where they are as it grows.
 */
#include "lua/binding/Classes.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "lua/binding/Globals.h"
#include "lua/binding/LuaFrame.h"
#include "lua/binding/Runtime.h"

namespace Qelua {

using namespace Vell;

namespace {

// Member lookup is Lua, not C: a method is found without leaving the virtual machine, where the compiler can see it.
constexpr std::string_view AccessMaker = R"(
local followClassChange = ...
local error, rawset, tostring, type = error, rawset, tostring, type

local function forInstances(className, resolve)
  local values, getters, setters = {}, {}, {}
  local function learn(key)
    if type(key) ~= "string" then return false end
    values[key], getters[key], setters[key] = resolve(key)
    return values[key] ~= nil or getters[key] ~= nil
  end
  local function has(key) return values[key] ~= nil or getters[key] ~= nil or learn(key) end

  local function readSlowly(self, key)
    if type(key) == "number" and has("__get") then return values.__get(self, key) end
    if learn(key) or followClassChange(self) then return self[key] end
    error(className .. " has no member '" .. tostring(key) .. "'", 2)
  end
  local function writeSlowly(self, key, value)
    if type(key) == "number" and has("__set") then return values.__set(self, key, value) end
    local exists = has(key)
    if setters[key] then return setters[key](self, value) end
    if followClassChange(self) then self[key] = value return end
    error(exists and className .. "." .. key .. " is read-only"
      or className .. " has no member '" .. tostring(key) .. "'", 2)
  end

  return function(self, key)
    local getter = getters[key]
    if getter then return getter(self) end
    local value = values[key]
    if value ~= nil then return value end
    return readSlowly(self, key)
  end, function(self, key, value)
    local setter = setters[key]
    if setter then return setter(self, value) end
    return writeSlowly(self, key, value)
  end
end

local function forClass(className, resolve)
  local getters, setters = {}, {}
  local function learn(class, key)
    if type(key) ~= "string" then return nil end
    local value
    value, getters[key], setters[key] = resolve(key)
    rawset(class, key, value)
    return value
  end

  return function(class, key)
    local getter = getters[key]
    if getter then return getter() end
    local value = learn(class, key)
    if getters[key] then return getters[key]() end
    return value
  end, function(class, key, value)
    if not getters[key] then learn(class, key) end
    if setters[key] then return setters[key](value) end
    if getters[key] then error(className .. "." .. key .. " is read-only", 2) end
    rawset(class, key, value)
  end
end

return function(className, resolve, isStatic) return (isStatic and forClass or forInstances)(className, resolve) end
)";

/// The nearest member of that name that a class table, or an instance, shows.
const Member* FindMember(const Type& type, std::string_view name, bool isStatic) {
  // Methods and constants show on both sides; only the other side's properties are hidden. A
  // hidden member does not end the search, so a base may still supply a visible one of the same
  // name.
  const Member::Kind hidden = isStatic ? Member::Kind::Property : Member::Kind::StaticProperty;
  for (const Type::Ancestor& ancestor : type.Lineage()) {
    const Member* member = ancestor.type->Description().FindMember(name);
    if (member && member->kind != hidden) return member;
    if (name == "New") break;  // A base's constructor would make the wrong class.
  }
  return nullptr;
}

int CopyUpvalue(lua_State* L) {
  // The upvalue is itself a copy userdata, so its length less the handle is the size of the
  // instance: with a 32-byte handle, 44 bytes leave 12.
  const Handle& original = *Handle::At(L, lua_upvalueindex(1));
  const size_t size = lua_objlen(L, lua_upvalueindex(1)) - sizeof(Handle);
  Runtime::Of(L).GetInstances().PushCopy(L, *original.type, original.instance, size);
  return 1;
}

int DefaultText(lua_State* L) {
  const Handle* handle = Handle::At(L, 1);
  luaL_argcheck(L, handle, 1, "instance expected");
  std::string text = handle->type->FullName();
  if (handle->holding == Handle::Holding::Object) {
    // The object is looked up without being required, so a destroyed one gives the text "null" and
    // raises no error.
    const Object* object = static_cast<const Holder*>(handle)->object.GetObject();
    text = object ? object->ToString() : "null";
  }
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

/// Takes the two access functions off the stack into a new metatable, which scripts cannot reach.
void WrapAccessInMetatable(lua_State* L, const Type& type) {
  lua_createtable(L, 0, 4);
  // The order index, newindex, metatable becomes metatable, index, newindex, which is why the top
  // function is stored as `__newindex` first.
  lua_insert(L, -3);
  lua_setfield(L, -3, "__newindex");
  lua_setfield(L, -2, "__index");
  // With this field set, `getmetatable` answers the class name and `setmetatable` raises an error.
  lua_pushstring(L, type.FullName().c_str());
  lua_setfield(L, -2, "__metatable");
}

}  // namespace

void Classes::PublishAll(lua_State* L) {
  std::vector<std::pair<std::string_view, const Type*>> paths;
  for (const Type* type : Type::All()) {
    for (const std::string& path : type->Description().scriptNames) paths.emplace_back(path, type);
  }
  // A class's table has to be in place before those of the classes nested in it.
  std::ranges::stable_sort(paths, {}, [](const auto& entry) { return entry.first; });
  // A prefix sorts before any longer path, so `A` is stored before `A.B`. The other way round,
  // StoreGlobal would make a plain table for `A`, and the class table would later replace it and
  // lose `B`.
  for (size_t i = 0; i < paths.size(); ++i) {
    const auto [path, type] = paths[i];
    // Equal paths are neighbours in the order of Type::All. The later store wins, so the warning
    // names the winner first. A type that lists one path twice causes no warning.
    if (i > 0 && paths[i - 1].first == path && paths[i - 1].second != type) {
      Log::Warning("{} hides {} under the Lua name {}", type->FullName(), paths[i - 1].second->FullName(), path);
    }
    PushClassTable(L, *type);
    StoreGlobal(L, path);
  }
}

void Classes::PushClassTable(lua_State* L, const Type& type) {
  // A class with several script names gets the same table under each of them.
  if (const auto known = tables.find(&type); known != tables.end()) {
    return lua_rawgeti(L, LUA_REGISTRYINDEX, known->second);
  }
  lua_newtable(L);
  if (type.Description().isEnum) {  // So that `pairs` lists the constants.
    for (const Member& member : type.Description().members) {
      if (member.kind != Member::Kind::Constant) continue;
      LuaFrame(runtime, L).PushValue(member.constant);
      lua_setfield(L, -2, member.name.c_str());
    }
  }
  PushAccess(L, type, true);
  WrapAccessInMetatable(L, type);
  // The metatable goes on after the constants are stored, because `lua_setfield` would otherwise
  // run the class's own `__newindex` for them.
  lua_setmetatable(L, -2);
  // The address can serve as a key because the registry slot taken below keeps the table alive, so
  // no other table can get the same address.
  typesByTable[lua_topointer(L, -1)] = &type;
  lua_pushvalue(L, -1);
  tables[&type] = luaL_ref(L, LUA_REGISTRYINDEX);
}

const Type* Classes::TypeOfTable(lua_State* L, int index) const {
  const auto found = lua_istable(L, index) ? typesByTable.find(lua_topointer(L, index)) : typesByTable.end();
  return found == typesByTable.end() ? nullptr : found->second;
}

const Classes::Metatables& Classes::Of(lua_State* L, const Type& type) {
  const auto known = metatables.find(&type);
  // References to the elements of an unordered map survive rehashing, so the result stays valid
  // while further classes are added.
  return known != metatables.end() ? known->second : metatables.emplace(&type, MakeMetatables(L, type)).first->second;
}

Classes::Metatables Classes::MakeMetatables(lua_State* L, const Type& type) {
  // The copies' metatable is finished first, operators included; the holders' one is then a field
  // by field duplicate with a finaliser added.
  PushAccess(L, type, false);
  WrapAccessInMetatable(L, type);
  AddOperators(L, type);

  lua_newtable(L);
  for (lua_pushnil(L); lua_next(L, -3);) {
    // The key is doubled and one of the two moved below the value. The raw set uses up that pair
    // and leaves the other key for `lua_next`.
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, -4);
  }
  runtime.GetInstances().PushFinaliser(L);
  lua_setfield(L, -2, "__gc");
  // The holders' metatable is on top and must be taken first; the call in the return statement
  // then takes the copies' one.
  const int holder = luaL_ref(L, LUA_REGISTRYINDEX);
  return {luaL_ref(L, LUA_REGISTRYINDEX), holder};
}

void Classes::AddOperators(lua_State* L, const Type& type) {
  lua_pushcfunction(L, DefaultText);
  lua_setfield(L, -2, "__tostring");
  for (const std::string_view name :
       {"__add", "__sub", "__mul", "__div", "__eq", "__lt", "__unm", "__len", "__tostring"}) {
    // Lua looks for operators directly in the metatable and not through `__index`, so inherited
    // ones have to be copied into the metatable of each class.
    const Member* member = FindMember(type, name, false);
    // An object's text must not fail once it is destroyed, so objects keep the default.
    if (name == "__tostring" && type.IsA(TypeOf<Object>())) continue;
    // A `__tostring` of the class or its bases comes first, then `ToString`. With neither, the
    // DefaultText set above stays.
    if (name == "__tostring" && !member) member = FindMember(type, "ToString", false);
    if (!member || member->kind != Member::Kind::Method) continue;
    Method& method = methods.emplace_back(runtime, fmt::format("{}.{}", type.Name(), name), member->overloads);
    name == "__unm" || name == "__len" ? method.PushAccessor(L) : method.PushFunction(L);
    // The names are views of whole string literals, so the data ends in the zero that
    // `lua_setfield` needs.
    lua_setfield(L, -2, name.data());
  }
}

void Classes::PushAccess(lua_State* L, const Type& type, bool isStatic) {
  // The chunk is compiled once per state, at the first class. Running it with FollowClassChange as
  // its argument returns the maker function, which the registry keeps.
  if (accessMaker == LUA_NOREF) {
    luaL_loadbuffer(L, AccessMaker.data(), AccessMaker.size(), "=Qelua");
    lua_pushcfunction(L, FollowClassChange);
    lua_call(L, 1, 1);
    accessMaker = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, accessMaker);
  lua_pushlstring(L, type.Name().data(), type.Name().size());
  lua_pushlightuserdata(L, const_cast<Type*>(&type));
  lua_pushboolean(L, isStatic);
  // The type and the static flag travel as upvalues, so the Lua side passes only the member's
  // name.
  lua_pushcclosure(L, Resolve, 2);
  lua_pushboolean(L, isStatic);
  // Leaves the index function below the newindex function, the order that WrapAccessInMetatable
  // expects.
  lua_call(L, 3, 2);
}

int Classes::Resolve(lua_State* L) {
  const auto& type = *static_cast<const Type*>(lua_touserdata(L, lua_upvalueindex(1)));
  Runtime::Of(L).GetClasses().PushMember(L, type, luaL_checkstring(L, 1), lua_toboolean(L, lua_upvalueindex(2)));
  // The count is fixed because both `learn` functions in the chunk assign exactly three results.
  // They turn away keys that are not strings before they call.
  return 3;
}

int Classes::FollowClassChange(lua_State* L) {
  Handle* handle = Handle::At(L, 1);
  // On true the chunk tries the key again through the new metatable. Asked again for an unchanged
  // class, this answers false, so a missing member ends in an error and not in endless retries.
  lua_pushboolean(L, handle && Runtime::Of(L).GetInstances().FollowClassChange(L, *handle, 1));
  return 1;
}

void Classes::PushMember(lua_State* L, const Type& type, std::string_view name, bool isStatic) {
  const int top = lua_gettop(L);
  if (const Member* member = FindMember(type, name, isStatic)) {
    const std::string fullName = fmt::format("{}.{}", type.Name(), name);
    if (member->kind == Member::Kind::Method) {
      methods.emplace_back(runtime, fullName, member->overloads).PushFunction(L);
    } else if (member->kind == Member::Kind::Constant) {
      LuaFrame(runtime, L).PushValue(member->constant);
      // A script may change the vector that it reads, so each read gives a fresh one.
      if (const Handle* handle = Handle::At(L, -1); handle && handle->holding == Handle::Holding::Copy) {
        // The closure takes the getter's place and nil moves below it into the value's, so that
        // the chunk calls it at every read and does not remember one value.
        lua_pushcclosure(L, CopyUpvalue, 1);
        lua_pushnil(L);
        lua_insert(L, -2);
      }
    } else {
      lua_pushnil(L);
      PushAccessor(L, fullName, member->getter, isStatic);
      PushAccessor(L, fullName, member->setter, isStatic);
    }
  }
  // Fills up with nil to three results: a method leaves one, a copied constant two, a property
  // three and an unknown name none.
  lua_settop(L, top + 3);
}

void Classes::PushAccessor(lua_State* L, const std::string& name, const Binding& binding, bool isStatic) {
  // A nil setter beside a getter is what the chunk reports as a read-only member.
  if (!binding) return lua_pushnil(L);
  methods.emplace_back(runtime, name, std::vector<Overload>{{binding, {}, isStatic}}).PushAccessor(L);
}

}  // namespace Qelua
