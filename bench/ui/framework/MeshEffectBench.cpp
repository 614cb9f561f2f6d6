/*
 * Measures the mesh effects of the UI framework one at a time, apart from the rest of a frame.
 * Modify builds a canvas with one text or image, lets the engine build its mesh, keeps a copy,
 * then attaches the effect and times its ModifyMesh on that copy. The small functions below choose
 * the effect, the kind of graphic and the settings, and are what gets registered.
 */
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Screen.h"
#include "support/BenchEngine.h"
#include "support/MeshModifierLoop.h"
#include "ui/framework/Register.h"
#include "ui/framework/effects/UICurvedText.h"
#include "ui/framework/effects/UICylinderText.h"
#include "ui/framework/effects/UIDepthEffect.h"
#include "ui/framework/effects/UIFlippable.h"
#include "ui/framework/effects/UIGradient.h"
#include "ui/framework/effects/UIImageMirror.h"
#include "ui/framework/effects/UILetterSpacing.h"
#include "ui/framework/effects/UIOuterBevel.h"
#include "ui/framework/effects/UISkew.h"
#include "ui/framework/effects/UITextExpand.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// Two lines of 30 characters each.
constexpr const char* Sample = "The quick brown fox jumps over\nthe lazy dog, and then it rests";

/// One mesh modification of an effect over the mesh its graphic built: 62 glyphs of a text, or an image's quad. Each
/// round starts from a copy of that mesh. Goal: once warm, a round allocates nothing.
template <class Effect>
void Modify(benchmark::State& state, bool onText, void (*configure)(Effect&)) {
  // The engine comes first: the component registration and the objects that follow belong to its
  // lifetime, and it is destroyed after the meshes declared below.
  Bench::BenchEngine engine;
  RegisterUIFramework();
  Screen::SetResolution(400, 200, false);
  GameObject& root = *Create<GameObject>("Canvas");
  root.AddComponent<UI::Canvas>();
  GameObject& object = *Create<GameObject>("Graphic", &root.GetTransform());
  object.AddComponent<UI::RectTransform>().SetSizeDelta({400, 100});
  UI::Graphic* graphic = nullptr;
  if (onText) {
    auto& text = object.AddComponent<UI::Text>();
    text.SetFontSize(20);
    text.SetText(Sample);
    graphic = &text;
  } else {
    graphic = &object.AddComponent<UI::Image>();
  }
  // The graphic has its mesh built in this frame; BuiltMesh is read only afterwards.
  engine.Step();
  // A copy of its own, taken before the effect is attached. Otherwise the timed rounds could start
  // from a mesh that the effect has already changed.
  const UI::VertexBuilder original = graphic->BuiltMesh();
  auto& effect = object.AddComponent<Effect>();
  // Null leaves the effect at its default settings.
  if (configure) configure(effect);
  // Gives the attached and configured effect one ordinary frame before it is called directly.
  engine.Step();

  const UI::VertexBuilder mesh = Bench::TimeModifyMesh(state, original, effect);
  state.counters["vertices"] = static_cast<double>(mesh.VertexCount());
  // Items are the vertices that go in, while the counter above gives those that come out. An
  // effect that adds vertices thus raises the counter but not the items, and rates stay comparable
  // between effects on the same text.
  state.SetItemsProcessed(state.iterations() * original.VertexCount());
}

// Effect is named explicitly here and below. That lets a lambda without captures turn into the
// function pointer that Modify takes, and lets nullptr stand for it; neither could be used to
// deduce the type.
void Gradient(benchmark::State& state) {
  Modify<UIGradient>(state, true,
                     [](UIGradient& gradient) { gradient.SetGradientMode(GradientModeEnum::GlobalTextArea); });
}
void DepthEffect(benchmark::State& state) {
  Modify<UIDepthEffect>(state, true, [](UIDepthEffect& depth) { depth.SetDepthPerspectiveStrength({1, 1}); });
}
void OuterBevel(benchmark::State& state) { Modify<UIOuterBevel>(state, true, nullptr); }
void CurvedText(benchmark::State& state) { Modify<UICurvedText>(state, true, nullptr); }
void CylinderText(benchmark::State& state) { Modify<UICylinderText>(state, true, nullptr); }
void Skew(benchmark::State& state) {
  Modify<UISkew>(state, true, [](UISkew& skew) { skew.SetUpperRightOffset({10, 0}); });
}
void LetterSpacing(benchmark::State& state) {
  Modify<UILetterSpacing>(state, true, [](UILetterSpacing& spacing) { spacing.SetSpacing(0.1F); });
}
void TextExpand(benchmark::State& state) { Modify<UITextExpand>(state, true, nullptr); }
// The one effect here that runs on an image, so its input is far smaller than the text's and its
// time is not to be set against the others.
void ImageMirror(benchmark::State& state) {
  Modify<UIImageMirror>(state, false,
                        [](UIImageMirror& mirror) { mirror.SetMirrorMode(UIImageMirror::MirrorModeType::Quad); });
}
void Flippable(benchmark::State& state) {
  Modify<UIFlippable>(state, true, [](UIFlippable& flip) { flip.SetHorizontal(true); });
}

BENCHMARK(Gradient);
BENCHMARK(DepthEffect);
BENCHMARK(OuterBevel);
BENCHMARK(CurvedText);
BENCHMARK(CylinderText);
BENCHMARK(Skew);
BENCHMARK(LetterSpacing);
BENCHMARK(TextExpand);
BENCHMARK(ImageMirror);
BENCHMARK(Flippable);

}  // namespace
}  // namespace Halcyra
