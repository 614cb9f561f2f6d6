#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra::EmojiTextSpace {

/// The class-level state of `EmojiTextUtil`: the table and the handles. It ends with the engine.
struct EmojiState {
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view name) const { return std::hash<std::u16string_view>()(name); }
  };

  /// Null until the table is first built.
  std::unique_ptr<std::unordered_map<std::u16string, EmojiInfo, NameHash, std::equal_to<>>> emojiLookup;
  std::vector<EmojiTextUtil::EmojiTextHandle> handleList;  ///< The handle id is the index.
  std::set<int> usedHandle;

  static EmojiState& Instance();
  /// The handle of an id that was handed out at some time, or null.
  EmojiTextUtil::EmojiTextHandle* Find(int handleID);
};

}  // namespace Halcyra::EmojiTextSpace
