#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/graphics/Text.h"
#include "ui/game/emoji/EmojiState.h"
#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra::EmojiTextSpace {

using namespace Vell;
using CharInfo = EmojiTextUtil::CharInfo;
using EmojiTextHandle = EmojiTextUtil::EmojiTextHandle;

namespace {

/// One rich-text tag that was opened.
struct LableInfo {
  std::u16string lable;      ///< The text between `<` and `>`.
  bool isVellLable = false;  ///< A closing tag matched it, so it is rich text.
  bool hasChecked = false;   ///< It was matched or passed over and can no longer be closed.
};

enum class Mode { Plain, Rich };

/// The most rounds of line breaks before long emoji in one parse: the first round and one after each break. Long
/// emoji after that many breaks stay where the last round put them.
constexpr int maxLongEmojiLayouts = 64;

/// The value at a key of records sorted by key, or null.
template <class Value>
const Value* FindAt(const std::vector<std::pair<int, Value>>& records, int key) {
  const auto found =
      std::lower_bound(records.begin(), records.end(), key,
                       [](const std::pair<int, Value>& record, int wanted) { return record.first < wanted; });
  return found != records.end() && found->first == key ? &found->second : nullptr;
}

/// The scratch of one parse. It is emptied, never made anew, so that a parse allocates little beyond its output.
class MarkupParser {
 public:
  std::u16string Parse(std::u16string_view content, const EmojiTextSetting& setting, EmojiTextHandle& handle);

 private:
  void Reset(EmojiTextHandle& handle);
  void Scan();
  void FlushPending();
  void HandleTag(std::u16string_view tag);
  void ReadButtonIndex();
  void ChangeLayerCount(int layer, int change);
  void HandleEmoji(std::u16string_view name);
  void WriteEmoji(const EmojiInfo& emoji);
  int GetEmojiSize(const EmojiInfo& emoji) const;

  void Append(char16_t ch, Mode mode);
  void Append(std::u16string_view text, Mode mode);
  void Emit(char16_t ch, const CharInfo& info, bool rich);
  CharInfo CurrentCharInfo() const { return {layerMask, curButtonIndex, curUnderLineIndex}; }
  void AppendCharChche();

  void VellLabelBegin(std::u16string_view tag);
  void VellLabelEnd(std::u16string_view name);
  static bool CompareLabel(std::u16string_view a, std::u16string_view b);

  void AutoPadding();

  std::u16string_view content;
  size_t cursor = 0;  ///< The next unit of `content` the scan reads.
  const EmojiTextSetting* setting = nullptr;
  EmojiTextHandle* curOperationHandle = nullptr;

