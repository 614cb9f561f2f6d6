/*
 * Checks how an effect component treats the renderers below it: their sorting orders, fading,
 * depth test, clock and mask clipping. Two neighbouring components, UIGrey and UIClipModifier, are
 * tested here too. NewEffect builds the renderers and then the effect over them, and OrdersOf
 * reads their orders back. Some checks read the result straight after a call, others need a Step
 * first for the effect to catch up.
 */
#include "ui/game/effects/UIEffect.h"

#include "engine/application/Time.h"
#include "engine/graphics/Shader.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/masks/RectMask.h"
#include "support/Pixels.h"
#include "ui/game/SortingFixture.h"
#include "ui/game/effects/UIClipModifier.h"
#include "ui/game/effects/UIGrey.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using Testing::IsColor;

class UIEffectTest : public Testing::SortingFixture {
 protected:
  /// An effect below the parent whose renderers are authored with these orders.
  UIEffect& NewEffect(Transform& parent, std::initializer_list<int> authored, bool offZTest = false) {
    GameObject& node = NewNode("Effect", {0, 0, 20, 20}, &parent);
    // The renderers come before the component, because tests look at the effect's materials and
    // the renderers' layers right after this returns, with no frame in between.
    for (const int order : authored) NewRenderer(node.GetTransform(), order);
    return node.AddComponent<UIEffect>([&](UIEffect& effect) { effect.SetIsOffZTest(offZTest); });
  }
  static std::vector<int> OrdersOf(const Component& member) {
    std::vector<int> orders;
    // Renderers come back in the order they were created, so the result lines up with the authored
    // list.
    for (const Renderer* renderer : member.GetComponentsInChildren<Renderer>(true))
      orders.push_back(renderer->SortingOrder());
    return orders;
  }
};

TEST_F(UIEffectTest, RanksRenderersByTheirAuthoredOrders) {
  struct Case {
    std::initializer_list<int> authored;
    int order;
    int maxOrder;
    int offset;
    std::vector<int> expected;
    int incOrder;
  };
  // Equal authored orders share a rank, counted from 0 by value and not by position. A renderer
  // gets order plus rank, held to maxOrder - 1, and the offset is added after that cap. So {0, 3,
  // 5} at 158 with maximum 159 gives 158, 159, 160, capped to 158, and offset 1 makes them 159.
  // The incOrder is the highest rank, or 0 without renderers.
  const Case cases[] = {
      {{0, 0, 5}, 103, 159, 0, {103, 103, 104}, 1},
      {{0, 0, 5}, 103, 159, 2, {105, 105, 106}, 1},
      {{5, 0, 0}, 103, 159, 0, {104, 103, 103}, 1},
      {{0, 0, 5}, 170, 159, 0, {158, 158, 158}, 1},
      {{0, 3, 5}, 158, 159, 1, {159, 159, 159}, 2},
      {{}, 103, 159, 0, {}, 0},
      // At the ends of the int range orders stop there instead of wrapping round.
      {{INT32_MAX, 0}, 103, 159, INT32_MAX, {INT32_MAX, INT32_MAX}, 1},
      {{0}, 5, INT32_MIN, INT32_MIN, {INT32_MIN}, 0},
  };
  GameObject& outside = NewObject("NoCanvas");
  for (const Case& test : cases) {
    UIEffect& effect = NewEffect(outside.GetTransform(), test.authored);
    effect.SetOrderOffset(test.offset);
    // No case expects -1, so the check also proves that the call writes the value, even for an
    // effect without renderers.
    int incOrder = -1;
    effect.SetOverrideOrder(test.order, 60, test.maxOrder, incOrder);
    EXPECT_THAT(OrdersOf(effect), ElementsAreArray(test.expected)) << test.order << " offset " << test.offset;
    EXPECT_EQ(incOrder, test.incOrder);
  }
}

