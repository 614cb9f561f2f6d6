#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "support/BenchEngine.h"
#include "ui/game/Register.h"
#include "ui/game/emoji/EmojiText.h"

namespace Halcyra::EmojiTextSpace {
namespace {

using namespace Vell;

constexpr std::string_view Table =
    "id\tname\tcount\tx\ty\tw\th\tflags\n"
    "1\tsmile\t1\t0\t0\t0.25\t0.25\t1\n"
    "2\tlaugh\t1\t0.25\t0\t0.25\t0.25\t1\n"
    "3\twow\t1\t0.5\t0\t0.25\t0.25\t1\n"
    "4\theart\t1\t0.75\t0\t0.25\t0.25\t1\n";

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

}  // namespace
}  // namespace Halcyra::EmojiTextSpace
