#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "support/BenchEngine.h"
#include "ui/game/Register.h"
#include "ui/game/emoji/EmojiText.h"
#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra::EmojiTextSpace {
namespace {

using namespace Vell;

constexpr std::string_view Table =
    "id\tname\tcount\tx\ty\tw\th\tflags\n"
    "1\tsmile\t1\t0\t0\t0.25\t0.25\t1\n"
    "2\tlaugh\t1\t0.25\t0\t0.25\t0.25\t1\n"
    "3\twow\t1\t0.5\t0\t0.25\t0.25\t1\n"
    "4\theart\t1\t0.75\t0\t0.25\t0.25\t1\n"
    "5\tbar\t3\t0.5\t0.5\t0.25\t0.25\t4\n";

/// A chat line of 80 characters; with emoji, five of them are emoji of the table, each written as its name in brackets.
std::string Message(int number, bool withEmoji) {
  static const char* const names[] = {"[smile]", "[laugh]", "[wow]", "[heart]"};
  std::string line;
  for (int character = 0; character < 80; ++character) {
    if (character % 16 == 7) {
      line += withEmoji ? names[(number + character) % 4] : "e";
    } else {
      line += static_cast<char>(character % 9 == 0 ? ' ' : 'a' + (number * 7 + character) % 26);
    }
  }
  return line;
}

/// One round of 100 chat texts that each take a new message: parse, measure and mesh. Goal: messages with 5 emoji
/// each cost at most 2 times the same messages as plain text.
void ChatMessages(benchmark::State& state) {
  const bool withEmoji = state.range(0) != 0;
  Bench::BenchEngine engine;
  RegisterUIGame();
  Screen::SetResolution(800, 600, false);
  EmojiText::BuildEmojiLookUp(Table);
  GameObject& root = *Create<GameObject>("Canvas");
  root.AddComponent<UI::Canvas>();
  std::vector<std::string> messages;
  for (int number = 0; number < 100; ++number) messages.push_back(Message(number, withEmoji));
  std::vector<EmojiText*> texts;
  for (int number = 0; number < 100; ++number) {
    GameObject& object = *Create<GameObject>("Chat", &root.GetTransform());
    object.AddComponent<UI::RectTransform>();
    auto& text = object.AddComponent<EmojiText>();
    text.SetFontSize(20);
    text.SetWorkingRowWidth(400);
    texts.push_back(&text);
  }
  engine.Step();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (size_t number = 0; number < texts.size(); ++number) {
      texts[number]->SetText(messages[(number + static_cast<size_t>(round)) % messages.size()]);
    }
    UI::Canvas::UpdateAll();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(ChatMessages)->ArgName("emoji")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// A message of that many emoji, every fourth a long one of three cells, inside a button and an underline.
std::string EmojiRow(int64_t count) {
  static const char* const names[] = {"[smile]", "[laugh]", "[wow]", "[bar]"};
  std::string line = "<button><1><line>";
  for (int64_t number = 0; number < count; ++number) line += names[number % 4];
  return line + "</line></button>";
}

/// Parsing, measuring and meshing one text of 500 and of 2,000 emoji in a row 60 units wide, a few emoji to a line.
/// Goal: linear in the markup's length, so 2,000 cost at most 4.5 times 500.
void EmojiInANarrowRow(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterUIGame();
  Screen::SetResolution(800, 600, false);
  EmojiText::BuildEmojiLookUp(Table);
  GameObject& root = *Create<GameObject>("Canvas");
  root.AddComponent<UI::Canvas>();
  GameObject& object = *Create<GameObject>("Chat", &root.GetTransform());
  object.AddComponent<UI::RectTransform>();
  auto& text = object.AddComponent<EmojiText>();
  text.SetFontSize(20);
  text.SetWorkingRowWidth(60);
  engine.Step();
  // Two texts of one length, so that every round parses anew.
  const std::string rows[] = {EmojiRow(state.range(0)), EmojiRow(state.range(0)) + " "};
  int round = 0;
  for (auto _ : state) {
    text.SetText(rows[++round % 2]);
    UI::Canvas::UpdateAll();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EmojiInANarrowRow)->ArgName("emoji")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The kept inputs of the markup's fuzz target, sorted by name.
const std::vector<std::filesystem::path>& KeptFuzzInputs() {
  static const std::vector<std::filesystem::path> inputs = [] {
    std::vector<std::filesystem::path> found;
    const std::filesystem::path folder = HALCYRA_FUZZ_INPUTS "/emoji-markup";
    for (const std::string& name : Files::List(folder)) found.push_back(folder / name);
    std::ranges::sort(found);
    return found;
  }();
  return inputs;
}

/// Parsing a kept fuzz input with the settings that its first byte chooses, as the fuzz target does. The worst of
/// them, many long emoji in a narrow row, lays its text out for the line breaks. Goal: under a millisecond each.
void KeptFuzzInput(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterUIGame();
  EmojiTextUtil::BuildEmojiLookUp(
      "id\tname\tcount\tx\ty\tw\th\tflags\n"
      "1\tsmile\t1\t0.5\t0\t0.5\t0.5\t1\n"
      "2\twide\t1\t0\t0.5\t0.5\t0.5\t2\n"
      "3\tbar\t3\t0.5\t0.5\t0.25\t0.25\t4\n"
      "4\tfixed\t1\t0\t0\t0.25\t0.25\t9\n");
  const int handle = EmojiTextUtil::AllocEmojiTextHandle();
  const Ref<UI::Text> layout = Create<GameObject>("Layout")->AddComponent<UI::Text>();
  layout->SetFontSize(20);
  const auto& inputs = KeptFuzzInputs();
  const auto which = static_cast<size_t>(state.range(0));
  if (which >= inputs.size()) return state.SkipWithError("no such kept input");
  const std::string input = Files::Read(inputs[which]);
  const auto choices = static_cast<uint8_t>(input.empty() ? 0 : input.front());
  EmojiTextSetting setting;
  setting.fontSize = 8 + choices % 24;
  setting.emojiScale = (choices & 0x20) != 0 ? 1.5F : 1;
  setting.bigEmojiScale = 2;
  setting.longEmojiScale = (choices & 0x40) != 0 ? 0.5F : 1;
  if ((choices & 1) != 0) {
    setting.text = layout;
    setting.workingRowWidth = static_cast<float>(choices >> 1 & 0x0F) * 12;
  }
  const std::string markup = input.empty() ? input : input.substr(1);
  for (auto _ : state) benchmark::DoNotOptimize(EmojiTextUtil::ParseText(markup, setting, handle));
  state.SetLabel(inputs[which].filename().string());
  EmojiTextUtil::ReleaseEmojiTextHandle(handle);
}
BENCHMARK(KeptFuzzInput)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halcyra::EmojiTextSpace
