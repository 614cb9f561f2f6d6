#pragma once

#include "core/Register.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"
#include "ui/game/Register.h"

namespace Testing {

/// A client with the game's widgets, on a black screen of 200 x 200 pixels under an overlay canvas.
class HudTest : public ScriptTest {
 protected:
  HudTest() {
    Halcyra::RegisterCore();
    Halcyra::RegisterUIGame();
    Vell::Screen::SetResolution(200, 200, false);
    canvas = NewWith<Vell::UI::Canvas>("Canvas");
  }

  /// A rectangle of that area, from its parent's bottom left: on the canvas, in screen pixels.
  Vell::UI::RectTransform& NewRect(const Vell::Rect& area, Vell::Transform* parent = nullptr,
                                   std::string name = "Widget") {
    auto& rect = Vell::UI::RectTransform::Of(NewObject(std::move(name), parent ? parent : &canvas->GetTransform()));
    rect.SetAnchors({}, {});
    rect.SetOffsets(area.Min(), area.Max());
    return rect;
  }

  Vell::UI::Image& NewImage(const Vell::Rect& area, Vell::Color color, Vell::Transform* parent = nullptr) {
    auto& image = NewRect(area, parent).GetGameObject().AddComponent<Vell::UI::Image>();
    image.SetColor(color);
    return image;
  }

  /// Runs frames until all queued input is taken, and one more.
  void PlayInput() {
    while (Vell::Input::HasPendingEvents()) Step();
    Step();
  }

  Vell::Ref<Vell::UI::Canvas> canvas;
};

}  // namespace Testing
