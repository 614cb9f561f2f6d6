/*
 * Checks the post-processing stack from single parameters up to the rendered picture and the
 * script interface. Settings hold parameters, profiles hold settings and volumes hold profiles; in
 * each frame the layer resets its own working settings, blends the matching volumes into them in
 * priority order and records the passes into a command buffer. Tests therefore change a volume or
 * its settings, call Step, and read either Working or the pixels. Working returns the layer's
 * settings, not those of a volume, so the two can be compared.
 */
#include "PostProcessingFixture.h"
#include "engine/bundles/JsonAssets.h"
#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnDepthOfField.h"
#include "environment/postprocessing/KyrnPostProcessLayer.h"
#include "environment/postprocessing/KyrnPostProcessManager.h"
#include "environment/postprocessing/KyrnPostProcessVolume.h"
#include "environment/postprocessing/KyrnWave.h"

namespace Testing {
namespace {

TEST(PostProcessingParameters, InterpolateByKind) {
  KyrnFloatParameter number(0);
  // Floats are not clamped: between 0 and 10, t = 1.5 gives 15 and t = -1 gives -10.
  for (const auto& [t, expected] : {std::pair{0.5F, 5.0F}, {1.5F, 15}, {-1, -10}}) {
    number.Interp(KyrnFloatParameter(0), KyrnFloatParameter(10), t);
    EXPECT_FLOAT_EQ(number.value, expected) << t;
  }
  // Integers drop the fraction towards zero, so 1.5 becomes 1 and -1.5 becomes -1, not -2.
  KyrnIntParameter whole;
  whole.Interp(KyrnIntParameter(0), KyrnIntParameter(3), 0.5F);
  EXPECT_EQ(whole.value, 1);
  whole.Interp(KyrnIntParameter(0), KyrnIntParameter(-3), 0.5F);
  EXPECT_EQ(whole.value, -1);

  // Flags and enums have nothing in between: they take the target as soon as t is above 0, even at
  // 0.0001, and the start value at 0.
  KyrnBoolParameter flag;
  flag.Interp(KyrnBoolParameter(false), KyrnBoolParameter(true), 0.0001F);
  EXPECT_TRUE(flag.value);
  flag.Interp(KyrnBoolParameter(false), KyrnBoolParameter(true), 0);
  EXPECT_FALSE(flag.value);
  KyrnKernelSizeParameter kernel;
  kernel.Interp(KyrnKernelSizeParameter(KernelSize::Small), KyrnKernelSizeParameter(KernelSize::Large), 0.0001F);
  EXPECT_EQ(kernel.value, KernelSize::Large);

  KyrnColorParameter color;
  color.Interp(KyrnColorParameter(Color::Black), KyrnColorParameter(Color::White), 0.25F);
  EXPECT_THAT(color.value, IsColor({0.25F, 0.25F, 0.25F, 1}));
}

TEST(PostProcessingParameters, OverrideTurnsOnAndSetValueKeepsTheState) {
  KyrnFloatParameter parameter(0);
  // The expected numbers equal (17 * 23 + state) * 23 + value: with value 0 that is 391 * 23 =
  // 8993 while the override is off and 392 * 23 = 9016 once it is on.
  EXPECT_EQ(parameter.GetHash(), 8993);
  parameter.Override(0);
  EXPECT_EQ(parameter.GetHash(), 9016);
  // Both zeros must hash alike because they compare equal. NaN and infinity have no integer form,
  // so the test asks just that they agree with each other.
  EXPECT_EQ(KyrnFloatParameter(-0.0F).GetHash(), 8993);
  EXPECT_EQ(KyrnFloatParameter(NAN).GetHash(), KyrnFloatParameter(INFINITY).GetHash());

  KyrnFloatParameter other(7);
  // SetValue copies the value alone. The receiver stays overridden here, and the one below stays
  // not overridden although its source is.
  parameter.SetValue(other);
  EXPECT_TRUE(parameter.overrideState);
  EXPECT_EQ(parameter.value, 7);
  other.SetValue(parameter);
  EXPECT_FALSE(other.overrideState);
}

TEST(PostProcessingParameters, CurvesBlendSampleWiseIntoTheirOwnCurve) {
  // Equal end values make a flat curve, so each cached sample has the same known value and a blend
  // can be checked across all of them.
  const auto line = [](float from, float to) {
    return std::make_shared<KyrnSpline>(AnimationCurve::Linear(0, from, 1, to), 0, false, Vector2(0, 1));
  };
  const KyrnSplineParameter low(line(0, 0)), high(line(1, 1));
  KyrnSplineParameter blended;
  blended.SetValue(low);
  // SetValue must make a curve of its own. If the pointer were shared, the blend below would write
  // its 0.25 into low as well.
  ASSERT_NE(blended.value, low.value);
  // The target is also the start of the blend, so each sample has to be read before it is
  // overwritten: 0 + (1 - 0) * 0.25 = 0.25.
  blended.Interp(blended, high, 0.25F);
  EXPECT_THAT(blended.value->cachedData, ::testing::Each(::testing::FloatEq(0.25F)));
  EXPECT_THAT(low.value->cachedData, ::testing::Each(0.0F)) << "blending never writes into the curve it came from";

  const KyrnSplineParameter none;
  // A blend towards no curve clears the target. A blend from no curve takes a copy of the other
  // one whole, so the result is 1 and not 0.5.
  blended.Interp(blended, none, 0.5F);
  EXPECT_FALSE(blended.value);
  blended.Interp(none, high, 0.5F);
  ASSERT_TRUE(blended.value);
  EXPECT_NE(blended.value, high.value);
  EXPECT_FLOAT_EQ(blended.value->Evaluate(0.5F), 1);

  // A curve without keys falls back to the second constructor argument, here 0.5, for each sample.
  KyrnSpline empty(AnimationCurve(), 0.5F, true, Vector2(0, 1));
  empty.Cache(3);
  EXPECT_THAT(empty.cachedData, ::testing::Each(0.5F));
}

TEST(PostProcessingParameters, ATargetPoolHandsOutNamesAgainAfterAReset) {
  KyrnTargetPool pool;
  // A new pool gives out name 1 first; name 0 comes only after a Reset. The final count of 2 shows
  // that name 1 was reused and not created again.
  EXPECT_EQ(pool.Get().Name(), "_TargetPool1");
  pool.Reset();
  EXPECT_EQ(pool.Get().Name(), "_TargetPool0");
  EXPECT_EQ(pool.Get().Name(), "_TargetPool1");
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_THROW(pool.Get(-1), Error);
}

using PostProcessingSettingsTest = ScriptTest;

TEST_F(PostProcessingSettingsTest, ParametersComeInDeclarationOrderWithEnabledLast) {
  RegisterEnvironment();
  const Ref<KyrnWave> wave = DataAsset::CreateInstance<KyrnWave>();
  EXPECT_TRUE(wave->active);
  EXPECT_FALSE(wave->enabled->value);
  EXPECT_TRUE(wave->enabled->overrideState);
  // The comparison is by pointer: the list must hold the very parameters that the fields point to,
  // in this order.
  const std::vector<std::shared_ptr<KyrnParameterOverride>> expected{wave->waveStrength, wave->totalFactor,
                                                                     wave->waveWith, wave->enabled};
  EXPECT_EQ(wave->parameters(), expected);

  wave->SetAllOverridesTo(true, false);
  // The second argument leaves enabled out. The first call turns all overrides on, this one turns
  // off all but enabled, which the loop then checks.
  wave->SetAllOverridesTo(false, true);
  for (const auto& parameter : wave->parameters()) EXPECT_EQ(parameter->overrideState, parameter == wave->enabled);
}

TEST_F(PostProcessingSettingsTest, AProfileLoadsParametersOverTheirDefaultsAndDropsMissingEntries) {
  RegisterEnvironment();
  // A bare number sets the value and turns the override on, while an object sets the two fields
  // separately. The null entry is dropped, so one setting remains, and parameters the JSON does
  // not name keep their defaults, such as softKnee at 0.5.
  const auto bundle = LoadBundle({{"look.asset", R"({"type": "KyrnPostProcessProfile", "settings": [
      null, {"type": "KyrnBloom", "intensity": 4, "threshold": {"overrideState": false, "value": 2}}]})"}});
  const Ref<KyrnPostProcessProfile> profile = bundle->LoadAsset<KyrnPostProcessProfile>("look");
  ASSERT_EQ(profile->settings.size(), 1U);
  const KyrnBloom* bloom = profile->GetKyrnBloom();
  ASSERT_NE(bloom, nullptr);
  EXPECT_EQ(bloom->intensity->value, 4);
  EXPECT_TRUE(bloom->intensity->overrideState);
  EXPECT_EQ(bloom->threshold->value, 2);
  EXPECT_FALSE(bloom->threshold->overrideState);
  EXPECT_EQ(bloom->softKnee->value, 0.5F);
  EXPECT_EQ(profile->GetDepthOfField(), nullptr);
  EXPECT_EQ(bloom->parameters().size(), 9U);

  // Bloom stays on up to quality 1, negative values included, and is off from 2 upwards.
  for (const auto& [quality, active] : {std::pair{-1, true}, {0, true}, {1, true}, {2, false}, {7, false}}) {
    profile->SetQualityChange(quality);
    EXPECT_EQ(bloom->active, active) << quality;
  }
}

TEST_F(PostProcessingSettingsTest, ASheetIsMadeOncePerShaderAndAMissingShaderIsRefused) {
  KyrnPropertySheetFactory sheets;
  const Ref<Shader> shader = Shader::Find("Hidden/Kyrn/Bloom");
  KyrnPropertySheet& sheet = sheets.Get(shader);
  EXPECT_EQ(&sheets.Get(shader), &sheet);
  // The material is named after the last part of the shader's path.
  EXPECT_EQ(sheet.material->Name(), "PostProcess - Bloom");
  EXPECT_THAT([&] { sheets.Get({}); }, ::testing::ThrowsMessage<Error>("Invalid shader ()"));
  // This Ref outlives the factory's hold on the material and turns false when Release destroys it.
  const Ref<Material> material = sheet.material;
  sheets.Release();
  EXPECT_FALSE(material);
}

TEST_F(PostProcessingTest, VolumesBlendByPriorityAndWeight) {
  struct Case {
    float lowWeight, highWeight, expected;
  };
  // The default wave strength is 0; volume a (priority 0) asks for 0.4 and volume b (priority 1) for 0.8.
  for (const Case& c : std::initializer_list<Case>{
           {1, 1, 0.8F}, {0.5F, 0.5F, 0.5F * (0.5F * 0.4F) + 0.5F * 0.8F}, {2, 0, 0.4F}, {0, -1, 0}, {0, 0.5F, 0.4F}}) {
    // The high-priority volume is created first, so the expected values come out only if volumes
    // are sorted by priority and not by creation.
    KyrnWave& high = NewVolume<KyrnWave>(1, c.highWeight);
    KyrnWave& low = NewVolume<KyrnWave>(0, c.lowWeight);
    low.waveStrength->Override(0.4F);
    high.waveStrength->Override(0.8F);
    Step();
    // With both weights at 0.5, the low volume moves 0 to 0.2 and the high one moves that halfway
    // to 0.8, giving 0.5. A weight of 2 counts as 1, and weights of 0 or below add nothing.
    EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, c.expected) << c.lowWeight << " " << c.highWeight;
    // The registry would keep blending these volumes in the next case, so each round removes its
    // own.
    DestroyImmediate(&VolumeOf(low).GetGameObject());
    DestroyImmediate(&VolumeOf(high).GetGameObject());
  }
}

TEST_F(PostProcessingTest, OnlyActiveGlobalVolumesOnTheLayersMaskBlend) {
  KyrnWave& wave = NewVolume<KyrnWave>();
  wave.waveStrength->Override(0.5F);
  KyrnPostProcessVolume& volume = VolumeOf(wave);
  // The cases build on each other: each one undoes the change before it and breaks one other
  // condition, so their order cannot be changed. The expected 0 is the default wave strength, left
  // when no volume takes part.
  const std::vector<std::pair<Action, float>> cases{
      {[&] {}, 0.5F},
      {[&] { volume.isGlobal = false, volume.blendDistance = 100; }, 0},
      {[&] { volume.isGlobal = true, wave.active = false; }, 0},
      {[&] { wave.active = true, wave.waveStrength->overrideState = false; }, 0},
      {[&] { wave.waveStrength->overrideState = true, layer.volumeLayer = 0; }, 0},
      {[&] { layer.volumeLayer = Layers::Mask(0), volume.SetEnabled(false); }, 0},
      {[&] { volume.SetEnabled(true); }, 0.5F},
  };
  for (const auto& [change, expected] : cases) {
    change();
    Step();
    EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, expected) << &change - &cases[0].first;
  }
}

