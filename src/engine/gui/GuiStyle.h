#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/object/Ref.h"
#include "engine/text/TextStyle.h"

namespace Vell {

class Texture;

/// Room along the four sides of a rectangle.
struct GuiInsets {
  static constexpr GuiInsets All(float room) { return {room, room, room, room}; }

  /// Along axis 0, x, or 1, y.
  float Before(int axis) const { return axis == 0 ? left : top; }
  float After(int axis) const { return axis == 0 ? right : bottom; }
  Vector2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.Position() + Vector2(left, top), rect.Size() - Total()}; }

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

/// How a control looks in one state.
struct GuiLook {
  Color fill;
  Color textColor{0.92F, 0.93F, 0.95F};
  Ref<Texture> background;  ///< Stretched over the control, in place of the fill and the outline.
};

/// Whether a control's text may show beyond its rectangle.
enum class TextClipping { Clip, Overflow };

/// The look and the measures of a control. Copy one of the skin's and change it.
struct GuiStyle {
  GuiLook normal;
  // A state without a look of its own takes the nearest plainer one.
  std::optional<GuiLook> hover, active, onNormal, onHover, onActive;
  Color outline;

  GuiInsets margin;
  GuiInsets padding;
  Vector2 contentOffset;
  float fixedWidth = 0;  ///< 0 lets the content decide.
  float fixedHeight = 0;
  bool stretchWidth = true;
  bool stretchHeight = false;

  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;
  TextClipping clipping = TextClipping::Clip;  ///< Overflow still keeps to the enclosing area or window.
  bool checkBox = false;                       ///< The background is a small box in the left padding.
};

/// The styles that controls use unless they are given another.
struct GuiSkin {
  /// The skin in use; changes to it last until the engine ends.
  static GuiSkin& Current();

  GuiSkin();

  GuiStyle none, label, box, button, toggle, textField, textArea, window, slider, sliderThumb;
};

/// What a control shows: a text, or else a picture. It borrows the text for the length of a call.
struct GuiContent {
  GuiContent() = default;
  GuiContent(const char* text) : text(text) {}
  GuiContent(std::string_view text) : text(text) {}
  GuiContent(const std::string& text) : text(text) {}
  /// The text is not shown, but names the control for `Gui::Press`.
  GuiContent(Ref<Texture> image, std::string_view text = {}) : text(text), image(std::move(image)) {}

  std::string_view text;
  Ref<Texture> image;
};

/// What a laid-out control asks for beyond its style: `{.width = 100, .height = 40}`.
struct GuiSize {
  std::optional<float> width, height;
  std::optional<float> minWidth, maxWidth, minHeight, maxHeight;
  std::optional<bool> stretchWidth, stretchHeight;
};

}  // namespace Vell
