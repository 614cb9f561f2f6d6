/*
 * Decides from two neighbouring characters, without any state, whether a line may end between
 * them. The order of the tests matters, since the first that applies wins.
 */
#include "engine/text/LineBreaking.h"

#include <string_view>

namespace Vell {
namespace {

constexpr char32_t NoBreakSpace = 0xA0;
constexpr std::u32string_view NeverStartsLine = U"!%),.:;?]}·’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view NeverEndsLine = U"([{‘“〈《「『【〔（［｛￥";

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x1F000;
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
  return character == U' ' || character == U'\t' || character == 0x3000 || character == 0x200B;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after) || before == NoBreakSpace || after == NoBreakSpace) return false;
  if (IsBreakingSpace(before)) return true;
  // A hyphen before a digit does not break, so "-5" stays whole while "well-known" may split.
  if (before == U'-') return after < U'0' || after > U'9';
  // Two neighbours that are both not ideographic stay together, which keeps words whole.
  if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
  return NeverStartsLine.find(after) == std::u32string_view::npos &&
         NeverEndsLine.find(before) == std::u32string_view::npos;
}

}  // namespace Vell