TEST_F(PostProcessingTest, AVolumeMovedToAnotherLayerWhileEnabledBlendsOnceByTheLayerItRegisteredWith) {
  KyrnWave& wave = NewVolume<KyrnWave>(0, 0.5F);
  wave.waveStrength->Override(0.8F);
  KyrnPostProcessVolume& volume = VolumeOf(wave);
  // The volume was registered under layer 0 when it was enabled, so after this call neither its
  // new layer nor a mask for it has an effect until it is enabled again.
  volume.GetGameObject().SetLayer(3);
  layer.volumeLayer = Layers::Mask(3);
  Step();
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0) << "the registry reads the layer when it is enabled";
  volume.SetEnabled(false);
  volume.SetEnabled(true);
  Step();
  // One blend at half weight gives 0.4; a volume registered twice would give 0.4 + (0.8 - 0.4) *
  // 0.5 = 0.6.
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0.4F) << "blended once, never twice";
  // Enabling it again must also have taken the volume off its old layer's list, or this mask would
  // still find it.
  layer.volumeLayer = Layers::Mask(0);
  Step();
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0);
}

TEST_F(PostProcessingTest, EqualPrioritiesBlendInRegistrationOrderAndLaterVolumesAreSorted) {
  NewVolume<KyrnWave>(0).waveStrength->Override(0.2F);
  NewVolume<KyrnWave>(0).waveStrength->Override(0.3F);
  Step();
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0.3F);
  // This volume registers last but has the lowest priority. It has to be sorted to the front,
  // where the later 0.2 and 0.3 overwrite its 0.7; without the sort the result would be 0.7.
  NewVolume<KyrnWave>(-5).waveStrength->Override(0.7F);
  Step();
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0.3F);
}

