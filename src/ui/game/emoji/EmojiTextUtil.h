#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "ui/game/emoji/EmojiInfo.h"

namespace Vell {
class TextGenerator;
}

namespace Halcyra::EmojiTextSpace {

/// The emoji table and the parser of emoji markup, shared by every emoji text.
///
/// Markup: `[name]` is an emoji of the table (`[!name]` shows «[name]»); `<button><3>…</button>` is a clickable span
/// with index 3; `<line>…</line>` is underlined; `<flash>…</flash>` flashes; any other tag is passed to the text
/// generator as rich text when a later closing tag matches it, and shows as written when none does. Parsing turns
/// markup into the display text and records, for every visible character, what it belongs to.
///
/// Output positions are 16-bit code units of the display text as written, before the line breaks that keep long
/// emoji on one line. A glyph index counts the visible characters before it: all but tab, line feed, the second
/// half of a surrogate pair and the characters of matched rich-text tags. Main thread only.
class EmojiTextUtil {
 public:
  static void Describe(Vell::TypeBuilder<EmojiTextUtil>& type);

  static constexpr int emojiLayer = 1;              ///< The layer bit of a character written for an emoji.
  static constexpr int buttonLayer = 2;             ///< The layer bit of a character inside a button span.
  static constexpr int underLineLayer = 4;          ///< The layer bit of a character inside an underline span.
  static constexpr int flashLayer = 8;              ///< The layer bit of a character inside a flash span.
  static constexpr char16_t emojiChar = u'\u54C1';  ///< Written once for each cell of an emoji.
  static constexpr char16_t breakingSpace = u' ';
  static constexpr char16_t noBreakingSpace = u'\u00A0';  ///< What every space becomes.

  /// What a written character belongs to.
  struct CharInfo {
    static void Describe(Vell::TypeBuilder<CharInfo>& type);
    bool operator==(const CharInfo&) const = default;

    int customLayer = 0;   ///< The layer bits active when it was written.
    int buttonIndex = -1;  ///< -1 outside a button, or for a button without an index.
    int lineIndex = -1;    ///< -1 when not underlined; the first underline span of a text is 0.
  };

  /// The records of one text, reused by handle id. The maps are sorted by their key, which is also the order in
  /// which they were filled.
  struct EmojiTextHandle {
    void Clear();

    std::vector<std::pair<int, CharInfo>> charInfoDic;    ///< Output position to what it belongs to, when anything.
    std::vector<std::pair<int, EmojiInfo>> emojiInfoDic;  ///< Output position of a placeholder to its emoji.
    std::vector<int> indexMap;                            ///< Glyph index to output position.
    std::vector<std::pair<int, int>> emojiIndexMap;       ///< Output position of a placeholder to its glyph index.
    std::vector<int> offsetList;  ///< Output positions before which a line break went in, ascending.
    const Vell::TextGenerator* textGenerator = nullptr;  ///< Set only while the text builds its mesh.
  };

  /// The custom tags and their layer bits.
  static const std::unordered_map<std::u16string_view, int>& customLabel();

  /// Replaces the table with one made from its text: a header line, then one line per emoji of at least 8
  /// tab-separated fields (unused, name, cell count, x, y, width, height, flags). Empty lines are skipped. A short
  /// line, a number that does not read or a repeated name throws, keeping the lines before it.
  static void BuildEmojiLookUp(std::string_view emojiContent);
  /// Whether a table has been built; until then every text parses to itself.
  static bool HasEmojiLookUp();
  static const EmojiInfo* FindEmoji(std::u16string_view name);

  /// The lowest free handle id, or a new one.
  static int AllocEmojiTextHandle();
  /// Clears the handle and frees its id; logs an error for an id that was never handed out.
  static void ReleaseEmojiTextHandle(int id);
  /// The records of a handle, or null for an id that was never handed out.
  static const EmojiTextHandle* Handle(int handleID);

  /// Parses markup into the handle's records and gives the display text. An id that was never handed out gives the
  /// content unchanged.
  static std::u16string ParseText(std::u16string_view content, const EmojiTextSetting& setting, int handleID);
  /// The same for UTF-8; malformed bytes become U+FFFD.
  static std::string ParseText(std::string_view content, const EmojiTextSetting& setting, int handleID);

  /// Lends the handle the generator that holds its mesh's layout; null takes it back. False for an unknown id.
  static bool SetTextGenerator(int handleID, const Vell::TextGenerator* generator);

  /// The output position of a glyph.
  static bool TryGetNewIndex(int handleID, int index, int& newIndex);
  /// The emoji of a placeholder glyph; `EmojiInfo::Empty` for any other.
  static bool TryGetEmojiInfo(int handleID, int index, EmojiInfo& emojiInfo);
  /// True inside a button span; the index may still be -1.
  static bool TryGetButtonIndex(int handleID, int index, int& buttonIndex);
  /// True inside an underline span.
  static bool TryGetUnderLineIndex(int handleID, int index, int& lineIndex);
  /// Whether the glyph lies inside a flash span of the handle's last parse; false for an unknown handle or index.
  static bool IsFlash(int handleID, int index);
  /// Whether two glyphs lie on one line of the generator lent to the handle; true when it has fewer than 2 lines.
  static bool IsSameLine(int handleID, int indexA, int indexB);
  /// The same test against a given layout of the handle's display text.
  static bool SameLine(const EmojiTextHandle& handle, const Vell::TextGenerator& generator, int indexA, int indexB);
  /// The line breaks inserted at or before an output position: how far it moved in the laid-out text.
  static int GetLineOffset(int handleID, int index);
  /// The glyph indices of all placeholders, in order.
  static std::vector<int> GetEmojiIndex(int handleID);
};

}  // namespace Halcyra::EmojiTextSpace
