// A chat line's emoji markup, as the emoji text parses it: emoji names, buttons, underlines, flashes and rich-text
// tags in any nesting, laid out with or without a text to keep long emoji on one line. Every record that the parse
// keeps must point inside the display text it gives, and every query must answer for any glyph.
#include "core/Register.h"
#include "engine/application/Engine.h"
#include "engine/base/Utf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "fuzz/Fuzz.h"
#include "ui/game/Register.h"
#include "ui/game/emoji/EmojiTextUtil.h"

using namespace Halcyra;
using namespace Halcyra::EmojiTextSpace;

namespace {

/// The sample's kinds of emoji: normal, big, long over three cells and one drawn at the font's size.
constexpr std::string_view Table =
    "id\tname\tcount\tx\ty\tw\th\tflags\n"
    "1\tsmile\t1\t0.5\t0\t0.5\t0.5\t1\n"
    "2\twide\t1\t0\t0.5\t0.5\t0.5\t2\n"
    "3\tbar\t3\t0.5\t0.5\t0.25\t0.25\t4\n"
    "4\tfixed\t1\t0\t0\t0.25\t0.25\t9\n";

Vell::Ref<Vell::UI::Text> layout;
int handle = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Fuzz::StartEngine();
  Vell::RegisterEngine();
  RegisterCore();
  RegisterUIGame();
  EmojiTextUtil::BuildEmojiLookUp(Table);
  handle = EmojiTextUtil::AllocEmojiTextHandle();
  layout = Vell::Create<Vell::GameObject>("Layout")->AddComponent<Vell::UI::Text>();
  layout->SetFontSize(20);
  return 0;
}

std::vector<std::string> Fuzz::Seeds() {
  return {std::string(1, 0) + "hello [smile] world",
          std::string(1, 1) + "aaaa[bar]b[wide][!smile] <button><3>take [fixed]</button>",
          std::string(1, 3) + "<line>under</line> <flash>now</flash> <color=#ff0000>red</color> <b>open",
          std::string(1, 2) + "\xF0\x9F\x98\x80[bar][bar][bar][bar] <button><12><line>[smile]</line></button>\t\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input input(data, size);
  const uint8_t choices = input.Byte();
  EmojiTextSetting setting;
  setting.fontSize = 8 + choices % 24;
  setting.emojiScale = (choices & 0x20) != 0 ? 1.5F : 1;
  setting.bigEmojiScale = 2;
  setting.longEmojiScale = (choices & 0x40) != 0 ? 0.5F : 1;
  if ((choices & 1) != 0) {
    setting.text = layout;
    setting.workingRowWidth = static_cast<float>(choices >> 1 & 0x0F) * 12;
  }

  const std::string shown = EmojiTextUtil::ParseText(input.Rest(), setting, handle);
  const auto units = static_cast<int>(Vell::Utf::ToUtf16(shown).size());
  const EmojiTextUtil::EmojiTextHandle& records = *EmojiTextUtil::Handle(handle);
  for (const int position : records.indexMap)
    Fuzz::Require(position >= 0 && position < units, "a glyph lies in the text");
  for (const auto& [position, info] : records.emojiInfoDic)
    Fuzz::Require(position >= 0 && position < units, "an emoji lies in the text");
  for (const int position : records.offsetList)
    Fuzz::Require(position >= 0 && position <= units, "a break lies in the text");

  const auto glyphs = static_cast<int>(records.indexMap.size());
  for (int index = -1; index <= glyphs; ++index) {
    int value = 0;
    EmojiInfo emoji;
    EmojiTextUtil::TryGetNewIndex(handle, index, value);
    EmojiTextUtil::TryGetEmojiInfo(handle, index, emoji);
    EmojiTextUtil::TryGetButtonIndex(handle, index, value);
    EmojiTextUtil::TryGetUnderLineIndex(handle, index, value);
    EmojiTextUtil::IsFlash(handle, index);
    EmojiTextUtil::IsSameLine(handle, index, glyphs - index);
    EmojiTextUtil::GetLineOffset(handle, index);
  }
  EmojiTextUtil::GetEmojiIndex(handle);
  return 0;
}