TEST_F(PostProcessingTest, AVolumesOwnProfileIsACopyThatLeavesTheAssetAlone) {
  KyrnWave& shared = NewVolume<KyrnWave>();
  shared.waveStrength->Override(0.3F);
  KyrnPostProcessVolume& volume = VolumeOf(shared);
  EXPECT_FALSE(volume.HasInstantiatedProfile());
  // The first call to profile() makes the copy, and from then on the volume blends that copy
  // instead of the shared profile. Its parameters keep their override state, so writing the value
  // alone is enough below.
  KyrnWave* own = volume.profile()->GetWaveSetting();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, &shared);
  own->waveStrength->value = 0.6F;
  Step();
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0.6F);
  EXPECT_FLOAT_EQ(shared.waveStrength->value, 0.3F);

  const Ref<KyrnWave> copy = own;
  DestroyImmediate(&volume.GetGameObject());
  Step();
  EXPECT_FALSE(copy) << "the copies go with their volume";
}

TEST_F(PostProcessingTest, ALayerWithoutEffectsLeavesAnAsymmetricPictureIdentical) {
  // The walls differ in place, size and colour, so a picture that was flipped or mirrored on its
  // way through the layer would not match.
  Wall({-1, 0.5F, 5}, 2, Color(0.8F, 0.2F, 0.1F));
  Wall({1.5F, -1, 6}, 1.5F, Color(0.1F, 0.6F, 0.9F));
  layer.SetEnabled(false);
  Step();
  const Bitmap plain = ScreenPixels();
  layer.SetEnabled(true);
  Step();
  EXPECT_EQ(LargestDifference(plain, ScreenPixels()), 0);
  // Equal pictures alone would also result if the layer had drawn nothing, so the recorded
  // commands must contain the final draw.
  const auto commands = layer.CommandBuffer()->Commands();
  EXPECT_TRUE(std::ranges::any_of(commands, [](const RenderCommand& command) {
    return command.kind == RenderCommand::Kind::DrawMesh && command.material->IsKeywordEnabled("FINALPASS");
  })) << "the uber pass draws the picture";
}

