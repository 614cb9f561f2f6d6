/*
 * Serves words by number from a table filled once, from the setting or else by spelling the
 * numbers from 0 up, so equal settings give equal tables.
 */
#include "core/packaged/WordLibrary.h"

#include <cstdlib>

#include "engine/application/Settings.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr size_t GeneratedWordCount = 14302;

/// Spells a number in three syllables.
std::string GenerateWord(size_t number) {
  // For 10: 10 % 9 picks "d", the remaining 1 picks "e", and zeros fill up to "debaba". Three
  // syllables have 91,125 spellings, so the generated words all differ.
  constexpr std::string_view consonants = "bdklmnrst";
  constexpr std::string_view vowels = "aeiou";
  std::string word;
  for (const std::string_view letters : {consonants, vowels, consonants, vowels, consonants, vowels}) {
    word += letters[number % letters.size()];
    number /= letters.size();
  }
  return word;
}

struct Words : Singleton<Words> {
  Words() : enWordAry(Strings::Split(Settings::Get("scrambleWords", ""), ',', Strings::EmptyParts::Drop)) {
    if (!enWordAry.empty()) return;
    while (enWordAry.size() < GeneratedWordCount) enWordAry.push_back(GenerateWord(enWordAry.size()));
  }

  std::vector<std::string> enWordAry;
};

}  // namespace

const std::string& WordLibrary::GetEnWord(int32_t index) {
  const std::vector<std::string>& words = Words::Instance().enWordAry;
  // Widened first, because the magnitude of the lowest `int32_t` does not fit in 32 bits.
  return words[static_cast<size_t>(std::abs(int64_t{index})) % words.size()];
}

}  // namespace Halcyra
