/*
 * Paints the whole window anew at each OnGUI call: a backdrop first, then the heading, the error
 * and the footer over it. The layout is worked out from the window's current size at each call, so
 * it follows a resize.
 */
#include "app/StartupErrorScreen.h"

#include "engine/gui/Gui.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float Margin = 24;       ///< Pixels between the window's edge and the text.
constexpr float HeadingRoom = 40;  ///< Pixels from the heading's top to the error's.
constexpr float FooterRoom = 20;
constexpr float FooterGap = 10;  ///< Keeps a long error clear of the footer.

constexpr const char* Footer = "The terminal has the same text. Close the window to end.";

// Starts from a copy of the skin's label, so that the changes here do not reach the skin that
// other views draw with.
GuiStyle TextStyle(int fontSize, Color color) {
  GuiStyle style = GuiSkin::Current().label;
  style.normal = {.fill = {}, .textColor = color, .background = {}};
  style.fontSize = fontSize;
  style.wordWrap = true;
  style.richText = false;  // A traceback's angle brackets are no markup.
  style.padding = {};
  return style;
}

}  // namespace

void StartupErrorScreen::OnGUI() {
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  GuiStyle backdrop = GuiSkin::Current().box;
  backdrop.normal = {.fill = Color(0.12F, 0.05F, 0.06F, 1), .textColor = {}, .background = {}};
  backdrop.outline = {};
  Gui::Box({0, 0, width, height}, {}, backdrop);
  Gui::Label({Margin, Margin, width - 2 * Margin, HeadingRoom}, Heading, TextStyle(22, Color(1, 0.55F, 0.5F, 1)));
  const float top = Margin + HeadingRoom;
  // The footer is placed from the bottom edge up, and the error gets what remains. At a height of
  // 600, the footer starts at 556 and the error runs from 64 to 546.
  const float bottom = height - Margin - FooterRoom;
  const float textBottom = bottom - FooterGap;
  Gui::Label({Margin, top, width - 2 * Margin, textBottom - top}, text, TextStyle(15, Color(0.95F, 0.93F, 0.9F, 1)));
  Gui::Label({Margin, bottom, width - 2 * Margin, FooterRoom}, Footer, TextStyle(13, Color(0.6F, 0.58F, 0.56F, 1)));
}

void StartupErrorScreen::Describe(TypeBuilder<StartupErrorScreen>& type) {
  type.Unnamed().Property("Text", &StartupErrorScreen::Text);
}

}  // namespace Halcyra
