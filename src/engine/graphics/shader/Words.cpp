/*
 * Cuts a line into words once, in the constructor, and then hands them out through the `next`
 * index. The words are views into the caller's text, which has to outlive them.
 */
#include "engine/graphics/shader/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/Error.h"

namespace Vell {

Words::Words(std::string_view line) {
  constexpr std::string_view blanks = " \t\r";
  for (size_t start = line.find_first_not_of(blanks); start != line.npos; start = line.find_first_not_of(blanks)) {
    line.remove_prefix(start);
    // Counts only at the start of a word: `a//b` stays one word.
    if (line.starts_with("//")) break;
    const bool quoted = line.front() == '"';
    if (quoted) line.remove_prefix(1);
    // A quoted word runs to the next quote, or to the line's end if there is none.
    const size_t end = line.find_first_of(quoted ? "\"" : blanks);
    words.push_back(line.substr(0, end));
    if (end == line.npos) break;
    line.remove_prefix(end + 1);
  }
}

std::string_view Words::Take() {
  if (AtEnd()) throw Error("the line ends too early");
  return words[next++];
}

float Words::TakeNumber() {
  const std::string_view word = Take();
  if (const auto number = ToNumber(word)) return *number;
  throw Error("expected a number, found \"{}\"", word);
}

int Words::TakeChoice(std::span<const std::string_view> names) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (Skip(names[i])) return static_cast<int>(i);
  }
  throw Error("expected one of {}, found \"{}\"", fmt::join(names, ", "), Peek());
}

bool Words::Skip(std::string_view word) {
  // `std::tolower` is undefined for a negative `char`, hence the unsigned type.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  if (AtEnd() || !std::ranges::equal(Peek(), word, {}, lower, lower)) return false;
  ++next;
  return true;
}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw Error("unexpected \"{}\"", Peek());
}

std::optional<float> Words::ToNumber(std::string_view word) {
  // `std::from_chars` does not accept a leading plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word has to be used up, so `2x` is no number.
  return error == std::errc() && end == word.end() ? std::optional(number) : std::nullopt;
}

}  // namespace Vell
