/*
 * Converts between the slots of a Lua stack and the engine's reflected values, for arguments,
 * results and table elements alike. The readers check what a slot holds and throw an Error that
 * names its place, which RaisingErrors turns into a Lua error. ReadArray and ReadTable put
 * elements on the same stack and hand their slots to the callback, so the same readers serve
 * nested data, while walkedSlot remembers the outermost table for error texts. Native instances go
 * out through the runtime's Instances and come back in as a Handle.
 */
#include "lua/binding/LuaFrame.h"

#include <cstring>
#include <utility>

#include "engine/base/Error.h"
#include "engine/reflect/TypeDescription.h"
#include "lua/binding/Integers.h"
#include "lua/binding/PlainTables.h"
#include "lua/binding/Reference.h"
#include "lua/binding/Runtime.h"

namespace Qelua {

using namespace Vell;
using Holding = Handle::Holding;

namespace {

// The upvalues are those that PushFunction sets: the runtime, then the userdata that holds the
// function. Being an upvalue, that userdata stays alive as long as the closure does.
int CallNativeFunction(lua_State* L) {
  auto& runtime = *static_cast<Runtime*>(lua_touserdata(L, lua_upvalueindex(1)));
  const auto& handle = *static_cast<Handle*>(lua_touserdata(L, lua_upvalueindex(2)));
  return RaisingErrors(L, {}, [&] {
    LuaFrame frame(runtime, L);
    return static_cast<NativeFunction*>(handle.Instance())->Call(frame);
  });
}

}  // namespace

std::string DescribeValue(lua_State* L, int index) {
  const Handle* handle = Handle::At(L, index);
  return std::string(handle ? handle->CurrentType().Name() : luaL_typename(L, index));
}

// Level 1 is the caller of the running C function, so the text begins with the script's own place.
// Lua has its copy of the text before RaisingErrors leaves the catch block and calls lua_error.
void PushErrorText(lua_State* L, std::string_view called, const std::exception& exception) {
  luaL_where(L, 1);
  const std::string text = fmt::format("{}{}{}", called, called.empty() ? "" : ": ", exception.what());
  lua_pushlstring(L, text.data(), text.size());
  lua_concat(L, 2);
}

void LuaFrame::ThrowExpected(int slot, std::string_view expected) const {
  // Within a walk the outermost table is named, since an element's stack place means nothing to a
  // script. Slots count from 0: slot 1 is "argument #2" in a plain call, but "argument #1" behind
  // a receiver, which itself has slot 0.
  const int outer = walkedSlot < 0 ? slot : walkedSlot;
  const int number = role == Role::ReceiverAndArguments ? outer : outer + 1;
  const std::string place =
      number == 0 ? "receiver" : fmt::format("{} #{}", role == Role::Results ? "result" : "argument", number);
  throw Error("bad {}{} ({} expected, got {})", walkedSlot < 0 ? "" : "element in ", place, expected,
              DescribeValue(L, Index(slot)));
}

bool LuaFrame::ReadBool(int slot) {
  // Lua's truthiness does not count here: nil or 0 in place of a boolean is an error.
  if (!lua_isboolean(L, Index(slot))) ThrowExpected(slot, "boolean");
  return lua_toboolean(L, Index(slot));
}

double LuaFrame::ReadNumber(int slot) {
  int isNumber = 0;
  // Lua's own conversion takes numeric strings too, but not boxed integers, which need the second
  // way.
  const double value = lua_tonumberx(L, Index(slot), &isNumber);
  if (isNumber) [[likely]] {
    return value;
  }
  if (!IsBoxedInteger(L, Index(slot))) ThrowExpected(slot, "number");
  return static_cast<double>(ReadInteger(slot));
}

int64_t LuaFrame::ReadInteger(int slot) {
  const std::optional<uint64_t> bits = ToIntegerBits(L, Index(slot));
  if (!bits) ThrowExpected(slot, "integer");
  return static_cast<int64_t>(*bits);
}

std::string_view LuaFrame::ReadText(int slot) {
  // lua_tolstring turns a number in the slot into a string, so the type is asked first. An
  // argument's slot keeps that string alive, but an element's slot is popped after the visit.
  const bool isTemporary = walkedSlot >= 0 && lua_type(L, Index(slot)) == LUA_TNUMBER;
  size_t size = 0;
  const char* bytes = lua_tolstring(L, Index(slot), &size);
  if (!bytes) ThrowExpected(slot, "string");
  // No table holds the text of a number, so a reference does until the next release.
  if (isTemporary) const Reference anchor(runtime, L, Index(slot));
  return {bytes, size};
}

ObjectCell* LuaFrame::ReadObject(int slot, const Type& type) {
  const Handle* handle = Handle::At(L, Index(slot));
  if (handle && handle->holding == Holding::Object) [[likely]] {
    ObjectCell* cell = static_cast<const Holder*>(handle)->object.Cell();
    if (cell->type->IsA(type)) return cell;
  }
  // Only nil stands for a null object. An instance of an unrelated class ends in the error, just
  // as a number does.
  if (!IsNil(slot)) ThrowExpected(slot, type.Name());
  return nullptr;
}

void* LuaFrame::ReadInstance(int slot, const Type& type) {
  if (const Handle* handle = Handle::At(L, Index(slot))) {
    if (void* part = handle->CurrentType().Upcast(handle->Instance(), type)) return part;
  } else if (IsTable(slot) && IsMadeFromTables(type)) {
    // The new value takes the table's slot, and so the returned pointer stays good while the slot
    // is left alone.
    return ReplaceTableByValue(runtime, L, Index(slot), type);
  }
  ThrowExpected(slot, type.Name());
}

Boxed LuaFrame::ReadShared(int slot, const Type& type) {
  if (IsNil(slot)) return {};
  const Handle* handle = Handle::At(L, Index(slot));
  if (!handle || !handle->type->IsA(type)) ThrowExpected(slot, type.Name());
  return Share(slot, *handle);
}

Boxed LuaFrame::Share(int slot, const Handle& handle) const {
  if (handle.holding == Holding::Shared) {
    // The result shares the keeper's count but points at the instance, so the owner lives as long
    // as either side needs it.
    return {std::shared_ptr<void>(static_cast<const Holder&>(handle).keeper, handle.instance), handle.type};
  }
  // A copy's userdata is its Handle plus the value, so the rest of its length is the value's size.
  // For other holdings the class's default value tells the size, and a class without one cannot be
  // copied out of its owner.
  const size_t size = handle.holding == Holding::Copy ? lua_objlen(L, Index(slot)) - sizeof(Handle)
                                                      : handle.type->Description().defaultValue.size();
  if (size == 0) throw Error("The {} belongs to something else and cannot be kept", handle.type->Name());
  const std::shared_ptr<std::byte[]> bytes(new std::byte[size]);
  // The bytes are copied raw and later freed without a destructor, so this suits only classes that
  // are plain data. The last field marks the box as a value, which PushShared hands to Lua as a
  // copy again.
  return {std::shared_ptr<void>(bytes, std::memcpy(bytes.get(), handle.Instance(), size)), handle.type, true};
}

const Type* LuaFrame::ReadType(int slot) {
  if (IsNil(slot)) return nullptr;
  if (lua_type(L, Index(slot)) == LUA_TSTRING) {
    const Type* named = Type::Find(ReadText(slot));
    if (!named) throw Error("There is no type \"{}\"", ReadText(slot));
    return named;
  }
  const Type* type = runtime.GetClasses().TypeOfTable(L, Index(slot));
  if (!type) ThrowExpected(slot, "class");
  return type;
}

std::shared_ptr<ScriptRef> LuaFrame::ReadFunction(int slot) {
  if (IsNil(slot)) return nullptr;
  if (!lua_isfunction(L, Index(slot))) ThrowExpected(slot, "function");
  return std::make_shared<Reference>(runtime, L, Index(slot));
}

// A Lua number becomes a double even when it is whole; only a boxed integer becomes an int64_t.
// What has no native form, such as a table or a function, is kept as a Reference, which PushScript
// can push again.
Value LuaFrame::ReadValue(int slot) {
  const int index = Index(slot);
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return ReadBool(slot);
    case LUA_TNUMBER:
      return ReadNumber(slot);
    case LUA_TSTRING:
      return ReadText(slot);
    default:
      break;
  }
  if (const Handle* handle = Handle::At(L, index)) {
    if (handle->holding == Holding::Object) return static_cast<const Holder*>(handle)->object;
    return Share(slot, *handle);
  }
  if (IsBoxedInteger(L, index)) return ReadInteger(slot);
  return Value::Script(std::make_shared<Reference>(runtime, L, index));
}

