/*
 * Checks how an ActorRender dresses its renderers, mostly by drawing the scene and comparing the
 * colour seen with the one expected. The fixture gives one actor a red, a green and a blue
 * material, so the colour on screen tells which material is worn and what has been done to it.
 * Tests call the actor directly or through scripts, which reach the same object as the global
 * `actor`. Looks go onto clones kept by MaterialMgr for a renderer, so several tests also check
 * that the shared materials stay as they were. The last test does the same for ActorBlinker, which
 * lights the renderers below its own object.
 */
#include "actors/render/ActorRender.h"

#include "actors/Register.h"
#include "actors/render/ActorBlinker.h"
#include "actors/render/ActorRenderEffects.h"
#include "core/Register.h"
#include "engine/graphics/Texture2D.h"
#include "scene/PictureTest.h"
#include "scene/materials/MaterialMgr.h"
#include "scene/optimiser/SceneOptimizeMgr.h"
#include "scene/renderers/HalcyraRenderer.h"

namespace Halcyra {
namespace {

using namespace Testing;

/// An actor whose one renderer, a quad over the middle of the screen, wears the actor shader glowing red.
class ActorRenderTest : public PictureTest {
 protected:
  // The fields are built before this body runs, so the actor already exists when it is handed to
  // the scripts.
  ActorRenderTest() {
    RegisterCore();
    RegisterActors();
    SetGlobal("actor", Ref(&actor));
  }

  // The main colour is black, so the glow alone decides what is seen.
  static Ref<Material> ActorMaterial(Color glow) {
    const Ref<Material> material = Material::New(Shader::Find("Halcyra/Actor"));
    material->SetMainColor(Color(0, 0, 0, 1));
    material->SetColor("_EmissionColor", glow);
    return material;
  }

  // Every call makes another actor on the same three materials, so a change to one of those assets
  // reaches all of these actors.
  ActorRender& NewActor() {
    GameObject& root = NewObject("Actor");
    MeshRenderer& body = Quad(high, {}, &root.GetTransform());
    auto list = std::make_shared<std::vector<ActorRender::RenderItem>>();
    list->push_back({.renderer = &body, .uiMaterial = ui, .highMaterial = high, .lowMaterial = low});
    return root.AddComponent<ActorRender>([&](ActorRender& made) { made.SetRenderList(list); });
  }

  // Reads the first entry of the current list, so it must not be called once the list has been
  // replaced by an empty one.
  Renderer& Body() const { return *actor.GetRenderList()->front().renderer; }

  // The materials stand before `actor` because NewActor reads them while the fields are being
  // initialised, in the order of declaration.
  Ref<Material> high = ActorMaterial(Color::Red);
  Ref<Material> ui = ActorMaterial(Color::Green);
  Ref<Material> low = ActorMaterial(Color::Blue);
  ActorRender& actor = NewActor();
};

// The weight of red in the grey of a colour: pure red (1, 0, 0) turns into 0.299 in all three
// channels, as pure blue turns into 0.114.
constexpr float greyOfRed = 0.299F;

TEST_F(ActorRenderTest, AScriptGreysARedActorAndTheGreyOutlivesAQualityChange) {
  Run("actor:SetMaterialQuality(ActorRender.MATERIAL_QUALITY_HIGH)");
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));
  Run("actor:SetIsGray(true)");
  EXPECT_THAT(SeenNext(), IsColor({greyOfRed, greyOfRed, greyOfRed}));
  EXPECT_EQ(high->IsKeywordEnabled("ENABLE_POST_EFFECT"), false) << "the look lives on the clone";

  // Grey belongs to the actor and not to one material, so the low material is grey as soon as it
  // is put on.
  Run("actor:SetMaterialQuality(ActorRender.MATERIAL_QUALITY_LOW)");
  const float greyOfBlue = 0.114F;
  EXPECT_THAT(SeenNext(), IsColor({greyOfBlue, greyOfBlue, greyOfBlue}));
  Run("actor:SetIsGray(false)");
  EXPECT_THAT(SeenNext(), IsColor(Color::Blue));
}

