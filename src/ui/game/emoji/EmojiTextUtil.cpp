/*
 * Keeps the shared emoji table and the parse records of each text, and answers questions about
 * single glyphs from them. A text allocates a handle, parses into it and later asks by glyph
 * index, which goes through indexMap to an output position and from there by binary search to a
 * record. The lookups rely on the records staying sorted by position. Queries with an unknown
 * handle or index give a default answer and do not throw. Questions about lines also need the
 * generator lent to the handle and a shift for the inserted line breaks.
 */
#include "ui/game/emoji/EmojiTextUtil.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/graphics/Text.h"
#include "ui/game/emoji/EmojiState.h"

namespace Halcyra::EmojiTextSpace {

using namespace Vell;

const EmojiInfo EmojiInfo::Empty{};

EmojiState& EmojiState::Instance() { return Singleton<EmojiState>::Instance(); }

// Null for an id outside the list. A released id still gives its slot, with cleared records, so a
// non-null result does not prove that the handle is in use.
EmojiTextUtil::EmojiTextHandle* EmojiState::Find(int handleID) {
  if (handleID < 0 || static_cast<size_t>(handleID) >= handleList.size()) return nullptr;
  return &handleList[static_cast<size_t>(handleID)];
}

namespace {

// Searches by halving, so the records must ascend by key. The result points into the vector and
// holds only until the records are next changed.
template <class Value>
const Value* FindRecord(const std::vector<std::pair<int, Value>>& records, int position) {
  const auto found = std::lower_bound(records.begin(), records.end(), position,
                                      [](const std::pair<int, Value>& record, int key) { return record.first < key; });
  return found != records.end() && found->first == position ? &found->second : nullptr;
}

const EmojiTextUtil::EmojiTextHandle* HandleOf(int handleID) { return EmojiState::Instance().Find(handleID); }

/// The output position of a glyph, or -1.
int PositionOf(const EmojiTextUtil::EmojiTextHandle& handle, int index) {
  if (index < 0 || static_cast<size_t>(index) >= handle.indexMap.size()) return -1;
  return handle.indexMap[static_cast<size_t>(index)];
}

// Goes from glyph index to position to record: with an indexMap of 0, 1, 4, glyph 2 looks up
// position 4, while glyph 3 gives null.
const EmojiTextUtil::CharInfo* CharInfoOf(int handleID, int index) {
  const auto* handle = HandleOf(handleID);
  if (!handle) return nullptr;
  const int position = PositionOf(*handle, index);
  return position < 0 ? nullptr : FindRecord(handle->charInfoDic, position);
}

// Counts the entries up to and including the position, because a break goes in before it: with
// offsets 5 and 9, position 4 gives 0, position 5 gives 1 and position 9 gives 2.
int CountOffsetsUpTo(const std::vector<int>& offsetList, int position) {
  return static_cast<int>(std::upper_bound(offsetList.begin(), offsetList.end(), position) - offsetList.begin());
}

// Throws on a field that does not parse, so that a bad number cannot enter the table as zero;
// integers and floats take different parsers.
template <class Number>
Number ReadField(const std::string& field, int line, std::string_view what) {
  std::optional<Number> value;
  if constexpr (std::is_same_v<Number, int>) {
    value = Strings::ParseInt(field);
  } else {
    value = Strings::ParseFloat(field);
  }
  if (!value) throw Error("The emoji table's line {} has no number for {}: \"{}\".", line, what, field);
  return *value;
}

}  // namespace

// The generator is only borrowed, so its pointer is dropped and nothing is deleted.
void EmojiTextUtil::EmojiTextHandle::Clear() {
  charInfoDic.clear();
  emojiInfoDic.clear();
  indexMap.clear();
  emojiIndexMap.clear();
  offsetList.clear();
  textGenerator = nullptr;
}

const std::unordered_map<std::u16string_view, int>& EmojiTextUtil::customLabel() {
  static const std::unordered_map<std::u16string_view, int> labels{
      {u"button", buttonLayer}, {u"line", underLineLayer}, {u"flash", flashLayer}};
  return labels;
}

void EmojiTextUtil::BuildEmojiLookUp(std::string_view emojiContent) {
  EmojiState& state = EmojiState::Instance();
  if (!state.emojiLookup) state.emojiLookup = std::make_unique<decltype(state.emojiLookup)::element_type>();
  auto& lookup = *state.emojiLookup;
  // The table is cleared before any line is read: pointers from FindEmoji end here, and an error
  // further down leaves a partly filled table, not the former one.
  lookup.clear();
  const std::vector<std::string> lines = Strings::Split(emojiContent, '\n');
  for (size_t number = 1; number < lines.size(); ++number) {
    const std::string& line = lines[number];
    if (line.empty()) continue;
    const int lineNumber = static_cast<int>(number) + 1;
    const std::vector<std::string> fields = Strings::Split(line, '\t');
    if (fields.size() < 8) {
      throw Error("The emoji table's line {} has {} fields where 8 are needed.", lineNumber, fields.size());
    }
    EmojiInfo info;
    info.emojiCount = ReadField<int>(fields[2], lineNumber, "the cell count");
    info.x = ReadField<float>(fields[3], lineNumber, "x");
    info.y = ReadField<float>(fields[4], lineNumber, "y");
    info.size_x = ReadField<float>(fields[5], lineNumber, "the width");
    info.size_y = ReadField<float>(fields[6], lineNumber, "the height");
    info.advanced = ReadField<int>(fields[7], lineNumber, "the flags");
    if (!lookup.emplace(Utf::ToUtf16(fields[1]), info).second) {
      throw Error("The emoji table names \"{}\" again on line {}.", fields[1], lineNumber);
    }
  }
}

// True from the first build on, even when that build threw, since the table object is made before
// any line is read.
bool EmojiTextUtil::HasEmojiLookUp() { return EmojiState::Instance().emojiLookup != nullptr; }

const EmojiInfo* EmojiTextUtil::FindEmoji(std::u16string_view name) {
  const auto& lookup = EmojiState::Instance().emojiLookup;
  if (!lookup) return nullptr;
  const auto found = lookup->find(name);
  return found == lookup->end() ? nullptr : &found->second;
}

int EmojiTextUtil::AllocEmojiTextHandle() {
  EmojiState& state = EmojiState::Instance();
  // Fewer used ids than slots means that there is a gap. The walk needs the ids in ascending
  // order, so that the first one to differ from the counter marks it: 0, 1, 3 gives 2, and 0, 1
  // out of three slots gives 2 after the loop.
  if (state.usedHandle.size() < state.handleList.size()) {
    int id = 0;
    for (const int used : state.usedHandle) {
      if (used != id) break;
      ++id;
    }
    state.usedHandle.insert(id);
    return id;
  }
  state.handleList.emplace_back();
  const int id = static_cast<int>(state.handleList.size()) - 1;
  state.usedHandle.insert(id);
  return id;
}

void EmojiTextUtil::ReleaseEmojiTextHandle(int id) {
  EmojiState& state = EmojiState::Instance();
  EmojiTextHandle* handle = state.Find(id);
  if (!handle) {
    Log::Error("ReleaseEmojiTextHandle out of list Index:{} ListCount:{}", id, state.handleList.size());
    return;
  }
  // The records are emptied before the id is freed, so the next owner finds none of them. The slot
  // itself stays in the list, which keeps the other ids valid.
  handle->Clear();
  state.usedHandle.erase(id);
}

const EmojiTextUtil::EmojiTextHandle* EmojiTextUtil::Handle(int handleID) { return HandleOf(handleID); }

std::string EmojiTextUtil::ParseText(std::string_view content, const EmojiTextSetting& setting, int handleID) {
  // The temporary UTF-16 string lives until the whole expression ends, so the view stays valid
  // through the parse. Recorded positions therefore count UTF-16 units, not bytes of the returned
  // UTF-8.
  return Utf::ToUtf8(ParseText(std::u16string_view(Utf::ToUtf16(content)), setting, handleID));
}

// The handle does not own the generator, so the caller has to pass null before the generator goes
// away.
bool EmojiTextUtil::SetTextGenerator(int handleID, const TextGenerator* generator) {
  EmojiTextHandle* handle = EmojiState::Instance().Find(handleID);
  if (!handle) return false;
  handle->textGenerator = generator;
  return true;
}

bool EmojiTextUtil::TryGetNewIndex(int handleID, int index, int& newIndex) {
  const auto* handle = HandleOf(handleID);
  newIndex = handle ? PositionOf(*handle, index) : -1;
  return newIndex >= 0;
}

bool EmojiTextUtil::TryGetEmojiInfo(int handleID, int index, EmojiInfo& emojiInfo) {
  // Written first, so that a caller who ignores the result reads an emoji of no kind and not a
  // stale one.
  emojiInfo = EmojiInfo::Empty;
  const auto* handle = HandleOf(handleID);
  if (!handle) return false;
  const int position = PositionOf(*handle, index);
  const EmojiInfo* found = position < 0 ? nullptr : FindRecord(handle->emojiInfoDic, position);
  if (!found) return false;
  emojiInfo = *found;
  return true;
}

bool EmojiTextUtil::TryGetButtonIndex(int handleID, int index, int& buttonIndex) {
  const CharInfo* info = CharInfoOf(handleID, index);
  // The layer bit decides and not the index, because a button without an index also has -1.
  const bool inButton = info && (info->customLayer & buttonLayer) != 0;
  buttonIndex = inButton ? info->buttonIndex : -1;
  return inButton;
}

bool EmojiTextUtil::TryGetUnderLineIndex(int handleID, int index, int& lineIndex) {
  const CharInfo* info = CharInfoOf(handleID, index);
  const bool underlined = info && (info->customLayer & underLineLayer) != 0;
  lineIndex = underlined ? info->lineIndex : -1;
  return underlined;
}

bool EmojiTextUtil::IsFlash(int handleID, int index) {
  const CharInfo* info = CharInfoOf(handleID, index);
  return info && (info->customLayer & flashLayer) != 0;
}

bool EmojiTextUtil::IsSameLine(int handleID, int indexA, int indexB) {
  const auto* handle = HandleOf(handleID);
  // Without a lent generator nothing is known of the layout, so all glyphs count as being on one
  // line.
  if (!handle || !handle->textGenerator) return true;
  return SameLine(*handle, *handle->textGenerator, indexA, indexB);
}

bool EmojiTextUtil::SameLine(const EmojiTextHandle& handle, const TextGenerator& generator, int indexA, int indexB) {
  const auto lines = generator.Lines();
  if (lines.size() < 2) return true;
  int a = PositionOf(handle, indexA);
  int b = PositionOf(handle, indexB);
  if (a < 0 || b < 0) return false;
  // The generator laid out the text with its inserted breaks, so positions have to move along.
  // With a break at 10 and lines starting at 0 and 11, positions 9 and 10 become 9 and 11 and fall
  // on different lines; unshifted, 10 would count as part of the first line.
  a += CountOffsetsUpTo(handle.offsetList, a);
  b += CountOffsetsUpTo(handle.offsetList, b);
  // Lines come in the order of their first units, so each position's line is found by halving.
  const auto lineAfter = [&](int position) {
    // The search starts at the second line and finds the line after the one that holds the
    // position; a position in the last line gives the end.
    return std::upper_bound(lines.begin() + 1, lines.end(), position,
                            [](int wanted, const TextLine& line) { return wanted < line.startIndex; });
  };
  return lineAfter(a) == lineAfter(b);
}

// Here index is an output position and not a glyph index, unlike in the queries above.
int EmojiTextUtil::GetLineOffset(int handleID, int index) {
  const auto* handle = HandleOf(handleID);
  return handle ? CountOffsetsUpTo(handle->offsetList, index) : 0;
}

std::vector<int> EmojiTextUtil::GetEmojiIndex(int handleID) {
  std::vector<int> indices;
  const auto* handle = HandleOf(handleID);
  if (!handle) return indices;
  indices.reserve(handle->emojiIndexMap.size());
  // The entries are in output order, so the glyph indices come out ascending, one for each cell of
  // an emoji and not one for each emoji.
  for (const auto& [position, glyph] : handle->emojiIndexMap) indices.push_back(glyph);
  return indices;
}

void EmojiInfo::Describe(TypeBuilder<EmojiInfo>& type) {
  type.Constructor<>()
      .PublicField("x", &EmojiInfo::x)
      .PublicField("y", &EmojiInfo::y)
      .PublicField("size_x", &EmojiInfo::size_x)
      .PublicField("size_y", &EmojiInfo::size_y)
      .PublicField("emojiCount", &EmojiInfo::emojiCount)
      .PublicField("advanced", &EmojiInfo::advanced)
      .Method("IsNormalEmoji", &EmojiInfo::IsNormalEmoji)
      .Method("IsBigEmoji", &EmojiInfo::IsBigEmoji)
      .Method("IsLongEmoji", &EmojiInfo::IsLongEmoji)
      .Method("IsIgnoreScale", &EmojiInfo::IsIgnoreScale)
      // The emoji that every glyph but a placeholder has: all zero, of no kind.
      .StaticProperty("Empty", [] { return EmojiInfo::Empty; })
      .Alias("EmojiTextSpace.EmojiInfo");
}

void EmojiTextSetting::Describe(TypeBuilder<EmojiTextSetting>& type) {
  type.Constructor<>()
      .PublicField("fontSize", &EmojiTextSetting::fontSize)
      .PublicField("emojiScale", &EmojiTextSetting::emojiScale)
      .PublicField("bigEmojiScale", &EmojiTextSetting::bigEmojiScale)
      .PublicField("longEmojiScale", &EmojiTextSetting::longEmojiScale)
      .PublicField("workingRowWidth", &EmojiTextSetting::workingRowWidth)
      .PublicField("text", &EmojiTextSetting::text)
      .Alias("EmojiTextSpace.EmojiTextSetting");
}

void EmojiTextUtil::CharInfo::Describe(TypeBuilder<CharInfo>& type) {
  type.Constructor<>()
      .PublicField("customLayer", &CharInfo::customLayer)
      .PublicField("buttonIndex", &CharInfo::buttonIndex)
      .PublicField("lineIndex", &CharInfo::lineIndex);
}

// ParseText is overloaded, so a lambda picks the UTF-8 form. Queries with an out parameter are
// wrapped to return the found flag and the value as a tuple; a failed search still gives a value,
// -1 or the empty emoji.
void EmojiTextUtil::Describe(TypeBuilder<EmojiTextUtil>& type) {
  const auto parse = [](const std::string& content, const EmojiTextSetting& setting, int handleID) {
    return ParseText(std::string_view(content), setting, handleID);
  };
  type.Constant("emojiLayer", emojiLayer)
      .Constant("buttonLayer", buttonLayer)
      .Constant("underLineLayer", underLineLayer)
      .Constant("flashLayer", flashLayer)
      // The character written once for each cell of an emoji, which the emoji layer draws over.
      .Constant("emojiChar", Utf::ToUtf8(std::u16string(1, emojiChar)))
      // A plain space, " ", which the parse turns into `noBreakingSpace`.
      .Constant("breakingSpace", std::string(" "))
      // What every space of a parsed text becomes: a space that no line breaks at.
      .Constant("noBreakingSpace", Utf::ToUtf8(std::u16string(1, noBreakingSpace)))
      .Static("BuildEmojiLookUp", [](const std::string& content) { BuildEmojiLookUp(content); })
      .Static("AllocEmojiTextHandle", &EmojiTextUtil::AllocEmojiTextHandle)
      .Static("ReleaseEmojiTextHandle", &EmojiTextUtil::ReleaseEmojiTextHandle)
      .Static("ParseText", parse)
      .Static("TryGetNewIndex",
              [](int handleID, int index) {
                int newIndex = -1;
                const bool found = TryGetNewIndex(handleID, index, newIndex);
                return std::tuple{found, newIndex};
              })
      .Static("TryGetEmojiInfo",
              [](int handleID, int index) {
                EmojiInfo info;
                const bool found = TryGetEmojiInfo(handleID, index, info);
                return std::tuple{found, info};
              })
      .Static("TryGetButtonIndex",
              [](int handleID, int index) {
                int buttonIndex = -1;
                const bool found = TryGetButtonIndex(handleID, index, buttonIndex);
                return std::tuple{found, buttonIndex};
              })
      .Static("TryGetUnderLineIndex",
              [](int handleID, int index) {
                int lineIndex = -1;
                const bool found = TryGetUnderLineIndex(handleID, index, lineIndex);
                return std::tuple{found, lineIndex};
              })
      .Static("IsFlash", &EmojiTextUtil::IsFlash)
      .Static("IsSameLine", &EmojiTextUtil::IsSameLine)
      .Static("GetLineOffset", &EmojiTextUtil::GetLineOffset)
      .Static("GetEmojiIndex", &EmojiTextUtil::GetEmojiIndex)
      .Alias("EmojiTextSpace.EmojiTextUtil");
}

}  // namespace Halcyra::EmojiTextSpace
