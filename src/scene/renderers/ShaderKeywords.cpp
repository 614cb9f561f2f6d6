/*
 * Holds the one table of keyword names that all sets share, while a set itself is just a bit mask
 * of indices. Reads and writes of names go through one helper, which creates the table and fills
 * in the game's own names on first use.
 */
#include "scene/renderers/ShaderKeywords.h"

#include <array>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct KeywordNames : Singleton<KeywordNames> {
  std::array<std::string, ShaderKeywords::MaxKeywordCount> names;
};

void AssertInRange(int keyword) {
  Log::Assert(keyword >= 0 && keyword < ShaderKeywords::MaxKeywordCount, "A shader keyword's index is from 0 to 31");
}

std::string& NameOf(int keyword) {
  AssertInRange(keyword);
  // The table must exist before Initialize() runs, because Initialize() comes back here through
  // SetKeywordName; finding the table, those inner calls skip this block instead of recursing
  // without end.
  if (!KeywordNames::Existing()) {
    KeywordNames::Instance();
    ShaderKeywordExtensions::Initialize();
  }
  return At(KeywordNames::Instance().names, keyword);
}

}  // namespace

const std::string& ShaderKeywords::GetKeywordName(int keyword) { return NameOf(keyword); }

void ShaderKeywords::SetKeywordName(int keyword, const std::string& name) { NameOf(keyword) = name; }

uint32_t ShaderKeywords::Bit(int keyword) {
  AssertInRange(keyword);
  // A shift by 32 or more would be undefined, so the modulo bounds it: index 33 gives bit 1 and -1
  // gives bit 31.
  return 1U << (static_cast<uint32_t>(keyword) % MaxKeywordCount);
}

void ShaderKeywordExtensions::Initialize() {
  ShaderKeywords::SetKeywordName(MainColor, "ENABLE_MAIN_COLOR");
  ShaderKeywords::SetKeywordName(TintColor, "ENABLE_TINT_COLOR");
  ShaderKeywords::SetKeywordName(Rim, "ENABLE_RIM");
}

void ShaderKeywords::Describe(TypeBuilder<ShaderKeywords>& type) {
  type.Unnamed().Field("keywords", &ShaderKeywords::keywords);
}

}  // namespace Halcyra
