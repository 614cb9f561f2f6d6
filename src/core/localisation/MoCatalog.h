#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/localisation/PluralRule.h"

namespace Halcyra {

/// A gettext catalogue: a `.mo` file of either byte order, in UTF-8. The texts that it gives last as long as it does.
class MoCatalog {
 public:
  /// Throws when the bytes are cut or malformed.
  explicit MoCatalog(std::string bytes);
  MoCatalog(const MoCatalog&) = delete;

  /// The key under which a text with a context is filed.
  static std::string ContextKey(std::string_view context, std::string_view text);

  /// The translation; for a text with plural forms, the first.
  std::optional<std::string_view> Find(std::string_view key) const { return FindForm(key, 0); }
  /// The form that suits the count.
  std::optional<std::string_view> FindPlural(std::string_view key, int64_t n) const;

 private:
  std::optional<std::string_view> FindForm(std::string_view key, uint64_t form) const;
  void ReadEntries();
  void ReadPluralForms(std::string_view header);

  const std::string bytes;
  std::unordered_map<std::string_view, std::string_view> entries;  ///< The forms of one are parted by NUL.
  PluralRule pluralRule;
  uint64_t formCount = 2;
};

}  // namespace Halcyra