TEST_F(PostProcessingTest, ABrightDotLightsItsNeighboursUntilTheQualityDrops) {
  GlowingDot();
  Step();
  SavePicture(ScreenPixels(), "post-bloom");
  EXPECT_THAT(Centre(), IsColor(Color::White, 2));
  EXPECT_GT(Halo(), 0.05F);
  // The corner stays black, so the glow is local to the dot and not a brightening of the whole
  // picture.
  EXPECT_THAT(ScreenPixel(0, 0), IsColor(Color::Black, 1));

  SetGlobal("profile", Ref<KyrnPostProcessProfile>(FindComponents<KyrnPostProcessVolume>()[0]->sharedProfile));
  // The script changes the shared profile, which the volume still uses because no copy of it was
  // made. Quality 2 turns bloom off, and the glow must be gone in the next frame.
  Run("profile:SetQualityChange(2)");
  Step();
  EXPECT_EQ(Halo(), 0);
}

TEST_F(PostProcessingTest, HalfAWeightGivesAWeakerGlow) {
  KyrnBloom& bloom = GlowingDot();
  bloom.intensity->Override(30);
  KyrnPostProcessVolume& volume = VolumeOf(bloom);
  Step();
  const float full = Halo();
  volume.weight = 0.5F;
  Step();
  // Half weight blends from the default intensity of 1, not from 0: 1 + (30 - 1) * 0.5 = 15.5.
  EXPECT_FLOAT_EQ(Working<KyrnBloom>().intensity->value, 15.5F);
  EXPECT_GT(Halo(), 0);
  EXPECT_LT(Halo(), full);
}

