#include "core/localisation/MoCatalog.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr uint32_t magic = 0x950412DE;
constexpr size_t wordSize = 4;
constexpr size_t rowSize = 2 * wordSize;

// Where the header's words are.
constexpr size_t revisionAt = 4, countAt = 8, originalsAt = 12, translationsAt = 16;

/// Reads the file's words and strings, and nothing outside it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes(bytes) {
    bigEndian = Word(0) != magic;
    if (Word(0) != magic) throw Error("The bytes are no .mo catalogue.");
  }

  uint64_t Word(uint64_t offset) const {
    const std::string_view word = Range(offset, wordSize);
    uint64_t value = 0;
    for (size_t index = 0; index < wordSize; ++index) {
      value = value << 8 | static_cast<uint8_t>(word[bigEndian ? index : wordSize - 1 - index]);
    }
    return value;
  }

  /// The string that a row of a table names, by its length and its offset.
  std::string_view String(uint64_t table, uint64_t row) {
    const uint64_t length = Word(table + row * rowSize);
    // Strings that overlap could make a small file take hours to read.
    stringBytes += length;
    if (stringBytes > bytes.size()) throw Error("The .mo catalogue names more text than it holds.");
    const std::string_view terminated = Range(Word(table + row * rowSize + wordSize), length + 1);
    return terminated.substr(0, length);
  }

 private:
  std::string_view Range(uint64_t offset, uint64_t length) const {
    if (offset + length > bytes.size()) throw Error("The .mo catalogue is cut, or points outside itself.");
    return bytes.substr(offset, length);
  }

  std::string_view bytes;
  bool bigEndian = false;
  uint64_t stringBytes = 0;
};

std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

/// What follows the label in the header, up to the end of that setting.
std::string_view Setting(std::string_view header, std::string_view label) {
  const size_t start = header.find(label);
  if (start == std::string_view::npos) return {};
  header.remove_prefix(start + label.size());
  return header.substr(0, header.find_first_of(";\n"));
}

}  // namespace

MoCatalog::MoCatalog(std::string bytes) : bytes(std::move(bytes)) {
  ReadEntries();
  ReadPluralForms(Find("").value_or(""));
}

void MoCatalog::ReadEntries() {
  Reader reader(bytes);
  if (reader.Word(revisionAt) >> 16 > 1) throw Error("The .mo catalogue is of an unknown revision.");
  for (uint64_t row = 0; row < reader.Word(countAt); ++row) {
    const std::string_view key = UpToNul(reader.String(reader.Word(originalsAt), row));
    entries.try_emplace(key, reader.String(reader.Word(translationsAt), row));
  }
}

void MoCatalog::ReadPluralForms(std::string_view header) {
  // Without a number here, as in a header left as its template has it, the rule of English stays.
  const int count = Strings::ParseInt(Setting(header, "nplurals=")).value_or(0);
  const std::string_view formula = Setting(header, "plural=");
  if (count <= 0 || formula.empty()) return;
  pluralRule = PluralRule(formula);
  formCount = count;
}

std::string MoCatalog::ContextKey(std::string_view context, std::string_view text) {
  return fmt::format("{}\x04{}", context, text);
}

std::optional<std::string_view> MoCatalog::FindPlural(std::string_view key, int64_t n) const {
  if (!entries.contains(key)) return std::nullopt;
  const uint64_t form = pluralRule.Evaluate(static_cast<uint64_t>(n));
  return FindForm(key, form < formCount ? form : 0);
}

std::optional<std::string_view> MoCatalog::FindForm(std::string_view key, uint64_t form) const {
  const auto entry = entries.find(key);
  if (entry == entries.end()) return std::nullopt;

  std::string_view forms = entry->second;
  for (; form > 0; --form) {
    const size_t end = forms.find('\0');
    if (end == std::string_view::npos) return UpToNul(entry->second);
    forms.remove_prefix(end + 1);
  }
  return UpToNul(forms);
}

}  // namespace Halcyra
