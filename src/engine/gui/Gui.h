#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/gui/GuiStyle.h"
#include "engine/input/InputEvent.h"

namespace Vell {

template <class T>
class TypeBuilder;

/// Why `OnGUI` is being called. A layout pass comes before each of the others: one for each event, and one repaint.
enum class GuiPass { Layout, Input, Repaint };

/// The immediate-mode GUI, for developer tools: call these from `OnGUI`. Rectangles run from the top left of the
/// screen, or of the window or area that they are in. `GuiLayout` has the same controls, placed automatically.
class Gui {
 public:
  static void Describe(TypeBuilder<Gui>& type);

  /// Joins the frame. The engine calls it once a component wants `OnGUI`.
  static void Start();

  static GuiPass Pass();
  /// The event of an input pass, until a control has used it; otherwise null.
  static const InputEvent* CurrentEvent();

  /// Multiplies all that is drawn. It is white, and the scale one, at the start of each `OnGUI`.
  static Color Tint();
  static void SetTint(Color value);
  /// Screen pixels for each unit of the rectangles that follow.
  static Vector2 Scale();
  static void SetScale(Vector2 value);
  /// Stands for the text field that has the keyboard; 0 for none.
  static uint64_t KeyboardFocus();
  static void SetKeyboardFocus(uint64_t control);

  /// The size that shows all of the content, padding included.
  static Vector2 Measure(const GuiContent& content, const GuiStyle& style);

  static void Label(const Rect& rect, const GuiContent& content, const GuiStyle& style = GuiSkin::Current().label);
  static void Box(const Rect& rect, const GuiContent& content = {}, const GuiStyle& style = GuiSkin::Current().box);
  /// Stretched over the rectangle; none is plain white.
  static void Image(const Rect& rect, const Ref<Texture>& texture);
  /// True in the one pass in which it is clicked.
  static bool Button(const Rect& rect, const GuiContent& content, const GuiStyle& style = GuiSkin::Current().button);

  // Each of these takes its value and returns it as the user has changed it.
  static bool Toggle(const Rect& rect, bool on, const GuiContent& content,
                     const GuiStyle& style = GuiSkin::Current().toggle);
  static float Slider(const Rect& rect, float value, float left, float right,
                      const GuiStyle& track = GuiSkin::Current().slider,
                      const GuiStyle& thumb = GuiSkin::Current().sliderThumb);
  static std::string TextField(const Rect& rect, std::string text,
                               const GuiStyle& style = GuiSkin::Current().textField);
  static std::string TextArea(const Rect& rect, std::string text, const GuiStyle& style = GuiSkin::Current().textArea);

  /// A window of a fixed size, whose `contents` run inside this call and may lay controls out. Windows cover the other
  /// controls, and later windows earlier ones. Returns the rectangle, moved when the user has dragged it.
  static Rect Window(int id, const Rect& rect, std::string_view title, FunctionRef<void()> contents,
                     const GuiStyle& style = GuiSkin::Current().window);
  /// Inside a window: the part by which it can be dragged.
  static void DragWindow(const Rect& area);

  // For tests and scripted runs, outside `OnGUI`. Labels are compared and listed without their rich-text tags.
  /// The texts of the last repaint, in order, those scrolled out of view too.
  static std::vector<std::string> Labels();
  /// The middle of the control with that text, as input gives positions; nothing when none is in view.
  static std::optional<Vector2> Locate(std::string_view label);
  /// Has the first button, toggle, tab or text field with that text clicked; one press is made in each coming frame.
  /// False when the last repaint drew none.
  static bool Press(std::string_view label);

 private:
  friend class GuiLayout;

  static Rect RunWindow(int id, Rect rect, std::string_view title, FunctionRef<void()> contents, const GuiStyle& style,
                        bool grows);
};

}  // namespace Vell
