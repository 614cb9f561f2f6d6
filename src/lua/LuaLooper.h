#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "lua/LuaFunction.h"

namespace Qelua {

class LuaState;

/// The per-frame Lua driver: it raises the scripts' three beats and calls their `GameUpdate`.
class LuaLooper final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LuaLooper>& type);

  /// The state to drive from the next frame on. The driver does not keep it alive.
  void SetState(std::weak_ptr<LuaState> value);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnPhysicsStep() override;

  /// Null until the frame in which the state was given is over.
  std::shared_ptr<LuaState> DrivenState() const;

  std::weak_ptr<LuaState> state;
  int givenInFrame = 0;
  LuaFunction updateBeat;
  LuaFunction lateUpdateBeat;
  LuaFunction fixedUpdateBeat;
  LuaFunction gameUpdate;
};

}  // namespace Qelua