TEST_F(PostProcessingTest, BloomTakesAnyDiffusionAndRatioAndATinyScreen) {
  KyrnBloom& bloom = GlowingDot();
  // The pairs go well beyond useful ranges on both sides. The dot must stay white and still glow
  // with each of them.
  for (const auto& [diffusion, ratio] : {std::pair{0, 2}, {7, 12}, {99, 0}, {-5, -3}}) {
    bloom.diffusion->Override(diffusion);
    bloom.anamorphicRatio->Override(ratio);
    Step();
    EXPECT_THAT(Centre(), IsColor(Color::White, 2)) << diffusion << " " << ratio;
    EXPECT_GT(ScreenPixel(32, 35).r, 0.01F) << diffusion << " " << ratio;
  }
  // One pixel leaves nothing to halve for a blur chain, and the NaN intensity comes on top; the
  // frames just have to finish.
  Screen::SetResolution(1, 1, false);
  bloom.intensity->Override(NAN);
  Step(2);
  // Limits apply where the value is used and are not written back, so -5 is still there.
  EXPECT_EQ(bloom.diffusion->value, -5) << "the settings keep what was written";
}

TEST_F(PostProcessingTest, OutOfFocusEdgesSoften) {
  // The wall reaches from x = -10 to 0, so its right edge falls on the middle of the screen:
  // column 31 is the last white one, and columns 32 and 33 are dark until the blur spreads light
  // into them.
  Wall({-5, 0, 50}, 10, Color::White);
  const auto edge = [] { return ScreenPixel(32, 32).r + ScreenPixel(33, 32).r; };
  Step();
  const float sharp = ScreenPixel(31, 32).r;
  KyrnDepthOfField& dof = NewVolume<KyrnDepthOfField>();
  dof.focusDistance->Override(1);
  dof.aperture->Override(0.5F);
  dof.kernelSize->Override(KernelSize::VeryLarge);
  Step();
  SavePicture(ScreenPixels(), "post-dof");
  EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::Depth);
  EXPECT_LT(ScreenPixel(31, 32).r, sharp);
  EXPECT_GT(edge(), 0.05F);

  // The lens formula divides by the focus distance less the focal length, which turns negative
  // here. The frame must still run without an error in the log.
  dof.focusDistance->Override(0.05F);  // nearer than the focal length
  Step();
  EXPECT_FLOAT_EQ(layer.GetBundle<KyrnDepthOfField>().settings->parameters().size(), 5);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(PostProcessingTest, AWaveBendsThePictureThroughTheFinalPass) {
  for (int i = 0; i < 8; ++i) Wall({-3.5F + float(i), 0, 5}, 0.5F, Color::White);
  Step();
  const Bitmap plain = ScreenPixels();
  KyrnWave& wave = NewVolume<KyrnWave>();
  // The wave acts within a range of strengths: 0.01 and 0.9 lie outside it and must leave each
  // pixel as it was, while 0.3 below bends the picture.
  for (const float strength : {0.01F, 0.9F}) {
    wave.waveStrength->Override(strength);
    Step();
    EXPECT_EQ(LargestDifference(plain, ScreenPixels()), 0) << strength;
  }
  wave.waveStrength->Override(0.3F);
  Step();
  SavePicture(ScreenPixels(), "post-wave");
  EXPECT_GT(LargestDifference(plain, ScreenPixels()), 50);
  const auto commands = layer.CommandBuffer()->Commands();
  // The final pass must run once: the wave is part of it and adds no second one.
  EXPECT_EQ(std::ranges::count_if(commands,
                                  [](const RenderCommand& command) {
                                    return command.kind == RenderCommand::Kind::BeginSample &&
                                           command.name.Name() == "FinalPass";
                                  }),
            1);
}

