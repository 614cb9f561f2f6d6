#pragma once

#include <string>

#include "engine/input/InputEvent.h"

namespace Vell {

/// The caret and the selection of the text field that has the keyboard. Positions are bytes of its UTF-8 text.
class GuiTextEditor {
 public:
  size_t Caret() const { return caret; }
  size_t SelectionStart() const { return std::min(caret, anchor); }
  size_t SelectionEnd() const { return std::max(caret, anchor); }

  void MoveTo(size_t position, bool select);
  /// Keeps the positions on characters of a text that the program may have changed.
  void Fit(const std::string& text);
  /// Carries out typing or an editing key. False when the event is neither.
  bool Handle(const InputEvent& event, std::string& text, bool multiline);

 private:
  bool HandleShortcut(KeyCode key, std::string& text, bool multiline);
  void ReplaceSelection(std::string& text, std::string replacement, bool multiline);

  size_t caret = 0;
  size_t anchor = 0;
};

}  // namespace Vell
