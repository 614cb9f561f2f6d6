#pragma once

#include <string>
#include <utility>

#include "FrameworkTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/Pixels.h"

namespace Testing {

/// The framework's client with an overlay canvas, on which rectangles hang from the screen's top left corner.
class UIPanelTest : public FrameworkTest {
 protected:
  UIPanelTest() { canvas = &NewWith<Vell::UI::Canvas>("Canvas"); }

  /// A rectangle of that size whose top left corner lies at (left, top) from the screen's top left.
  Vell::UI::RectTransform& TopLeftRect(float left, float top, float width, float height,
                                       Vell::Transform* parent = nullptr, std::string name = "Rect") {
    Vell::GameObject& object = NewObject(std::move(name), parent ? parent : &canvas->GetTransform());
    Vell::UI::RectTransform& rect = Vell::UI::RectTransform::Of(object);
    rect.SetAnchors(Vell::Vector2::Up, Vell::Vector2::Up);
    rect.SetPivot(Vell::Vector2::Up);
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({left, -top});
    return rect;
  }

  /// A child that asks a layout for that size.
  Vell::UI::RectTransform& Sized(Vell::Transform& parent, float width, float height, std::string name = "Child") {
    Vell::UI::RectTransform& rect = TopLeftRect(0, 0, 0, 0, &parent, std::move(name));
    auto& element = rect.GetGameObject().AddComponent<Vell::UI::LayoutElement>();
    element.SetPreferredWidth(width);
    element.SetPreferredHeight(height);
    return rect;
  }

  /// A rectangle's area in another's space, from that one's top left corner and with y down: (left, top, w, h).
  static Vell::Rect Placed(const Vell::UI::RectTransform& rect, const Vell::UI::RectTransform& space) {
    const Vell::Rect area = rect.RectIn(space);
    const Vell::Rect frame = space.LocalRect();
    return {area.x - frame.x, frame.YMax() - area.YMax(), area.width, area.height};
  }

  /// A rectangle's area on the screen, in pixels from the bottom left.
  static Vell::Rect ScreenArea(const Vell::UI::RectTransform& rect) {
    return Vell::UI::Transformed(rect.LocalRect(), rect.LocalToWorld());
  }

  /// How many pixels of the last frame inside the area are mostly red, and how many are lit but not red.
  static std::pair<int, int> RedAndOtherPixels(const Vell::Bitmap& screen, const Vell::Rect& area) {
    int red = 0;
    int other = 0;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        if (!area.Contains({x + 0.5f, y + 0.5f})) continue;
        const Vell::Color32 pixel = screen.At(x, y);
        if (pixel.r > 100 && pixel.g < 30 && pixel.b < 30) {
          ++red;
        } else if (pixel.g > 60 || pixel.b > 60) {
          ++other;
        }
      }
    }
    return {red, other};
  }

  Vell::Ref<Vell::UI::Canvas> canvas;
};

}  // namespace Testing
