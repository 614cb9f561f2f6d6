#pragma once

#include <memory>

#include "engine/object/Behaviour.h"

namespace Qelua {
class LuaState;
}

namespace Halcyra {

/// A statistics corner at the bottom left: a Lua state's memory with a button that collects it, and the frame rate
/// over the last ten frames or more. It draws only while it has been given a Lua state, which it never keeps alive.
class Statistics final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Statistics>& type);

  /// The size of one item on a screen 768 pixels high; items scale with the screen's height.
  static constexpr float itemHeight = 30;
  static constexpr float itemWidth = 120;
  static constexpr float referenceHeight = 768;

  std::shared_ptr<Qelua::LuaState> LuaState() const { return luaState.lock(); }
  void SetLuaState(const std::shared_ptr<Qelua::LuaState>& state) { luaState = state; }
  int Fps() const { return fps; }

 private:
  void OnUpdate() override;
  void OnGUI() override;

  std::weak_ptr<Qelua::LuaState> luaState;
  float timeCount = 0;  ///< Scaled seconds since the last figure.
  int frameCount = 0;
  int fps = 0;
};

}  // namespace Halcyra