TEST_F(UIEffectTest, FadesWithItsCanvasGroupsAndSwitchesTheDepthTestOff) {
  static const PropertyId alphaId = "_AlphaMultiplier";
  static const PropertyId zTestId = "_ZTest";
  struct Case {
    // Outermost group first; the loop nests each one in the last, and their alphas multiply: 0.5
    // by 0.5 gives 0.25.
    std::vector<float> groupAlphas;
    bool offZTest;
    // Whether renderers get material copies, which takes an alpha other than 1 or the depth test
    // switched off. Otherwise they keep the shared material and MaterialList stays empty.
    bool copies;
    float alpha;
  };
  const Case cases[] = {
      {{0.5F, 0.5F}, false, true, 0.25F},
      {{1, 1}, false, false, 1},
      {{}, true, true, 1},  // the alpha is unchanged, and still the depth test goes
      {{0.5F}, true, true, 0.5F},
  };
  for (const Case& test : cases) {
    Transform* parent = &canvas->GetTransform();
    std::vector<UI::CanvasGroup*> groups;
    for (const float alpha : test.groupAlphas) {
      GameObject& node = NewNode("Group", {0, 0, 200, 200}, parent);
      groups.push_back(&node.AddComponent<UI::CanvasGroup>());
      groups.back()->SetAlpha(alpha);
      parent = &node.GetTransform();
    }
    UIEffect& effect = NewEffect(*parent, {0, 1}, test.offZTest);
    ASSERT_EQ(effect.MaterialList().empty(), !test.copies);
    EXPECT_FLOAT_EQ(effect.CanvasGroupAlpha(), test.alpha);
    for (const Ref<Material>& material : effect.MaterialList()) {
      if (test.alpha != 1) {
        EXPECT_FLOAT_EQ(material->GetFloat(alphaId), test.alpha);
      }
      if (test.offZTest) {
        EXPECT_FLOAT_EQ(material->GetFloat(zTestId), 8);
      }
    }
    for (const Renderer* renderer : effect.GetComponentsInChildren<Renderer>(true)) {
      EXPECT_EQ(renderer->GetGameObject().Layer(), effectLayer);
      EXPECT_EQ(renderer->SharedMaterial()->Name().ends_with("(Instance)"), test.copies);
    }
    if (!groups.empty()) {
      groups.front()->SetAlpha(0.2F);
      Step();
      // Dividing by the outer group's old alpha leaves the share of the inner ones: 0.2 * 0.25 /
      // 0.5 is 0.1. In the {1, 1} case there were no copies before, so this frame has to make
      // them.
      EXPECT_THAT(effect.CanvasGroupAlpha(), FloatNear(0.2F * test.alpha / test.groupAlphas.front(), 1e-6F));
      EXPECT_THAT(effect.MaterialList().front()->GetFloat(alphaId), FloatNear(effect.CanvasGroupAlpha(), 1e-6F));
    }
  }
}

TEST_F(UIEffectTest, KeepsParticlesRunningOnRealTimeWhileTheGameIsPaused) {
  GameObject& node = NewNode("Effect", {0, 0, 20, 20});
  auto& system = NewObject("Particles", &node.GetTransform()).AddComponent<ParticleSystem>();
  UIEffect& effect = node.AddComponent<UIEffect>([](UIEffect& effect) { effect.SetIsIgnoreTimeScale(true); });
  Step();
  Time::SetTimeScale(0);
  Step();
  const float paused = system.Time();
  Step(3, 0.1F);
  EXPECT_THAT(system.Time() - paused, FloatNear(0.3F, 1e-4F)) << "real time, while the game time stands";

  // Time spent disabled is not made up on the first frame after an enable.
  effect.SetEnabled(false);
  // Five seconds pass while the effect is disabled. The first frame after the enable adds nothing,
  // not even its own 0.1; the second adds 0.1.
  Step(10, 0.5F);
  const float before = system.Time();
  effect.SetEnabled(true);
  Step(1, 0.1F);
  EXPECT_FLOAT_EQ(system.Time(), before);
  Step(1, 0.1F);
  EXPECT_THAT(system.Time() - before, FloatNear(0.1F, 1e-4F));

  // Nor is the time while it ignored nothing.
  effect.SetIsIgnoreTimeScale(false);
  Step(5, 0.5F);
  effect.SetIsIgnoreTimeScale(true);
  const float resumed = system.Time();
  Step(1, 0.1F);
  EXPECT_FLOAT_EQ(system.Time(), resumed);

  // At a running time scale the engine alone moves them.
  Time::SetTimeScale(1);
  // This frame takes in the change of time scale, so that the measured one runs wholly at scale 1.
  // There 0.1 is expected; an effect that still added real time on top would give 0.2.
  Step();
  const float running = system.Time();
  Step(1, 0.1F);
  EXPECT_THAT(system.Time() - running, FloatNear(0.1F, 1e-4F));
}

