#pragma once

#include <cstdint>
#include <lua.hpp>
#include <memory>

#include "engine/reflect/Type.h"

namespace Qelua {

/// The start of every Lua userdata that stands for a native instance.
struct Handle {
  enum class Holding : uint8_t {
    Copy,        ///< The instance's bytes follow the handle. It needs no finaliser.
    Object,      ///< `Holder::object` is the instance.
    Shared,      ///< `Holder::keeper` keeps the instance alive, unless it lasts as long as the engine.
    ObjectPart,  ///< The instance lasts as long as `Holder::object`.
    CopyPart,    ///< The instance lies in a copy, which the userdata's environment keeps alive.
    Finalised,   ///< Another finaliser has brought the userdata back; it holds nothing.
  };
  static constexpr uint64_t Mark = 0x51E1'0A5E'B0C5'ED01;

  /// The handle at that place of the stack; null for any other value.
  static Handle* At(lua_State* L, int index) {
    auto* handle = static_cast<Handle*>(lua_touserdata(L, index));
    return handle && lua_objlen(L, index) >= sizeof(Handle) && handle->mark == Mark ? handle : nullptr;
  }

  /// The instance's own class, which for an object may have changed since it was pushed.
  const Vell::Type& CurrentType() const;
  /// The whole instance; throws when it has gone.
  void* Instance() const { return holding == Holding::Copy ? instance : CheckedInstance(); }

  Holding holding;
  const Vell::Type* type;  ///< The class whose metatable the userdata has.
  void* instance;
  uint64_t mark = Mark;

 private:
  void* CheckedInstance() const;
};

/// A handle of anything but a copy.
struct Holder : Handle {
  Vell::AnyRef object;
  std::shared_ptr<void> keeper;
};

inline const Vell::Type& Handle::CurrentType() const {
  return holding == Holding::Object ? *static_cast<const Holder*>(this)->object.Cell()->type : *type;
}

}  // namespace Qelua
