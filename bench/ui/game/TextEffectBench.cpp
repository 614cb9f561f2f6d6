#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Screen.h"
#include "support/BenchEngine.h"
#include "support/MeshModifierLoop.h"
#include "ui/game/Register.h"
#include "ui/game/texts/TextSpacing.h"
#include "ui/game/texts/UITextSpacing.h"
#include "ui/game/texts/VirticalText.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// One mesh modification of a game text effect over the 62 glyph quads of a two-line text, each round from a copy of
/// the text's own mesh. Goal: once warm, a round allocates nothing.
template <class Effect>
void ModifyText(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterUIGame();
  Screen::SetResolution(400, 400, false);
  GameObject& root = *Create<GameObject>("Canvas");
  root.AddComponent<UI::Canvas>();
  GameObject& object = *Create<GameObject>("Text", &root.GetTransform());
  object.AddComponent<UI::RectTransform>().SetSizeDelta({400, 400});
  auto& text = object.AddComponent<UI::Text>();
  text.SetFontSize(20);
  text.SetAlignment(TextAnchor::MiddleCenter);
  text.SetText("The quick brown fox jumps over\nthe lazy dog 2024.5 and rests");
  engine.Step();
  const UI::VertexBuilder original = text.BuiltMesh();
  auto& effect = object.AddComponent<Effect>();
  engine.Step();

  Bench::TimeModifyMesh(state, original, effect);
  state.SetItemsProcessed(state.iterations() * original.VertexCount() / 4);
}

void FixedTextSpacing(benchmark::State& state) { ModifyText<TextSpacing>(state); }
void LineTextSpacing(benchmark::State& state) { ModifyText<UITextSpacing>(state); }
void VerticalText(benchmark::State& state) { ModifyText<VirticalText>(state); }

BENCHMARK(FixedTextSpacing);
BENCHMARK(LineTextSpacing);
BENCHMARK(VerticalText);

}  // namespace
}  // namespace Halcyra
