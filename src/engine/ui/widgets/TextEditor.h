#pragma once

#include <algorithm>
#include <string>

#include "engine/base/Callback.h"

namespace Vell::UI {

/// A text with a caret and a selection. Positions count 16-bit units and never fall inside a surrogate pair.
class TextEditor {
 public:
  const std::u16string& Units() const { return units; }
  /// Replaces the text, cut to a limit of units unless that is 0.
  void SetUnits(std::u16string_view value, int limit);
  int Length() const { return static_cast<int>(units.size()); }

  int Caret() const { return caret; }
  int SelectionStart() const { return std::min(caret, anchor); }
  int SelectionEnd() const { return std::max(caret, anchor); }
  bool HasSelection() const { return caret != anchor; }
  std::u16string_view Selection() const;
  /// Moves the caret, and with `extend` leaves the selection's other end where it is.
  void MoveTo(int position, bool extend);
  /// Moves one character to the left (-1) or the right (1); without `extend`, only to that end of a selection.
  void Step(int direction, bool extend);
  void SelectAll();

  /// Puts the characters that `accepts` lets through in place of the selection, as far as the limit allows.
  void Insert(std::u16string_view typed, int limit, FunctionRef<bool(char32_t)> accepts);
  /// Removes the selection, or else the character to the left (-1) or the right (1) of the caret.
  void Erase(int direction);

 private:
  bool SplitsPair(int position) const;
  void EraseSelection();

  std::u16string units;
  int caret = 0;
  int anchor = 0;
};

}  // namespace Vell::UI