TEST_F(PostProcessingTest, BadShadersLogOnceAndKeepThePicture) {
  Wall({0, 0, 6}, 20, Color::Green);
  GlowingDot();
  const Ref<KyrnPostProcessResources> resources = DataAsset::CreateInstance<KyrnPostProcessResources>();
  // The shader table is copied before bloom is emptied, so the shared default resources keep their
  // own.
  resources->shaders = KyrnPostProcessResources::Default()->shaders;
  resources->shaders.bloom = {};
  layer.m_Resources = resources;
  Step(5);
  EXPECT_THAT(ScreenPixel(0, 32), IsColor(Color::Green, 1));
  // Five frames meet the same empty shader, but the message may appear once.
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Invalid shader ()")));
  // The wall fills the background, so the pixel above shows that the picture survived; this count
  // shows that frames which fail midway do not use up further names.
  EXPECT_EQ(layer.GetTargetPool().Count(), 1) << "the pool restarts with every build";

  resources->shaders = KyrnPostProcessResources::Default()->shaders;
  Step();
  EXPECT_GT(Halo(), 0.05F) << "the layer blends again once the shader is back";

  // Without the uber shader there is no final draw. The layer must then leave the camera's picture
  // as it is, without glow, instead of an empty screen.
  resources->shaders.uber = {};
  Step();
  EXPECT_THAT(ScreenPixel(0, 32), IsColor(Color::Green, 1));
  EXPECT_EQ(Halo(), 0);
}