  std::u16string builder;            ///< A pending tag or bracket, with its opening character.
  std::u16string newContentBuilder;  ///< The display text.
  int layerMask = 0;
  std::array<int, 16> layerMaskCache{};  ///< Nesting count per layer bit.
  std::vector<LableInfo> labelList;
  std::vector<char16_t> charCache;  ///< Characters held back until their tags are resolved...
  std::vector<CharInfo> charInfoCache;
  std::vector<int> labelIndexCache;   ///< ...and the tag each belongs to, or -1.
  std::vector<EmojiInfo> emojiCache;  ///< Emoji waiting for their placeholder to be emitted.
  size_t emojiCacheHead = 0;
  int curButtonIndex = -1;
  int curUnderLineIndex = -1;
  int validCharCount = 0;
  bool hasLongEmoji = false;
  std::vector<int> longEmojiIndexList;
};

void MarkupParser::Reset(EmojiTextHandle& handle) {
  layerMask = 0;
  layerMaskCache.fill(0);
  builder.clear();
  newContentBuilder.clear();
  labelList.clear();
  charCache.clear();
  charInfoCache.clear();
  labelIndexCache.clear();
  emojiCache.clear();
  emojiCacheHead = 0;
  curButtonIndex = -1;
  curUnderLineIndex = -1;
  validCharCount = 0;
  curOperationHandle = &handle;
  handle.Clear();
  hasLongEmoji = false;
}

std::u16string MarkupParser::Parse(std::u16string_view text, const EmojiTextSetting& settingOfText,
                                   EmojiTextHandle& handle) {
  Reset(handle);
  if (!EmojiTextUtil::HasEmojiLookUp() || text.empty()) return std::u16string(text);
  content = text;
  setting = &settingOfText;
  newContentBuilder.reserve(text.size());
  Scan();
  AppendCharChche();
  FlushPending();
  if (hasLongEmoji) AutoPadding();
  std::u16string result = newContentBuilder;
  // The views and the handle go out of use with the call.
  content = {};
  setting = nullptr;
  curOperationHandle = nullptr;
  return result;
}

void MarkupParser::Scan() {
  bool inTag = false;
  bool inBracket = false;
  for (cursor = 0; cursor < content.size();) {
    const char16_t ch = content[cursor++];
    if (ch == u'<') {
      if (inTag || inBracket) FlushPending();
      inTag = true;
      inBracket = false;
      builder.push_back(ch);
    } else if (ch == u'>' && inTag) {
      const std::u16string tag = builder.substr(1);
      builder.clear();
      inTag = false;
      HandleTag(tag);
    } else if (ch == u'[') {
      if (inTag || inBracket) FlushPending();
      inTag = false;
      inBracket = true;
      builder.push_back(ch);
    } else if (ch == u']' && inBracket) {
      const std::u16string name = builder.substr(1);
      builder.clear();
      inBracket = false;
      HandleEmoji(name);
    } else if (inTag || inBracket) {
      builder.push_back(ch);
    } else {
      Append(ch, Mode::Plain);
    }
  }
}

void MarkupParser::FlushPending() {
  // Appending never reads the builder, so it can be written from where it is.
  for (const char16_t ch : builder) Append(ch, Mode::Plain);
  builder.clear();
}

void MarkupParser::HandleTag(std::u16string_view tag) {
  const auto& custom = EmojiTextUtil::customLabel();
  if (tag.starts_with(u'/')) {
    const std::u16string_view name = tag.substr(1);
    if (const auto found = custom.find(name); found != custom.end()) {
      ChangeLayerCount(found->second, -1);
      if (found->second == EmojiTextUtil::buttonLayer) curButtonIndex = -1;
    } else {
      VellLabelEnd(name);
    }
    return;
  }
  const auto found = custom.find(tag);
  if (found == custom.end()) {
    VellLabelBegin(tag);
    Append(u'<', Mode::Rich);
    Append(tag, Mode::Rich);
    Append(u'>', Mode::Rich);
    return;
  }
  ChangeLayerCount(found->second, +1);
  if (found->second == EmojiTextUtil::buttonLayer) ReadButtonIndex();
  if (found->second == EmojiTextUtil::underLineLayer) ++curUnderLineIndex;
}

void MarkupParser::ReadButtonIndex() {
  curButtonIndex = -1;
  if (cursor >= content.size() || content[cursor] != u'<') return;
  const size_t close = content.find(u'>', cursor + 1);
  if (close == std::u16string_view::npos) return;
  const std::u16string_view digits = content.substr(cursor + 1, close - cursor - 1);
  // Only ASCII can make a number, and a longer run would not fit in an int anyway.
  if (digits.size() > 32) return;
  std::string ascii;
  for (const char16_t unit : digits) {
    if (unit > 0x7F) return;
    ascii.push_back(static_cast<char>(unit));
  }
  const std::optional<int> index = Strings::ParseInt(ascii);
  if (!index) return;
  curButtonIndex = *index;
  cursor = close + 1;
}

void MarkupParser::ChangeLayerCount(int layer, int change) {
  const int bit = std::countr_zero(static_cast<unsigned>(layer));
  int& count = layerMaskCache[static_cast<size_t>(bit)];
  count += change;
  layerMask = count > 0 ? (layerMask | layer) : (layerMask & ~layer);
}

void MarkupParser::HandleEmoji(std::u16string_view name) {
  if (name.starts_with(u'!')) {
    Append(u'[', Mode::Plain);
    Append(name.substr(1), Mode::Plain);
    Append(u']', Mode::Plain);
  } else if (const EmojiInfo* emoji = EmojiTextUtil::FindEmoji(name)) {
    WriteEmoji(*emoji);
  } else {
    Append(u'[', Mode::Plain);
    Append(name, Mode::Plain);
    Append(u']', Mode::Plain);
  }
}

int MarkupParser::GetEmojiSize(const EmojiInfo& emoji) const {
  if (emoji.IsIgnoreScale()) return -1;
  float scale = 0;
  if (setting->emojiScale != 1 && emoji.IsNormalEmoji()) {
    scale = setting->emojiScale;
  } else if (setting->bigEmojiScale != 1 && emoji.IsBigEmoji()) {
    scale = setting->bigEmojiScale;
  } else if (setting->longEmojiScale != 1 && emoji.IsLongEmoji()) {
    scale = setting->longEmojiScale;
  } else {
    return -1;
  }
  return Math::FloorToInt(static_cast<double>(scale) * setting->fontSize);
}

void MarkupParser::WriteEmoji(const EmojiInfo& emoji) {
  // Emoji are never underlined; buttons and flashes go on through them.
  const bool underlined = (layerMask & EmojiTextUtil::underLineLayer) != 0;
  layerMask &= ~EmojiTextUtil::underLineLayer;
  const int size = GetEmojiSize(emoji);
  if (size >= 0) {
    const std::u16string tag = Utf::ToUtf16(Format("size={0}", size));
    VellLabelBegin(tag);
    Append(u'<', Mode::Rich);
    Append(tag, Mode::Rich);
    Append(u'>', Mode::Rich);
  }
  layerMask |= EmojiTextUtil::emojiLayer;
  emojiCache.push_back(emoji);
  Append(EmojiTextUtil::emojiChar, Mode::Plain);
  if (emoji.IsLongEmoji()) {
    for (int cell = 1; cell < emoji.emojiCount; ++cell) {
      emojiCache.push_back(emoji);
      Append(EmojiTextUtil::emojiChar, Mode::Plain);
    }
    hasLongEmoji = true;
  }
  layerMask &= ~EmojiTextUtil::emojiLayer;
  if (size >= 0) VellLabelEnd(u"size");
  if (underlined) layerMask |= EmojiTextUtil::underLineLayer;
}

void MarkupParser::Append(char16_t ch, Mode mode) {
  if (ch == EmojiTextUtil::breakingSpace) ch = EmojiTextUtil::noBreakingSpace;
  if (labelList.empty()) {
    Emit(ch, CurrentCharInfo(), mode == Mode::Rich);
    return;
  }
  charCache.push_back(ch);
  charInfoCache.push_back(CurrentCharInfo());
  labelIndexCache.push_back(mode == Mode::Rich ? static_cast<int>(labelList.size()) - 1 : -1);
}

void MarkupParser::Append(std::u16string_view text, Mode mode) {
  for (const char16_t ch : text) Append(ch, mode);
}

void MarkupParser::Emit(char16_t ch, const CharInfo& info, bool rich) {
  EmojiTextHandle& handle = *curOperationHandle;
  const int position = static_cast<int>(newContentBuilder.size());
  // The second half of a pair shares the glyph of the first.
  const bool secondHalf = Utf::IsLowSurrogate(ch) && position > 0 && Utf::IsHighSurrogate(newContentBuilder.back());
  newContentBuilder.push_back(ch);
  if (info.customLayer != 0) {
    if ((info.customLayer & EmojiTextUtil::emojiLayer) != 0) {
      const EmojiInfo emoji = emojiCacheHead < emojiCache.size() ? emojiCache[emojiCacheHead++] : EmojiInfo::Empty;
      handle.emojiInfoDic.emplace_back(position, emoji);
      handle.emojiIndexMap.emplace_back(position, validCharCount);
    }
    const bool inButton = (info.customLayer & EmojiTextUtil::buttonLayer) != 0;
    const bool underlined = (info.customLayer & EmojiTextUtil::underLineLayer) != 0;
    handle.charInfoDic.emplace_back(
        position, CharInfo{info.customLayer, inButton ? info.buttonIndex : -1, underlined ? info.lineIndex : -1});
  }
  if (ch != u'\t' && ch != u'\n' && !rich && !secondHalf) {
    handle.indexMap.push_back(position);
    ++validCharCount;
  }
}

void MarkupParser::AppendCharChche() {
  for (size_t i = 0; i < charCache.size(); ++i) {
    const int tag = labelIndexCache[i];
    const bool rich = tag >= 0 && labelList[static_cast<size_t>(tag)].isVellLable;
    Emit(charCache[i], charInfoCache[i], rich);
  }
  labelList.clear();
  charCache.clear();
  charInfoCache.clear();
  labelIndexCache.clear();
  emojiCache.clear();
  emojiCacheHead = 0;
}

void MarkupParser::VellLabelBegin(std::u16string_view tag) { labelList.push_back({std::u16string(tag)}); }

bool MarkupParser::CompareLabel(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return false;
  const size_t length = std::min(a.size(), b.size());
  return a.substr(0, length) == b.substr(0, length);
}

void MarkupParser::VellLabelEnd(std::u16string_view name) {
  for (size_t i = labelList.size(); i-- > 0;) {
    if (labelList[i].hasChecked || !CompareLabel(labelList[i].lable, name)) continue;
    labelList[i].isVellLable = true;
    labelList[i].hasChecked = true;
    if (i > 0) {
      // Tags opened after this one can no longer be closed, so they stay plain text.
      for (size_t later = i + 1; later < labelList.size(); ++later) labelList[later].hasChecked = true;
      // The closing tag is rich because it matched, whatever the tags opened after it became.
      const int matched = static_cast<int>(i);
      const auto hold = [&](char16_t ch) {
        charCache.push_back(ch == EmojiTextUtil::breakingSpace ? EmojiTextUtil::noBreakingSpace : ch);
        charInfoCache.push_back(CurrentCharInfo());
        labelIndexCache.push_back(matched);
      };
      hold(u'<');
      hold(u'/');
      for (const char16_t ch : name) hold(ch);
      hold(u'>');
    } else {
      AppendCharChche();
      const CharInfo info = CurrentCharInfo();
      Emit(u'<', info, true);
      Emit(u'/', info, true);
      for (const char16_t ch : name) Emit(ch, info, true);
      Emit(u'>', info, true);
    }
    return;
  }
  Append(u'<', Mode::Plain);
  Append(u'/', Mode::Plain);
  Append(name, Mode::Plain);
  Append(u'>', Mode::Plain);
}

void MarkupParser::AutoPadding() {
  EmojiTextHandle& handle = *curOperationHandle;
  const Ref<UI::Text>& text = setting->text;
  if (!text) return;
  longEmojiIndexList.clear();
  for (const auto& [position, emoji] : handle.emojiInfoDic) {
    if (emoji.IsLongEmoji()) longEmojiIndexList.push_back(position);
  }
  std::sort(longEmojiIndexList.begin(), longEmojiIndexList.end());
  const TextSettings settings = text->GenerationSettings({setting->workingRowWidth, 99999});
  if (!settings.font) return;

  // A break before an emoji leaves the lines above it as they were and starts a line there, so one walk over the
  // lines, in the positions of the text without breaks, finds every break. Laying the text out again after each
  // break would cost the whole text each time.
  TextGenerator& generator = text->Generator();
  generator.StartLineWalk(newContentBuilder, settings);
  constexpr int unbounded = std::numeric_limits<int>::max();
  int lineStart = 0;
  int lineEnd = generator.NextLineEnd(0);
  generator.ShowsLine(lineStart, lineEnd);
  const auto length = static_cast<int>(newContentBuilder.size());
  const bool oneLine = lineEnd >= length && (length == 0 || newContentBuilder.back() != u'\n');
  // A line that the area's height leaves out counts as the last one shown, as in a layout.
  const auto startLine = [&](int start) {
    lineStart = start;
    lineEnd = generator.NextLineEnd(start);
    if (!generator.ShowsLine(lineStart, lineEnd)) lineEnd = unbounded;
  };
  const auto sameLine = [&](int glyphA, int glyphB) {
    const int a = glyphA >= 0 && glyphA < std::ssize(handle.indexMap) ? handle.indexMap[glyphA] : -1;
    const int b = glyphB >= 0 && glyphB < std::ssize(handle.indexMap) ? handle.indexMap[glyphB] : -1;
    // Within a single line everything is on the same line, even a glyph that has no place.
    if (oneLine && handle.offsetList.empty()) return true;
    if (a < 0 || b < 0) return false;
    while (a >= lineEnd) startLine(lineEnd);
    return b < lineEnd;
  };

  int layouts = 0;
  bool layoutNeeded = true;
  for (size_t i = 0; i < longEmojiIndexList.size();) {
    const int key = longEmojiIndexList[i];
    const EmojiInfo* emoji = FindAt(handle.emojiInfoDic, key);
    // A long emoji of no cells still has its one placeholder, and the walk must go on past it.
    const int cells = std::max(1, emoji ? emoji->emojiCount : 1);
    if (layoutNeeded) {
      // A text from another player could ask for thousands of breaks; past this many, long emoji stay as they fall.
      if (layouts == maxLongEmojiLayouts) break;
      layoutNeeded = false;
      ++layouts;
    }
    const int* glyph = FindAt(handle.emojiIndexMap, key);
    const int first = glyph ? *glyph : 0;
    bool wraps = false;
    for (int cell = 0; cell + 1 < cells && !wraps; ++cell) wraps = !sameLine(first + cell, first + cell + 1);
    if (wraps) {
      handle.offsetList.push_back(key);
      startLine(key);
      layoutNeeded = true;
    }
    i += static_cast<size_t>(cells);
  }
  if (handle.offsetList.empty()) return;
  std::u16string broken;
  broken.reserve(newContentBuilder.size() + handle.offsetList.size());
  size_t from = 0;
  for (const int key : handle.offsetList) {
    broken.append(newContentBuilder, from, static_cast<size_t>(key) - from);
    broken.push_back(u'\n');
    from = static_cast<size_t>(key);
  }
  broken.append(newContentBuilder, from);
  newContentBuilder = std::move(broken);
}

}  // namespace

std::u16string EmojiTextUtil::ParseText(std::u16string_view content, const EmojiTextSetting& setting, int handleID) {
  EmojiTextHandle* handle = EmojiState::Instance().Find(handleID);
  if (!handle) return std::u16string(content);
  return Singleton<MarkupParser>::Instance().Parse(content, setting, *handle);
}

}  // namespace Halcyra::EmojiTextSpace
