/*
 * Converts text between UTF-8 and UTF-16 one code point at a time: a `Next` overload decodes at a
 * position and moves it on, and an `Append` overload encodes the result. Each `Next` advances by
 * at least one unit, which is what ends the loops here. Broken input turns into `Replacement`
 * inside `Next`, so `Length16` and `ByteOffset` count the same units that `ToUtf16` writes.
 */
#include "engine/base/Utf.h"

#include <utf8/core.h>
#include <utf8/unchecked.h>

#include <iterator>

namespace Vell::Utf {
namespace {

constexpr char32_t FirstPaired = 0x10000;

// Surrogates and values above 0x10FFFF have no valid encoding in either form, so both `Append`
// overloads pass through here first.
char32_t Encodable(char32_t codePoint) {
  return codePoint > 0x10FFFF || IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint) ? Replacement : codePoint;
}

template <class Result, class Text>
Result Convert(Text text) {
  Result result;
  // Enough for UTF-16, as no UTF-8 sequence gives more units than it has bytes; towards UTF-8 the
  // string may still grow, by up to three bytes a unit.
  result.reserve(text.size());
  for (size_t position = 0; position < text.size();) Append(result, Next(text, position));
  return result;
}

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  // The lead byte alone sets the length. A stray continuation byte such as 0x82 counts as 2 and
  // then fails `IsValid`, as does a sequence that `substr` cut short at the end.
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  const std::string_view sequence = text.substr(position, length);
  if (lead >= 0x80 && !IsValid(sequence)) {
    // Skips one byte, not the whole length, so sound text after the damage survives: E2 82 41
    // gives two replacements and then "A".
    ++position;
    return Replacement;
  }
  position += length;
  return utf8::unchecked::peek_next(sequence.begin());
}

char32_t Next(std::u16string_view text, size_t& position) {
  const char32_t unit = text[position++];
  // A high surrogate without its partner is replaced alone; the unit after it is left for the next
  // call.
  if (!IsHighSurrogate(unit) || position == text.size() || !IsLowSurrogate(text[position])) return Encodable(unit);
  // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return FirstPaired + ((unit - 0xD800) << 10) + (text[position++] - 0xDC00);
}

void Append(std::string& text, char32_t codePoint) {
  utf8::unchecked::append(Encodable(codePoint), std::back_inserter(text));
}

void Append(std::u16string& text, char32_t codePoint) {
  codePoint = Encodable(codePoint);
  if (codePoint < FirstPaired) {
    text += static_cast<char16_t>(codePoint);
  } else {
    text += static_cast<char16_t>(0xD800 + ((codePoint - FirstPaired) >> 10));
    // The low ten bits of `FirstPaired` are zero, so they need no subtraction here: 0x1F600 gives
    // DE00.
    text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
  }
}

std::u16string ToUtf16(std::string_view text) { return Convert<std::u16string>(text); }

std::string ToUtf8(std::u16string_view text) { return Convert<std::string>(text); }

bool IsValid(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

void ToUtf16(std::string_view text, std::u16string& units) {
  units.clear();
  for (size_t position = 0; position < text.size();) Append(units, Next(text, position));
}

bool IsDecimalDigit(char32_t codePoint) {
  // The zeros of the runs of ten decimal digits in the basic plane.
  static constexpr char32_t Zeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                                       0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                                       0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                       0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
  for (const char32_t zero : Zeros) {
    if (codePoint >= zero && codePoint < zero + 10) return true;
  }
  return false;
}

size_t Length16(std::string_view text) {
  size_t units = 0;
  for (size_t position = 0; position < text.size();) units += Next(text, position) < FirstPaired ? 1 : 2;
  return units;
}

size_t ByteOffset(std::string_view text, size_t units) {
  size_t offset = 0;
  // `offset` follows `position` only once a character has fitted, so a break leaves it before the
  // one that did not. With 2 units left, "a" takes one, a following pair needs two, and the result
  // is 1.
  for (size_t position = 0; position < text.size(); offset = position) {
    const size_t width = Next(text, position) < FirstPaired ? 1 : 2;
    if (width > units) break;
    units -= width;
  }
  return offset;
}

}  // namespace Vell::Utf
