/*
 * Counts, cuts and searches UTF-8 text by its positions in UTF-16, and lists the three functions
 * by name in Describe.
 */
#include "core/text/StringUtil.h"

#include "engine/base/Error.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

int StringUtil::GetCharacterCount(std::string_view text) { return static_cast<int>(Utf::Length16(text)); }

std::string StringUtil::Substring(std::string_view text, int start, int length) {
  const std::u16string units = Utf::ToUtf16(text);
  const auto size = static_cast<int64_t>(units.size());
  // Subtracting start from the 64-bit size, instead of adding start and length, keeps two large
  // ints from overflowing. A start equal to the size is accepted with a length of 0.
  if (start < 0 || length < 0 || start > size || length > size - start) {
    throw Error("Substring({}, {}) reaches outside a text of {} units", start, length, size);
  }
  return Utf::ToUtf8(std::u16string_view(units).substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

int StringUtil::LastIndexOf(std::string_view text, std::string_view value) {
  const std::u16string units = Utf::ToUtf16(text);
  // An empty value is found at the very end, so the result is then the text's length.
  const size_t found = units.rfind(Utf::ToUtf16(value));
  return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

void StringUtil::Describe(TypeBuilder<StringUtil>& type) {
  type.Static("GetCharacterCount", &GetCharacterCount)
      .Static("Substring", &Substring)
      .Static("LastIndexOf", &LastIndexOf);
}

}  // namespace Halcyra