TEST_F(ActorRenderTest, MultiColourTintsAndTurningGreyOffEmptiesTheSharedSlot) {
  actor.SetMaterialQuality(2);
  // The tint multiplies the colour: red's 1 times 0.5 gives 0.5, and the other channels stay 0.
  actor.SetIsMultiColor(true, {0.5F, 1, 1, 1});
  EXPECT_THAT(SeenNext(), IsColor({0.5F, 0, 0}));
  // Grey and tint share one slot. Grey takes it over from the tint, and switching grey off does
  // not bring the tint back.
  actor.SetIsGray(true);
  actor.SetIsGray(false);
  EXPECT_THAT(SeenNext(), IsColor(Color::Red)) << "grey off switches the slot off, tint and all";
}

TEST_F(ActorRenderTest, QualitiesPickTheirMaterialsAndQualityTwoHidesAnEntryWithoutALowMaterial) {
  const struct {
    int quality;
    // Quality 1 wears the UI material, 2 the high one and 3 the low one. The values 4 and -1 come
    // after 2, and the high material is still seen, with the quality reading 2 at the end.
    Color seen;
  } cases[] = {{1, Color::Green}, {3, Color::Blue}, {2, Color::Red}, {4, Color::Red}, {-1, Color::Red}};
  for (const auto& [quality, seen] : cases) {
    actor.SetMaterialQuality(quality);
    EXPECT_THAT(SeenNext(), IsColor(seen)) << quality;
  }
  EXPECT_EQ(actor.GetMaterialQuality(), 2);

  // Without a low material, 3 leaves the high one on, whereas 2 hides the entry and the black
  // background shows.
  actor.GetRenderList()->front().lowMaterial = {};
  actor.SetMaterialQuality(3);
  EXPECT_THAT(SeenNext(), IsColor(Color::Red)) << "no low material keeps what it wore";
  actor.SetMaterialQuality(2);
  EXPECT_THAT(SeenNext(), IsColor(Color::Black));

  // Quality 1 brings the hidden entry back before the override is set. Quality 2 would hide it
  // again, but under an override it stays visible in white.
  actor.SetMaterialQuality(1);
  const Ref<Material> white = ActorMaterial(Color::White);
  actor.SetRenderOverrideMaterial(white);
  actor.SetMaterialQuality(2);
  EXPECT_THAT(SeenNext(), IsColor(Color::White)) << "the override neither hides nor shows";
  EXPECT_EQ(actor.GetMaterialQuality(), 2);
}

TEST_F(ActorRenderTest, KeywordsAndMainTexturesLiveOnTheClones) {
  actor.SetMaterialQuality(2);
  actor.SetIsHdTexture(true);
  EXPECT_TRUE(MaterialMgr::Instance().GetClonedMaterial(&Body())->IsKeywordEnabled("ENABLE_HD_TEX"));
  actor.SetMaterialQuality(1);
  EXPECT_FALSE(MaterialMgr::Instance().GetClonedMaterial(&Body())->IsKeywordEnabled("ENABLE_HD_TEX"));

  // The reset goes back to the texture from before the first of the two calls, which was none, and
  // not to the red one in between.
  const Ref<Texture2D> first = SolidTexture(Color::Red);
  actor.SetMainTexture(first);
  actor.SetMainTexture(SolidTexture(Color::Blue));
  actor.ResetMainTexture();
  EXPECT_FALSE(Body().SharedMaterial()->MainTexture()) << "the texture from before the first call";

  // A quality change between the two leaves the renderer on a shared asset, which the reset must not paint.
  const Ref<Texture2D> lowTexture = SolidTexture(Color::Green);
  low->SetMainTexture(lowTexture);
  actor.SetMainTexture(first);
  // The renderer now wears `low` itself. The reset therefore has to write the remembered texture,
  // again none, to the renderer's own copy, or it would wipe the green texture from the asset.
  actor.SetMaterialQuality(3);
  actor.ResetMainTexture();
  EXPECT_EQ(low->MainTexture(), lowTexture);
  EXPECT_FALSE(Body().SharedMaterial()->MainTexture()) << "the renderer's own copy gets the texture back";

  actor.SetRenderList(std::make_shared<std::vector<ActorRender::RenderItem>>());
  EXPECT_EQ(actor.GetMeshRenderers().size(), 1U) << "collected once, at creation";
}