TEST_F(PostProcessingTest, TheBufferComesBackAfterASweepAndTargetsDoNotGrow) {
  GlowingDot();
  NewVolume<KyrnWave>().waveStrength->Override(0.5F);
  Screen::SetResolution(16, 16, false);
  Step(5);
  const int settled = RenderTexture::TemporaryCount();
  // This takes the buffer off the camera as a sweep would. The layer has to notice and put it
  // back, once and not in each of the thousand frames.
  camera.RemoveCommandBuffer(CameraEvent::BeforeImageEffects, layer.CommandBuffer());
  Step(1000);
  EXPECT_LE(RenderTexture::TemporaryCount(), settled);
  EXPECT_EQ(camera.CommandBuffers(CameraEvent::BeforeImageEffects).size(), 1U);

  layer.SetEnabled(false);
  // Disabling gives back what the layer had asked of the camera: the depth texture, needed by no
  // one else here, and the buffer.
  EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::None);
  EXPECT_EQ(camera.CommandBuffers(CameraEvent::BeforeImageEffects).size(), 0U);
}

TEST_F(PostProcessingTest, ScriptsReachTheStackAndMayReplaceAParameter) {
  NewVolume<KyrnWave>();
  SetGlobal("volume", Ref<KyrnPostProcessVolume>(FindComponents<KyrnPostProcessVolume>()[0]));
  // Reading volume.profile makes the volume's own copy. The script swaps in a new parameter of
  // 0.45 but writes 0.2 to the old one, to show which of the two the blend reads. Settings of the
  // base class carry one parameter, enabled.
  Run(R"(
    local wave = volume.profile:GetWaveSetting()
    local old = wave.waveStrength
    wave.waveStrength = KyrnPostProcessing.KyrnFloatParameter.New(0.45, true)
    old.value = 0.2
    old.overrideState = true
    assert(volume:HasInstantiatedProfile())
    local plain = KyrnPostProcessing.KyrnPostProcessEffectSettings.New()
    assert(plain.active and not plain.enabled.value and plain.enabled.overrideState)
    assert(#plain.parameters == 1)
  )");
  Step();
  // Blending pairs by the list made when the settings were enabled, which still holds the old parameter.
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0.2F);
  EXPECT_THAT(ErrorOf("volume.profile:GetWaveSetting().waveStrength = nil"), ::testing::HasSubstr("emptied"));
  // Blending needs both ends to be of the target's class, so a flag offered to a float must raise
  // an error.
  EXPECT_THAT(ErrorOf("local p = KyrnPostProcessing.KyrnFloatParameter.New(1) "
                      "p:Interp(KyrnPostProcessing.KyrnBoolParameter.New(), p, 1)"),
              ::testing::HasSubstr("same class"));
}

