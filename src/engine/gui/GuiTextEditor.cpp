/*
 * Edits a UTF-8 string by means of a caret and an anchor, between which lies the selection. Handle
 * sorts out the event, then either moves the caret or lets ReplaceSelection change the text;
 * typing, pasting and deleting all go through that one method. The string belongs to the caller,
 * so Fit has to run before Handle whenever it may have changed.
 */
#include "engine/gui/GuiTextEditor.h"

#include <algorithm>

#include "engine/base/Utf.h"
#include "engine/input/Clipboard.h"

namespace Vell {
namespace {

// Steps back over continuation bytes, whose top two bits are 10. In a two-byte character at 0,
// position 1 becomes 0. The end of the text is a valid result.
size_t StartOfCharacter(const std::string& text, size_t position) {
  position = std::min(position, text.size());
  while (position > 0 && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) --position;
  return position;
}

size_t Before(const std::string& text, size_t position) {
  return position > 0 ? StartOfCharacter(text, position - 1) : 0;
}

size_t After(const std::string& text, size_t position) {
  if (position < text.size()) Utf::Next(text, position);
  return position;
}

size_t LineStart(const std::string& text, size_t position) {
  // Without an earlier newline rfind gives npos, and npos + 1 wraps to 0. In "ab\ncd", position 4
  // finds the newline at 2 and gives 3.
  return position > 0 ? text.rfind('\n', position - 1) + 1 : 0;
}
// When find gives npos, the largest size_t, the minimum is the end of the text.
size_t LineEnd(const std::string& text, size_t position) { return std::min(text.find('\n', position), text.size()); }

}  // namespace

void GuiTextEditor::MoveTo(size_t position, bool select) {
  caret = position;
  // Leaving the anchor in place is what extends a selection.
  if (!select) anchor = position;
}

void GuiTextEditor::Fit(const std::string& text) {
  caret = StartOfCharacter(text, caret);
  anchor = StartOfCharacter(text, anchor);
}

bool GuiTextEditor::Handle(const InputEvent& event, std::string& text, bool multiline) {
  if (event.kind == InputEvent::Kind::Text) {
    ReplaceSelection(text, event.text, multiline);
    return true;
  }
  if (event.kind != InputEvent::Kind::KeyDown) return false;
  // Control combinations never reach the keys below, so an unknown shortcut is left unhandled.
  if (event.control) return HandleShortcut(event.key, text, multiline);
  switch (event.key) {
    case KeyCode::LeftArrow:
      MoveTo(Before(text, caret), event.shift);
      return true;
    case KeyCode::RightArrow:
      MoveTo(After(text, caret), event.shift);
      return true;
    case KeyCode::Home:
      MoveTo(LineStart(text, caret), event.shift);
      return true;
    case KeyCode::End:
      MoveTo(LineEnd(text, caret), event.shift);
      return true;
    case KeyCode::Backspace:
    case KeyCode::Delete:
      // With nothing selected, moving only the caret selects the one character that is then
      // removed.
      if (caret == anchor) caret = event.key == KeyCode::Delete ? After(text, caret) : Before(text, caret);
      ReplaceSelection(text, "", multiline);
      return true;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      if (multiline) ReplaceSelection(text, "\n", multiline);
      // A single-line field leaves Enter to the caller.
      return multiline;
    default:
      return false;
  }
}

bool GuiTextEditor::HandleShortcut(KeyCode key, std::string& text, bool multiline) {
  if (key == KeyCode::A) {
    anchor = 0;
    caret = text.size();
  } else if (key == KeyCode::V) {
    ReplaceSelection(text, Clipboard::Text(), multiline);
  } else if ((key == KeyCode::C || key == KeyCode::X) && caret != anchor) {
    Clipboard::SetText(text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
    if (key == KeyCode::X) ReplaceSelection(text, "", multiline);
  } else {
    return false;
  }
  return true;
}

void GuiTextEditor::ReplaceSelection(std::string& text, std::string replacement, bool multiline) {
  // Turns "\r\n" into "\n", which a single-line field then shows as one space.
  std::erase(replacement, '\r');
  if (!multiline) std::ranges::replace(replacement, '\n', ' ');
  text.replace(SelectionStart(), SelectionEnd() - SelectionStart(), replacement);
  // The selection's start is still the old one here: replacing bytes 2 to 5 with three bytes puts
  // the caret at 5.
  MoveTo(SelectionStart() + replacement.size(), false);
}

}  // namespace Vell