TEST_F(ActorRenderTest, TheSceneOptimiserDecidesWhetherAnActorsMaterialsAreInstanced) {
  high->SetInstancing(true);
  SceneOptimizeMgr::SetIsEnableGPUInstancing(false);
  actor.SetMaterialQuality(2);
  EXPECT_FALSE(high->Instancing()) << "forbidden, it is switched off on the material";

  // Allowed, each actor's name takes the next sorting-order step of the instanced group.
  SceneOptimizeMgr::SetIsEnableGPUInstancing(true);
  // The forbidden pass cleared the flag on the shared asset itself, so it has to be set again
  // here.
  high->SetInstancing(true);
  actor.TryEnableGPUInstancing(high);
  ActorRender& other = NewActor();
  // NewActor calls every root "Actor", and the sorting step goes by name, so the second actor is
  // renamed before its quality is set.
  other.GetGameObject().SetName("Other");
  other.SetMaterialQuality(3);
  EXPECT_TRUE(high->Instancing());
  EXPECT_EQ(Body().SortingOrder(), 0);
  EXPECT_GT(other.GetMeshRenderers().front()->SortingOrder(), 0);
}

TEST_F(ActorRenderTest, CullingHidesOnTheInvisibleLayerAndShadowCastingWaitsForUnculling) {
  Layers::SetName(9, "CastShadow");
  Layers::SetName(10, "Invisible");
  actor.SetIsCastShadow(true);
  EXPECT_EQ(Body().GetGameObject().Layer(), 9);
  actor.SetIsCulled(true);
  EXPECT_EQ(Body().GetGameObject().Layer(), 10);
  // The change is remembered while the actor is culled but not applied: the layer stays 10, and
  // unculling then gives 0 instead of 9.
  actor.SetIsCastShadow(false);
  EXPECT_EQ(Body().GetGameObject().Layer(), 10) << "a culled actor stays hidden";
  actor.SetIsCulled(false);
  EXPECT_EQ(Body().GetGameObject().Layer(), 0);

  // An entry marked this way keeps its layer even when the actor casts shadows.
  actor.GetRenderList()->front().notCastShadow = true;
  actor.SetIsCastShadow(true);
  EXPECT_EQ(Body().GetGameObject().Layer(), 0);
}

TEST_F(ActorRenderTest, AHalfWayFadeBlendsAndItsEndCallsBackAndRestoresTheMaterial) {
  actor.SetMaterialQuality(2);
  Run("calls = 0; actor:PlayFadeEffect(false, 1, function() calls = calls + 1 end)");
  // A frame draws with the time left before its own tick, so the fifth shows 4 x 0.125 = 0.5 of
  // the fade. Three more frames bring the timer to exactly 0, as eighths are exact in a float.
  Step(5, 0.125F);
  EXPECT_THAT(Seen(), IsColor({0.5F, 0, 0}, 3));
  EXPECT_EQ(Eval<int>("calls"), 0);
  Step(3, 0.125F);
  EXPECT_EQ(Eval<int>("calls"), 1) << "a timer that lands on 0 ends the fade";
  EXPECT_EQ(Body().SharedMaterial(), high);
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));
  // The fade has already ended, so stopping the effects must not call back a second time.
  actor.StopAllRenderEffects();
  EXPECT_EQ(Eval<int>("calls"), 1);
}

TEST_F(ActorRenderTest, FadesOfNoTimeEndAndAFadeStartedInTheCallbackGoesOn) {
  actor.SetMaterialQuality(2);
  auto& fade = static_cast<ActorRenderFadeEffect&>(*actor.GetRenderEffect(ActoRenderEffectType::FadeEffect));
  // The callbacks add 1, 10 and 100, so the sum tells which of them have run: 11 after the first
  // two and 111 after all three.
  int ended = 0;
  // The callback restarts the very effect that is calling it, so nothing the effect does after the
  // call may stop the new fade.
  actor.PlayFadeEffect(false, 0, Action([&] {
                         ++ended;
                         fade.PlayFadeIn(0.5F, Action([&] { ended += 10; }));
                       }));
  Step();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(fade.IsPlaying()) << "the fade-in from the callback was not cancelled";
  Step(5, 0.125F);
  EXPECT_EQ(ended, 11);
  EXPECT_FALSE(fade.IsPlaying());
  EXPECT_EQ(Body().SharedMaterial(), high);

  // Switching direction half way calls the first callback at once.
  actor.PlayFadeEffect(false, 1, Action([&] { ended += 100; }));
  Step(4, 0.125F);
  actor.PlayFadeEffect(true, 1, {});
  EXPECT_EQ(ended, 111);
  EXPECT_EQ(actor.GetRenderEffect(ActoRenderEffectType::FadeEffect),
            actor.GetRenderEffect(ActoRenderEffectType::FadeEffect));
  EXPECT_EQ(actor.GetRenderEffect(static_cast<ActoRenderEffectType>(3)), nullptr);
}