TEST_F(UIEffectTest, ParticlesDrawInsideTheMaskOnly) {
  GameObject& mask = NewNode("Mask", {70, 70, 60, 60});
  mask.AddComponent<UI::RectMask>();
  GameObject& node = NewNode("Effect", {0, 0, 60, 60}, &mask.GetTransform());
  GameObject& particles = NewObject("Particles", &node.GetTransform());
  particles.GetTransform().SetLocalPosition({30, 30, 0});
  auto& system = particles.AddComponent<ParticleSystem>([](ParticleSystem& system) {
    // One still particle, emitted by hand, which outlives the test. At 150 units it reaches past
    // the 60 unit mask on every side, so black just outside the mask comes from clipping and not
    // from a lack of particle.
    system.speed = 0;
    system.size = 150;
    system.rate = 0;
    system.lifetime = 100;
  });
  auto& renderer = particles.GetOrAddComponent<ParticleRenderer>();
  const Ref<Material> material = Material::New(Shader::Find("UI/Particle"));
  material->SetColor("_Color", Color::Red);
  renderer.SetSharedMaterial(material);
  node.AddComponent<UIEffect>();
  system.Emit(1);

  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Red));
  EXPECT_THAT(PixelAt(75, 125), IsColor(Color::Red));
  for (const auto& [x, y] : {std::pair{60, 100}, {140, 100}, {100, 60}, {100, 140}, {40, 40}})
    EXPECT_THAT(PixelAt(x, y), IsColor(Color::Black)) << x << ", " << y;

  static const PropertyId rectId = "_ClipRect";
  // Read through the renderer, since the effect may have replaced the material assigned above. The
  // vector holds the lower left and upper right corners: 70 and 70 + 60.
  const Vector4 clip = renderer.SharedMaterial()->GetVector(rectId);
  EXPECT_THAT(clip.x, FloatNear(70, 0.01F));
  EXPECT_THAT(clip.y, FloatNear(70, 0.01F));
  EXPECT_THAT(clip.z, FloatNear(130, 0.01F));
  EXPECT_THAT(clip.w, FloatNear(130, 0.01F));

  // Moved wholly outside the mask's rectangle, the effect is culled: its renderers stop drawing until it is back.
  UI::RectTransform& rect = UI::RectTransform::Of(node);
  // Offsets count from the mask's corner at 70, so the rectangle now spans 270 to 330, well past
  // the mask's edge at 130.
  rect.SetOffsets({200, 200}, {260, 260});
  Step();
  EXPECT_FALSE(renderer.Enabled());
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Black));
  rect.SetOffsets({0, 0}, {60, 60});
  Step();
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_THAT(PixelAt(100, 100), IsColor(Color::Red));

  // Out of the mask, the clip goes.
  node.GetTransform().SetParent(&canvas->GetTransform(), true);
  Step();
  EXPECT_TRUE(renderer.Enabled());
  // The particle emitted at the start is still there: neither culling nor the new parent cleared
  // the system.
  EXPECT_EQ(system.ParticleCount(), 1);
  EXPECT_FALSE(renderer.SharedMaterial()->IsKeywordEnabled("ENABLE_CLIP_RECT"));
  EXPECT_THAT(PixelAt(140, 100), IsColor(Color::Red));
}

TEST_F(UIEffectTest, GreyLeavesEffectsAlone) {
  GameObject& panel = NewNode("Panel", {0, 0, 200, 200});
  auto& grey = panel.AddComponent<UIGrey>();
  auto& plain = NewImage({0, 0, 10, 10}, Color::Red, &panel.GetTransform()).RequireComponent<UI::Image>();
  auto& tagged = NewImage({20, 0, 10, 10}, Color::Red, &panel.GetTransform()).RequireComponent<UI::Image>();
  tagged.GetGameObject().SetTag("UIEffect");
  auto& onLayer = NewImage({40, 0, 10, 10}, Color::Red, &panel.GetTransform()).RequireComponent<UI::Image>();
  onLayer.GetGameObject().SetLayer(modelEffectLayer);
  UIEffect& effect = NewEffect(panel.GetTransform(), {});
  const Ref<Material> greyMaterial = Material::New(Shader::Find("UI/Grey"));

  // Hides the fixture's Step function for the rest of this test; frames are advanced through
  // PixelAt instead.
  struct Step {
    bool grey;
    Ref<Material> material;
    bool isGrey;
  };
  // The steps act on one component, so their order matters: grey without a material fails at
  // first, but works in the fourth step because the material given earlier is kept.
  const Step steps[] = {
      {true, nullptr, false},  // no material, no grey
      {false, greyMaterial, false}, {true, greyMaterial, true}, {true, nullptr, true}, {false, nullptr, false},
  };
  for (const Step& step : steps) {
    grey.SetIsGrey(step.grey, step.material);
    EXPECT_EQ(grey.GetIsGrey(), step.isGrey);
    EXPECT_EQ(plain.GetMaterial(), step.isGrey ? greyMaterial : UI::DefaultMaterial());
    EXPECT_EQ(tagged.GetMaterial(), UI::DefaultMaterial());
    EXPECT_EQ(onLayer.GetMaterial(), UI::DefaultMaterial());
    EXPECT_EQ(effect.GetMaterial(), UI::DefaultMaterial());
  }
  grey.SetIsGrey(true, greyMaterial);
  const Color shown = PixelAt(5, 5);
  // Equal red and green show that the red image lost its colour, and the lower bound rules out
  // plain black.
  EXPECT_NEAR(shown.r, shown.g, 0.01F);
  EXPECT_GT(shown.r, 0.2F);
  EXPECT_THAT(Testing::ScreenPixel(25, 5), IsColor(Color::Red));
}

TEST_F(UIEffectTest, TheClipModifierHandsOutCopiesWithTheClipKeyword) {
  static const PropertyId keyword = "ENABLE_UI_CLIP";
  GameObject& node = NewImage({0, 0, 10, 10}, Color::Red);
  const Ref<Material> base = Material::New(Shader::Find("UI/Grey"));
  node.RequireComponent<UI::Image>().SetMaterial(base);
  node.AddComponent<UIClipModifier>();
  const Ref<Material> shown = node.RequireComponent<UI::Image>().MaterialForRendering();
  EXPECT_NE(shown, base);
  EXPECT_TRUE(shown->IsKeywordEnabled(keyword));
  // The base must stay untouched, or the keyword would reach whatever else draws with it.
  EXPECT_FALSE(base->IsKeywordEnabled(keyword));
  EXPECT_EQ(shown->GetShader(), base->GetShader());
}

}  // namespace
}  // namespace Halcyra