void LuaFrame::ReadArray(int slot, FunctionRef<void(int)> visit) {
  if (!IsTable(slot)) ThrowExpected(slot, "array");
  // Only the outermost walk sets the slot. In an array of arrays given as the first argument, an
  // error in an inner element still names argument #1.
  const int outer = std::exchange(walkedSlot, walkedSlot < 0 ? slot : walkedSlot);
  const auto size = static_cast<int>(lua_objlen(L, Index(slot)));
  for (int i = 1; i <= size; ++i) {
    lua_rawgeti(L, Index(slot), i);
    // The element is on top, which is slot Count() - 1: with base 0 and two arguments it is the
    // third entry, slot 2. The visitor has to leave the stack as high as it was.
    visit(Count() - 1);
    lua_pop(L, 1);
  }
  walkedSlot = outer;
}

void LuaFrame::ReadTable(int slot, FunctionRef<void(int, int)> visit) {
  if (!IsTable(slot)) ThrowExpected(slot, "table");
  const int outer = std::exchange(walkedSlot, walkedSlot < 0 ? slot : walkedSlot);
  for (lua_pushnil(L); lua_next(L, Index(slot)); lua_pop(L, 2)) {
    lua_pushvalue(L, -2);  // Reading may convert the key, which the walk needs as it is.
    // The stack now ends in key, value, copied key. The visitor gets the copy and the value, and
    // the pop of two leaves the original key for lua_next.
    visit(Count() - 1, Count() - 2);
  }
  walkedSlot = outer;
}

