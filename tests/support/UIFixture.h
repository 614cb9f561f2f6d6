#pragma once

#include "engine/input/KeyCode.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace Vell::UI {
class InputField;
class ScrollView;
}  // namespace Vell::UI

namespace Testing {

/// A black screen of 200 x 200 pixels under an overlay canvas, ways to fill it, and a player who clicks and types.
/// Areas count from the parent's bottom left, so those directly on the canvas are screen pixels.
class UIFixture : public EngineTest {
 protected:
  UIFixture();

  /// A new object with a rectangle, on the canvas unless a parent is given.
  Vell::UI::RectTransform& NewRect(const Vell::Rect& area, Vell::Transform* parent = nullptr);
  /// The same with a component.
  template <class T>
  T& New(const Vell::Rect& area, Vell::Transform* parent = nullptr) {
    return NewRect(area, parent).GetGameObject().AddComponent<T>();
  }
  Vell::UI::Image& NewImage(const Vell::Rect& area, Vell::Color color = Vell::Color::White,
                            Vell::Transform* parent = nullptr);
  /// White, 20 high.
  Vell::UI::Text& NewText(const Vell::Rect& area, std::string text, Vell::Transform* parent = nullptr);
  /// A control on a white image.
  template <class T>
  T& NewControl(const Vell::Rect& area, Vell::Transform* parent = nullptr) {
    return NewImage(area, Vell::Color::White, parent).GetGameObject().AddComponent<T>();
  }
  /// A masked view on a clear image, with empty content of that size that hangs from its top left corner.
  Vell::UI::ScrollView& NewScrollView(const Vell::Rect& area, Vell::Vector2 contentSize);
  Vell::UI::InputField& NewInputField(const Vell::Rect& area);
  /// Adds a component to the object of another.
  template <class T>
  static T& AddTo(const Vell::Component& other) {
    return other.GetGameObject().AddComponent<T>();
  }

  // Each of these runs the frames that it takes.
  void Click(Vell::Vector2 screenPoint);
  void Click(const Vell::Component& widget) { Click(CenterOf(widget)); }
  void Drag(Vell::Vector2 from, Vell::Vector2 to, int frames = 10);
  void TypeText(std::string text);
  void PressKey(Vell::KeyCode key);
  /// Runs frames until all that `SimulatedInput` has queued is taken.
  void PlayInput();
  /// A pixel of a new frame.
  Vell::Color PixelAt(int x, int y);
  /// How many pixels of a new frame have that colour.
  int PixelsOf(Vell::Color color, float tolerance = 2);

  /// The middle of a widget's rectangle on the screen.
  static Vell::Vector2 CenterOf(const Vell::Component& widget);
  /// A widget's rectangle in the world, which on an overlay is the screen.
  static Vell::Rect AreaOf(const Vell::Component& widget);

  Vell::Ref<Vell::UI::Canvas> canvas;
};

}  // namespace Testing
