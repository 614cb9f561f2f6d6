/*
 * Turns a text into one style per UTF-16 unit, so that indices into the text and the styles agree.
 * Read works in a fixed order: FindTags collects well-formed tags, MatchTags marks those that form
 * pairs, and a last pass fills the styles, with a stack of outer styles to return to at closing
 * tags. Unmatched tags take the style around them and so remain visible. The tags hold views into
 * the text, which must therefore live through the call.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace Vell {
namespace {

// The closing ">" must be among this many units after the "<", so at most 47 stand between them.
constexpr size_t LongestTag = 48;
// FindTags casts a name's index to Kind, so both must keep one order, with the kinds that take a
// value from Size on.
constexpr std::array<std::u16string_view, 5> TagNames{u"b", u"i", u"size", u"color", u"material"};

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

constexpr NamedColor NamedColors[] = {
    {"aqua", 0x00ffff},     {"black", 0x000000},     {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"gray", 0x808080},     {"green", 0x008000},     {"grey", 0x808080},   {"lime", 0x00ff00},   {"magenta", 0xff00ff},
    {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},  {"orange", 0xffa500}, {"purple", 0x800080},
    {"red", 0xff0000},      {"silver", 0xc0c0c0},    {"teal", 0x008080},   {"white", 0xffffff},  {"yellow", 0xffff00},
    {"darkblue", 0x00008b}, {"lightblue", 0xadd8e6}, {"fuchsia", 0xff00ff}};

/// A tag's value in lower case, without quotes, blanks and "#".
std::string Normalised(std::u16string_view value) {
  std::string result;
  for (const char16_t unit : value) {
    if (std::u16string_view(u"\"'# ").find(unit) != std::u16string_view::npos) continue;
    result += unit >= u'A' && unit <= u'Z' ? static_cast<char>(unit - u'A' + 'a')
              : unit < 0x80                ? static_cast<char>(unit)
                                           : '?';
  }
  return result;
}

/// A colour name, or 3, 4, 6 or 8 hexadecimal digits, as 0xRRGGBBAA.
std::optional<uint32_t> ReadColor(std::string text) {
  for (const NamedColor& named : NamedColors) {
    if (named.name == text) return named.rgb << 8 | 0xff;
  }
  if (text.size() == 3 || text.size() == 4) {
    // Doubles each digit in place: "f80" becomes "ff80", "ff880" and then "ff8800".
    for (size_t i = 0; i < text.size(); i += 2) text.insert(i, 1, text[i]);
  }
  if (text.size() == 6) text += "ff";
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 8 || std::from_chars(text.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return rgba;
}

}  // namespace

const std::vector<UnitStyle>& Markup::Read(std::u16string_view text, const UnitStyle& plain, bool richText) {
  styles.clear();
  if (richText) {
    FindTags(text);
    MatchTags();
    UnitStyle current = plain;
    for (const Tag& tag : tags) {
      if (!tag.matched) continue;
      // The units since the last matched tag take the current style, then the tag's own units are
      // marked. In "a<b>c</b>", unit 0 is plain, 1 to 3 are tag, 4 is bold and 5 to 8 are tag.
      styles.resize(tag.start, current);
      styles.resize(tag.end, {.size = plain.size, .color = plain.color, .isTag = true});
      if (tag.closes) {
        // Matched pairs nest, so the stack holds the style from before the opening tag here.
        current = outerStyles.back();
        outerStyles.pop_back();
      } else {
        outerStyles.push_back(current);
        current = Apply(tag, current, plain);
      }
    }
  }
  styles.resize(text.size(), plain);
  return styles;
}

void Markup::FindTags(std::u16string_view text) {
  tags.clear();
  for (size_t start = text.find(u'<'); start != std::u16string_view::npos; start = text.find(u'<', start + 1)) {
    std::u16string_view inside = text.substr(start + 1, LongestTag);
    const size_t length = inside.find_first_of(u"<>");
    if (length == std::u16string_view::npos || inside[length] == u'<') continue;
    inside = inside.substr(0, length);

    Tag tag{.closes = inside.starts_with(u'/'), .start = start, .end = start + length + 2};
    if (tag.closes) inside.remove_prefix(1);
    const size_t equals = inside.find(u'=');
    const auto name = std::ranges::find(TagNames, inside.substr(0, equals));
    if (name == TagNames.end()) continue;
    tag.kind = static_cast<Kind>(name - TagNames.begin());
    const bool hasValue = equals != std::u16string_view::npos;
    // Rejects "<b=1>", "<size>" and "</size=3>": a value must be there exactly for opening tags
    // from Size on.
    if (hasValue != (!tag.closes && tag.kind >= Kind::Size)) continue;
    if (hasValue) tag.value = inside.substr(equals + 1);
    tags.push_back(tag);
  }
}

void Markup::MatchTags() {
  openTags.clear();
  std::array<int, static_cast<size_t>(Kind::Count)> openCounts{};
  for (size_t index = 0; index < tags.size(); ++index) {
    Tag& tag = tags[index];
    int& openCount = openCounts[static_cast<size_t>(tag.kind)];
    if (!tag.closes) {
      openTags.push_back(index);
      ++openCount;
    }
    // Tags that were opened inside the pair and are still open stay unmatched.
    while (tag.closes && openCount > 0 && !tag.matched) {
      // An openCount above 0 means that an opening of this kind is on the stack, so it cannot run
      // empty. In "<b><i>x</b></i>", "</b>" discards "<i>" and pairs with "<b>", and "</i>" then
      // finds no partner.
      Tag& opening = tags[openTags.back()];
      openTags.pop_back();
      --openCounts[static_cast<size_t>(opening.kind)];
      opening.matched = tag.matched = opening.kind == tag.kind;
    }
  }
}

UnitStyle Markup::Apply(const Tag& tag, UnitStyle style, const UnitStyle& plain) {
  if (tag.kind == Kind::Bold || tag.kind == Kind::Italic) {
    const FontStyle added = tag.kind == Kind::Bold ? FontStyle::Bold : FontStyle::Italic;
    style.style = static_cast<FontStyle>(static_cast<int>(style.style) | static_cast<int>(added));
  } else if (tag.kind == Kind::Size) {
    const std::string digits = Normalised(tag.value);
    int size = 0;
    // Reads the leading number, so "20px" gives 20. Without digits or on overflow the size stays 0
    // and the tag changes nothing.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (size > 0) style.size = size;
  } else if (tag.kind == Kind::Color) {
    if (const std::optional<uint32_t> rgba = ReadColor(Normalised(tag.value))) {
      // A tag alpha of 128 with a plain alpha of 128 gives 64. The plain alpha is used, not the
      // enclosing tag's, so nested tags do not fade twice.
      style.color =
          Color32(static_cast<uint8_t>(*rgba >> 24), static_cast<uint8_t>(*rgba >> 16),
                  static_cast<uint8_t>(*rgba >> 8), static_cast<uint8_t>((*rgba & 0xff) * plain.color.a / 255));
    }
  }
  return style;
}

}  // namespace Vell
