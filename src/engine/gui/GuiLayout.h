#pragma once

#include "engine/gui/Gui.h"

namespace Vell {

/// The controls of `Gui`, placed one below the other, or as the groups around them say. A group's `contents` run inside
/// its call. A size before a style may be left as `{}`.
class GuiLayout {
 public:
  using Contents = FunctionRef<void()>;

  /// A row or a column; gives its rectangle in the coordinates of the area or window that it is in, which means nothing
  /// in a layout pass.
  static Rect Horizontal(Contents contents, const GuiSize& size = {}, const GuiStyle& style = GuiSkin::Current().none);
  static Rect Vertical(Contents contents, const GuiSize& size = {}, const GuiStyle& style = GuiSkin::Current().none);
  /// A column at a place of its own, which clips its contents.
  static void Area(const Rect& rect, Contents contents, const GuiStyle& style = GuiSkin::Current().none);
  /// A column that scrolls. The offset is held within the content, so a huge one shows its end.
  static void ScrollView(Vector2& offset, Contents contents, const GuiSize& size = {},
                         const GuiStyle& style = GuiSkin::Current().none);
  /// As `Gui::Window`, but it grows to fit its contents; a width or height of 0 is left to them.
  static Rect Window(int id, const Rect& rect, std::string_view title, Contents contents,
                     const GuiStyle& style = GuiSkin::Current().window);

  static void Space(float length);
  /// Takes up what room is left.
  static void FlexibleSpace();
  /// Keeps room for the content and gives its rectangle, which means nothing in a layout pass.
  static Rect Reserve(const GuiContent& content, const GuiSize& size, const GuiStyle& style);

  static void Label(const GuiContent& content, const GuiSize& size = {},
                    const GuiStyle& style = GuiSkin::Current().label);
  static bool Button(const GuiContent& content, const GuiSize& size = {},
                     const GuiStyle& style = GuiSkin::Current().button);
  static bool Toggle(bool on, const GuiContent& content, const GuiSize& size = {},
                     const GuiStyle& style = GuiSkin::Current().toggle);
  /// A row of equal buttons of which one is on; returns its index.
  static int Toolbar(int selected, std::span<const GuiContent> items, const GuiSize& size = {},
                     const GuiStyle& style = GuiSkin::Current().button);
  static int Toolbar(int selected, std::span<const std::string> labels, const GuiSize& size = {},
                     const GuiStyle& style = GuiSkin::Current().button);
  static float Slider(float value, float left, float right, const GuiSize& size = {},
                      const GuiStyle& track = GuiSkin::Current().slider,
                      const GuiStyle& thumb = GuiSkin::Current().sliderThumb);
  static std::string TextField(std::string text, const GuiSize& size = {},
                               const GuiStyle& style = GuiSkin::Current().textField);
  static std::string TextArea(std::string text, const GuiSize& size = {},
                              const GuiStyle& style = GuiSkin::Current().textArea);
};

}  // namespace Vell
