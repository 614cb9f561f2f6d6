/*
 * Edits UTF-16 text through two positions, `caret` and `anchor`, whose span is the selection.
 * `MoveTo` clamps a position and steps it back out of a surrogate pair. Typing and deleting both
 * end in `EraseSelection`, which brings the two positions together again.
 */
#include "engine/ui/widgets/TextEditor.h"

#include "engine/base/Utf.h"

namespace Vell::UI {

void TextEditor::SetUnits(std::u16string_view value, int limit) {
  units = value;
  if (limit > 0 && Length() > limit) units.resize(SplitsPair(limit) ? limit - 1 : limit);
  // The old caret may lie beyond the new text, so it is clamped again and any selection dropped.
  MoveTo(caret, false);
}

std::u16string_view TextEditor::Selection() const {
  return std::u16string_view(units).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditor::MoveTo(int position, bool extend) {
  caret = std::clamp(position, 0, Length());
  if (SplitsPair(caret)) --caret;
  if (!extend) anchor = caret;
}

void TextEditor::Step(int direction, bool extend) {
  if (HasSelection() && !extend) return MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
  // With a pair at units 3 and 4, a step right from 3 goes to 5; a target of 4 would be moved back
  // to 3 and the caret would stick.
  MoveTo(caret + (SplitsPair(caret + direction) ? 2 * direction : direction), extend);
}

void TextEditor::SelectAll() {
  anchor = 0;
  caret = Length();
}

void TextEditor::Insert(std::u16string_view typed, int limit, FunctionRef<bool(char32_t)> accepts) {
  for (size_t position = 0; position < typed.size();) {
    const char32_t character = Utf::Next(typed, position);
    std::u16string added;
    Utf::Append(added, character);
    if (!accepts(character)) continue;
    // Selected units count as free room, since they are about to go: a full text with two units
    // selected still takes two.
    if (limit > 0 && Length() - std::ssize(Selection()) + std::ssize(added) > limit) return;
    // Runs only for a character that is accepted and fits, so refused input leaves the selection
    // alone.
    EraseSelection();
    units.insert(caret, added);
    anchor = caret += static_cast<int>(added.size());
  }
}

void TextEditor::Erase(int direction) {
  if (!HasSelection()) Step(direction, true);
  EraseSelection();
}

bool TextEditor::SplitsPair(int position) const {
  return position > 0 && position < Length() && Utf::IsHighSurrogate(units[position - 1]) &&
         Utf::IsLowSurrogate(units[position]);
}

void TextEditor::EraseSelection() {
  units.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  caret = anchor = SelectionStart();
}

}  // namespace Vell::UI
