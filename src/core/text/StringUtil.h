#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Halcyra {

/// Text functions for the scripts that count, as the UI does, in 16-bit code units. A cut through a surrogate pair
/// leaves its half as U+FFFD.
class StringUtil {
 public:
  static void Describe(Vell::TypeBuilder<StringUtil>& type);

  /// The length of the text in 16-bit code units: 1 for most characters, 2 for one outside the basic plane.
  static int GetCharacterCount(std::string_view text);
  /// Throws when the start or the length reaches outside the text.
  static std::string Substring(std::string_view text, int start, int length);
  /// The position of the last occurrence, compared unit by unit; -1 when there is none.
  static int LastIndexOf(std::string_view text, std::string_view value);
};

}  // namespace Halcyra