TEST_F(PostProcessingTest, ScriptsBlendIntoTheLayerAndRecordIntoTheirOwnBuffer) {
  Step();
  SetGlobal("layer", Ref<KyrnPostProcessLayer>(&layer));
  // The override puts 0.7 into the layer's settings, and UpdateVolumeSystem then starts its blend
  // by resetting them. The default volumes hold no wave, so nothing brings the 0.7 back.
  Run(R"(
    local wave = KyrnPostProcessing.KyrnWave.New()
    wave.waveStrength:Override(0.7)
    layer:GetKyrnLayerRenderEffect():OverrideSettings({wave}, 1)
    probe = Vell.CommandBuffer.New("probe")
    layer:UpdateVolumeSystem(nil, probe)
  )");
  // The blend ran into the script's buffer, so the layer's own settings were reset to the defaults there.
  EXPECT_GT(Eval<int>("probe.Size"), 0);
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, KyrnWave().waveStrength->value);
  // The same override without UpdateVolumeSystem after it stays in the layer's settings.
  Run("layer:GetKyrnLayerRenderEffect():OverrideSettings({(function() local w = KyrnPostProcessing.KyrnWave.New() "
      "w.waveStrength:Override(0.7) return w end)()}, 1)");
  EXPECT_FLOAT_EQ(Working<KyrnWave>().waveStrength->value, 0.7F);

  GameObject& idle = *Create<GameObject>("idle");
  // The object is made inactive before the layer is added, so the layer is never enabled and has
  // not built its pool or render effect.
  idle.SetActive(false);
  SetGlobal("idle", Ref<KyrnPostProcessLayer>(&idle.AddComponent<KyrnPostProcessLayer>()));
  EXPECT_THAT(ErrorOf("idle:GetTargetPool()"), ::testing::HasSubstr("before it is enabled"));
  EXPECT_THAT(ErrorOf("idle:GetKyrnLayerRenderEffect()"), ::testing::HasSubstr("before it is enabled"));
  // A layer never enabled has no pool to restart and nothing to blend into; the call changes nothing.
  Run(R"(idle:UpdateVolumeSystem(nil, Vell.CommandBuffer.New("idle")))");
  EXPECT_THAT(ErrorOf("layer:UpdateVolumeSystem(nil, nil)"), ::testing::HasSubstr("command buffer"));

  SetGlobal("camera", Ref<Camera>(&camera));
  Run(R"(
    context = KyrnPostProcessing.KyrnPostProcessRenderContext.New()
    context.camera = camera
    bloom = KyrnPostProcessing.KyrnBloom.New()
    bloom.enabled = KyrnPostProcessing.KyrnBoolParameter.New(true)
  )");
  EXPECT_EQ(Eval<int>("context.screenWidth"), camera.PixelWidth());
  EXPECT_TRUE(Eval<bool>("bloom:IsEnabledAndSupported(context)"));
  EXPECT_FALSE(Eval<bool>("KyrnPostProcessing.KyrnWave.New():IsEnabledAndSupported(context)"));
  EXPECT_THAT(ErrorOf("layer:Render(context)"), ::testing::HasSubstr("an enabled layer has prepared"));

  // Scripts name a settings class by its table.
  EXPECT_EQ(Eval<int>("#layer:GetBundles()"), 4);
  // The layer's own bloom is off, because no volume turned it on, although the script's separate
  // bloom object is enabled.
  EXPECT_TRUE(
      Eval<bool>("layer:GetBundle(KyrnPostProcessing.KyrnBloom).settings:IsEnabledAndSupported(context) == false"));
  Run(R"(
    profile = KyrnPostProcessing.KyrnPostProcessProfile.New()
    profile.settings = {bloom}
  )");
  EXPECT_TRUE(Eval<bool>("profile:HasSettings(KyrnPostProcessing.KyrnBloom)"));
  // The lookup goes by exact class: asking for the base class does not find the bloom derived from
  // it.
  EXPECT_FALSE(Eval<bool>("profile:HasSettings(KyrnPostProcessing.KyrnPostProcessEffectSettings)"));
  EXPECT_EQ(Eval<Ref<Object>>("profile:GetKyrnBloom()"), Eval<Ref<Object>>("bloom"));
}

TEST_F(PostProcessingTest, AVolumeWrittenInATemplateBlendsItsProfile) {
  GlowingDot();
  // GlowingDot also makes a volume. Removing it keeps the dot but not the glow, so light measured
  // later can come only from the volume in the template.
  DestroyImmediate(&FindComponents<KyrnPostProcessVolume>()[0]->GetGameObject());
  Step();
  EXPECT_EQ(Halo(), 0);
  Spawn(R"({"components": [{"type": "KyrnPostProcessVolume", "isGlobal": true, "sharedProfile": {
      "type": "KyrnPostProcessProfile", "settings": [
        {"type": "KyrnBloom", "enabled": true, "intensity": 10, "threshold": 0.5}]}}]})");
  Step();
  EXPECT_GT(Halo(), 0.05F);
}

}  // namespace
}  // namespace Testing
