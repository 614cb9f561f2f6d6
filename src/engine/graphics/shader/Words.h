#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Vell {

/// The words of one line of a shader file, taken from left to right. Quotes keep blanks in a word.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return next == words.size(); }

  /// These throw when the next word is missing or is not what they ask for.
  std::string_view Take();
  float TakeNumber();
  int TakeChoice(std::span<const std::string_view> names);

  /// The next word, left in place; empty at the end.
  std::string_view Peek() const { return AtEnd() ? std::string_view() : words[next]; }

  /// Takes the next word if it is this one, in any case.
  bool Skip(std::string_view word);

  /// Throws when a word is left over.
  void ExpectEnd() const;

  static std::optional<float> ToNumber(std::string_view word);

 private:
  std::vector<std::string_view> words;
  size_t next = 0;
};

}  // namespace Vell
