#pragma once

#include <string>
#include <vector>

#include "core/Register.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"
#include "ui/game/Register.h"
#include "ui/game/emoji/EmojiText.h"
#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra::EmojiTextSpace {

/// A 200 x 200 screen under a camera's canvas, an emoji table over a 2 x 2 atlas of red and green below, blue and
/// white above, and emoji texts on it with their top left corner at a screen point.
class EmojiTextFixture : public Testing::ScriptTest {
 protected:
  /// smile: the green cell. wide: big, the blue cell. bar: long, 3 cells of a quarter from (0.5, 0.5).
  static constexpr std::string_view table =
      "id\tname\tcount\tx\ty\tw\th\tflags\n"
      "1\tsmile\t1\t0.5\t0\t0.5\t0.5\t1\n"
      "2\twide\t1\t0\t0.5\t0.5\t0.5\t2\n"
      "3\tbar\t3\t0.5\t0.5\t0.25\t0.25\t4\n"
      "4\tfive\t5\t0.5\t0\t0.25\t0.25\t4\n";

  EmojiTextFixture() {
    RegisterCore();
    RegisterUIGame();
    Vell::Screen::SetResolution(200, 200, false);
    camera = NewWith<Vell::Camera>("Camera");
    camera->SetBackgroundColor(Vell::Color::Black);
    canvas = NewWith<Vell::UI::Canvas>("Canvas");
    canvas->SetRenderMode(Vell::UI::RenderMode::Camera);
    canvas->SetWorldCamera(*camera);
    EmojiText::BuildEmojiLookUp(table);
    EmojiText::DefaultEmojiMaterial()->SetTexture("_EmojiTex", Vell::Ref<Vell::Texture>(Testing::QuartersTexture()));
  }

  /// A text of font size 20 whose top left corner is at that screen point; its rectangle sizes itself.
  EmojiText& NewText(Vell::Vector2 topLeft, const std::string& markup, float rowWidth = 190) {
    Vell::GameObject& object = NewObject("Text", &canvas->GetTransform());
    auto& rect = object.AddComponent<Vell::UI::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition(topLeft);
    auto& text = object.AddComponent<EmojiText>();
    text.SetFontSize(20);
    text.SetWorkingRowWidth(rowWidth);
    text.SetText(markup);
    return text;
  }

  /// Builds the meshes that are due.
  static void Rebuild() { Vell::UI::Canvas::UpdateAll(); }

  static std::span<const Vell::UI::Vertex> Mesh(const EmojiText& text) { return text.BuiltMesh().Vertices(); }
  /// Corner k of quad q of the mesh.
  static const Vell::UI::Vertex& Corner(const EmojiText& text, int q, int k) {
    return Mesh(text)[static_cast<size_t>(q * 4 + k)];
  }
  static int QuadCount(const EmojiText& text) { return static_cast<int>(Mesh(text).size() / 4); }

  void Click(Vell::Vector2 point) {
    Vell::SimulatedInput::Click(point);
    while (Vell::Input::HasPendingEvents()) Step();
  }

  Vell::Ref<Vell::Camera> camera;
  Vell::Ref<Vell::UI::Canvas> canvas;
};

}  // namespace Halcyra::EmojiTextSpace
