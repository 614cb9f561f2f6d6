#pragma once

#include "engine/window/Screen.h"
#include "support/assets/AssetTest.h"
#include "ui/framework/Register.h"

namespace Testing {

/// A client with the UI framework, on a screen of 200 by 200 pixels.
class FrameworkTest : public AssetTest {
 protected:
  FrameworkTest() {
    Halcyra::RegisterUIFramework();
    Vell::Screen::SetResolution(200, 200, false);
  }

  /// Spawns a template and hands it to Lua as `panel`.
  Vell::GameObject& ShowPanel(std::string_view json) {
    Vell::GameObject& panel = Spawn(json);
    SetGlobal("panel", Vell::Ref(panel));
    Step();
    return panel;
  }
};

}  // namespace Testing
