#pragma once

#include "devtools/Register.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/Behaviour.h"
#include "engine/window/Screen.h"
#include "support/lua/ScriptTest.h"

namespace Testing {

/// An engine whose every frame and GUI pass go to the developer GUI, as the game's root sends them, at 1280 by 720,
/// and a Lua state that sees the developer tools.
class DevtoolsTest : public ScriptTest {
 protected:
  static constexpr int width = 1280;
  static constexpr int height = 720;

  DevtoolsTest() { Prepare(); }

  /// A fresh engine, as `Renew` gives, that sends its frames to the developer GUI again.
  void RenewDevtools() {
    Renew();
    Prepare();
  }

  static Halcyra::RuntimeGUIMgr& Manager() { return Halcyra::RuntimeGUIMgr::Instance(); }

  /// Steps until the input made so far has been handled, and one frame more.
  void Play() {
    while (Vell::Input::HasPendingEvents()) Step();
    Step();
  }
  /// Clicks at a point of the GUI, whose y runs down.
  void ClickAt(float x, float y) {
    Vell::SimulatedInput::Click({x, static_cast<float>(height) - y});
    Play();
  }

 private:
  static void Prepare() {
    Halcyra::RegisterDevtools();
    Vell::Screen::SetResolution(width, height, false);
    NewWith<Host>("DeveloperHost");
  }

  struct Host final : Vell::Behaviour {
    void OnUpdate() override { Halcyra::RuntimeGUIMgr::Instance().Update(); }
    void OnGUI() override { Halcyra::RuntimeGUIMgr::Instance().OnGUI(); }
  };
};

}  // namespace Testing
