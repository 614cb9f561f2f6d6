#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8 and UTF-16. Nothing here throws: whatever is malformed becomes U+FFFD.
namespace Vell::Utf {

inline constexpr char32_t Replacement = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Whether a code point is a decimal digit of any script ("0" to "9", the full-width ones, the Arabic-Indic ones, ...),
/// as "\d" in a pattern counts them.
bool IsDecimalDigit(char32_t codePoint);

/// Reads the code point at a position before the end, and moves the position past it.
char32_t Next(std::string_view text, size_t& position);
char32_t Next(std::u16string_view text, size_t& position);
void Append(std::string& text, char32_t codePoint);
void Append(std::u16string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
/// The same into a string whose storage is reused.
void ToUtf16(std::string_view text, std::u16string& units);
std::string ToUtf8(std::u16string_view text);
bool IsValid(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

/// The length in 16-bit units.
size_t Length16(std::string_view text);
/// The size in bytes of the longest start of the text that has at most so many 16-bit units; no pair is split.
size_t ByteOffset(std::string_view text, size_t units);

}  // namespace Vell::Utf
