#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "lua/binding/Handle.h"

namespace Qelua {

class Runtime;

/// Makes the Lua values of native instances, one for each instance, and lets go of those that Lua has collected.
class Instances {
 public:
  explicit Instances(Runtime& runtime) : runtime(runtime) {}

  void PushObject(lua_State* L, Vell::ObjectCell& cell);
  /// Returns where the copy lies.
  void* PushCopy(lua_State* L, const Vell::Type& type, const void* instance, size_t size);
  void PushShared(lua_State* L, const Vell::Type& type, const std::shared_ptr<void>& instance);
  /// Pushes something owned by the instance at `ownerIndex`; 0 for one that lasts as long as the engine.
  void PushPart(lua_State* L, const Vell::Type& type, void* instance, int ownerIndex);

  /// Gives an object's value the members of the class that has taken the object's place. False when none has.
  bool FollowClassChange(lua_State* L, Handle& handle, int index);

  /// Pushes the `__gc` of every holder.
  void PushFinaliser(lua_State* L);
  /// Lets go of the shared instances that Lua has collected. A destructor may do anything, so none runs in a finaliser.
  void ReleaseCollected();

 private:
  /// Pushes the userdata of a holder like this one; true when it had to be made.
  bool PushHolder(lua_State* L, Holder holder);
  void PushNewHolder(lua_State* L, Holder holder);
  static int Finalise(lua_State* L);

  Runtime& runtime;
  int objects = LUA_NOREF;                            ///< A weak table from instance id to userdata.
  std::unordered_map<const Vell::Type*, int> others;  ///< For each class, a weak table from address to userdata.
  std::vector<std::shared_ptr<void>> collected;
};

}  // namespace Qelua