TEST_F(ActorRenderTest, DissolveStepsPerFrameAndBlinkRisesHoldsAndFalls) {
  actor.SetMaterialQuality(2);
  // A pixel vanishes once the growing threshold passes the texture's value there. The texture is
  // 0.5 all over, so the whole quad goes at once.
  actor.PlayDissolveEffect(SolidTexture(Color(0.5F, 0.5F, 0.5F)));
  const Ref<Material> clone = MaterialMgr::Instance().GetClonedMaterial(&Body());
  EXPECT_THAT(SeenNext(), IsColor(Color::Red));
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_THAT(Seen(), IsColor(Color::Black)) << "the dissolve ate past the texture's 0.5";
  const float x = clone->GetVector("_PostEffectParam").x;
  EXPECT_GT(x, 0.5F);
  EXPECT_LE(x, 1.0F);
  // Playing the dissolve without a texture switches it off.
  actor.PlayDissolveEffect({});
  EXPECT_FALSE(clone->IsKeywordEnabled("ENABLE_POST_EFFECT"));

  actor.PlayBlinkEffect();
  EXPECT_TRUE(clone->IsKeywordEnabled("ENABLE_RIM"));
  // The first frame writes the level for no time passed, which is 0. Two frames later the rim is
  // at its peak of 10.
  Step(1, 0.01F);
  EXPECT_FLOAT_EQ(clone->GetFloat("_RimIntensity"), 0);
  Step(2, 0.01F);
  EXPECT_FLOAT_EQ(clone->GetFloat("_RimIntensity"), 10);
  actor.PlayBlinkEffect();  // Ignored while it runs.
  Step(30, 0.01F);
  EXPECT_FALSE(clone->IsKeywordEnabled("ENABLE_RIM"));
}

TEST_F(ActorRenderTest, TheBlinkerLightsOwnMaterialsAndWrappersRisingHoldingAndFalling) {
  GameObject& root = NewObject("Blinker");
  MeshRenderer& body = Quad(high, {}, &root.GetTransform());
  const std::shared_ptr<PropertyBlock>& block = body.GetGameObject().AddComponent<HalcyraRenderer>().PropertyBlock();
  // A renderer that wears nothing takes no light and stops nothing.
  NewObject("Bare").AddComponent<MeshRenderer>().GetTransform().SetParent(&root.GetTransform());
  ActorBlinker& blinker = root.AddComponent<ActorBlinker>();

  blinker.Blink(0.25F, 0.25F, 0.5F);
  const Ref<Material> own = body.SharedMaterial();
  EXPECT_NE(own, high) << "the renderer's own copy";
  EXPECT_TRUE(own->IsKeywordEnabled("ENABLE_RIM"));
  EXPECT_FLOAT_EQ(own->GetFloat("_RimFresnel"), 2);
  const struct {
    int frames;
    float material, wrapper;
  } ticks[] = {{1, 0.4F, 0}, {1, 2.15F, 1.75F}, {2, 2.15F, 1.75F}, {1, 3.9F, 3.5F}, {2, 2.15F, 1.75F}};
  for (const auto& [frames, material, wrapper] : ticks) {
    Step(frames, 0.125F);
    EXPECT_FLOAT_EQ(own->GetFloat("_RimIntensity"), material);
    EXPECT_FLOAT_EQ(block->GetFloat("_RimIntensity"), wrapper);
  }
  EXPECT_TRUE(own->IsKeywordEnabled("ENABLE_RIM"));
  Step(1, 0.125F);
  EXPECT_FALSE(own->IsKeywordEnabled("ENABLE_RIM")) << "the fade-out ran out";
  EXPECT_FALSE(high->IsKeywordEnabled("ENABLE_RIM"));
}

}  // namespace
}  // namespace Halcyra