void LuaFrame::PushInteger(int64_t value) { PushSigned(L, value); }

void LuaFrame::PushObject(ObjectCell* cell) { cell ? runtime.GetInstances().PushObject(L, *cell) : PushNil(); }

void LuaFrame::PushCopy(const Type& type, const void* instance, size_t size) {
  runtime.GetInstances().PushCopy(L, type, instance, size);
}

void LuaFrame::PushShared(const Boxed& boxed) {
  if (!boxed.instance) return PushNil();
  // A boxed value reaches Lua as a copy, so a script that changes it leaves the box as it was.
  // Everything else is pushed with its shared ownership.
  const size_t size = boxed.isValue ? boxed.type->Description().defaultValue.size() : 0;
  if (size > 0) return PushCopy(*boxed.type, boxed.instance.get(), size);
  runtime.GetInstances().PushShared(L, *boxed.type, boxed.instance);
}

void LuaFrame::PushPart(const Type& type, void* instance) {
  // A part that a method returns belongs to the receiver in slot 0. Without a receiver no owner is
  // named, so the part has to last as long as the engine.
  runtime.GetInstances().PushPart(L, type, instance, role == Role::ReceiverAndArguments ? Index(0) : 0);
}

void LuaFrame::PushType(const Type* type) { type ? runtime.GetClasses().PushClassTable(L, *type) : PushNil(); }

void LuaFrame::PushScript(const ScriptRef& script) {
  const auto* reference = dynamic_cast<const Reference*>(&script);
  reference ? reference->Push(runtime, L) : PushNil();
}

void LuaFrame::PushFunction(std::shared_ptr<NativeFunction> function) {
  lua_pushlightuserdata(L, &runtime);
  // The order of these pushes fixes the upvalue numbers that CallNativeFunction reads.
  runtime.GetInstances().PushShared(L, TypeOf<NativeFunction>(), function);
  lua_pushcclosure(L, CallNativeFunction, 2);
}

void LuaFrame::PushValue(const Value& value) {
  if (const auto* flag = value.Get<bool>()) return PushBool(*flag);
  if (const auto* integer = value.Get<int64_t>()) return PushInteger(*integer);
  if (const auto* number = value.Get<double>()) return PushNumber(*number);
  if (const auto* text = value.Get<std::string>()) return PushText(*text);
  if (const auto* object = value.Get<Ref<Object>>()) return PushObject(object->Cell());
  if (const auto* boxed = value.Get<Boxed>()) return PushShared(*boxed);
  const auto* script = value.Get<Value::Script>();
  script&&* script ? PushScript(**script) : PushNil();
}

void LuaFrame::PushArray(size_t size, FunctionRef<void(size_t)> pushElement) {
  lua_createtable(L, static_cast<int>(size), 0);
  for (size_t i = 0; i < size; ++i) {
    // The callback has to push exactly one value, which lua_rawseti takes off again. Element 0
    // lands at Lua's index 1.
    pushElement(i);
    lua_rawseti(L, -2, static_cast<int>(i) + 1);
  }
}

void LuaFrame::PushTable(size_t size, FunctionRef<void()> pushEntry) {
  lua_createtable(L, 0, static_cast<int>(size));
  for (size_t i = 0; i < size; ++i) {
    // Pushes the key first and then the value.
    pushEntry();
    const bool isKey = lua_rawequal(L, -2, -2) && !lua_isnil(L, -2);  // Neither NaN nor a missing object.
    // lua_rawset would raise an error for a nil or NaN key, so such an entry is dropped and the
    // others survive.
    isKey ? lua_rawset(L, -3) : lua_pop(L, 2);
  }
}

}  // namespace Qelua
