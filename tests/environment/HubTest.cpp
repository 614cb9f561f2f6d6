/*
 * Checks the command buffer hub and the parts that work with it: camera callbacks, shader globals,
 * component lookups, full-screen effects and the depth targets. Most tests make a hub first, run
 * frames with Step, and then look at the callback order, the camera's buffers or a pixel. The
 * lookups keep what they found, or that they found nothing, between calls, so the order of calls
 * within a test is part of what it checks.
 */
#include "WeatherFixture.h"
#include "environment/hub/KyrnCameraDepth.h"
#include "environment/hub/KyrnFullScreenEffect.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Owns callbacks and gives the lookups a component type to search for. A test can set whenDisabled
// to run code from inside OnDisable.
struct Owner final : Behaviour {
  void OnDisable() override { whenDisabled(); }
  Action whenDisabled;
};

using HubTest = WeatherFixture;

TEST_F(HubTest, CallbacksRunByPriorityWhileTheirOwnersAreEnabled) {
  KyrnCommandBufferManager& hub = NewHub();
  std::string order;
  std::vector<Ref<Owner>> owners;
  for (const char name : std::string("ABCD")) {
    const Ref<Owner> owner = owners.emplace_back(NewWith<Owner>());
    hub.RegisterPreRender([&order, name](Camera&) { order += name; }, owner, name == 'B' || name == 'D');
    // A second registration for the same owner must be ignored, so "twice" may not show up in the
    // result.
    hub.RegisterPreRender([&order](Camera&) { order += "twice"; }, owner, true);
    hub.RegisterPreCull([&order, name](Camera&) { order += char(name + 32); }, owner);
  }
  Step();
  // Pre-cull callbacks run latest first. Pre-render callbacks flagged true go to the front and the
  // rest to the back: A, then BA, BAC and finally DBAC. The exchange empties the string for the
  // next frame.
  EXPECT_EQ(std::exchange(order, {}), "dcbaDBAC");

  owners[0]->SetEnabled(false);
  DestroyImmediate(owners[1]);
  hub.UnregisterPreCull(owners[2]);
  Step();
  // A is disabled and B destroyed, so both their letters go. C lost just its pre-cull callback and
  // still runs before rendering.
  EXPECT_EQ(std::exchange(order, {}), "dDC");

  hub.SetEnabled(false);
  Step();
  EXPECT_EQ(order, "");
  EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::None);
}

TEST_F(HubTest, ShadersGetTheCameraPositionFromTheInverseView) {
  NewHub();
  camera.GetTransform().SetPosition({0.25F, 0.5F, 0.75F});
  // GLSL indexes a matrix by column, so [1][3] is the last column of the second matrix, which
  // holds the camera's position. The coordinates lie between 0 and 1 so that they can be read back
  // as a colour.
  Wall({0, 0, 5}, 20, Color::White).RequireComponent<MeshRenderer>().SetSharedMaterial(MaterialOf(R"(
fragment
  uniform mat4 _ClimoraInverseView[2];
  void main() { fragColor = _ClimoraInverseView[1][3]; }
end)"));
  Step();
  EXPECT_THAT(Centre(), IsColor({0.25F, 0.5F, 0.75F}));
}

TEST_F(HubTest, LookupsRememberAbsenceLogWhatIsRequiredAndRestDuringTeardown) {
  EXPECT_EQ(KyrnWeather::Instance(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("KyrnWeather is required")));

  EXPECT_EQ(KyrnWeather::FindOrCreateInstance<Owner>(false), nullptr);
  Owner& owner = NewWith<Owner>();
  // The failed lookup was remembered, so the new owner stays unseen until RemoveNull forgets that
  // result.
  EXPECT_EQ(KyrnWeather::FindOrCreateInstance<Owner>(false), nullptr);
  KyrnWeather::RemoveNull<Owner>();
  EXPECT_EQ(KyrnWeather::FindOrCreateInstance<Owner>(false), &owner);

  KyrnWeather& root = NewWith<KyrnWeather>();
  root.SetEnabled(false);
  // Starting from &root means the check below also fails if the callback never runs.
  KyrnWeather* foundInTeardown = &root;
  owner.whenDisabled = [&] { foundInTeardown = KyrnWeather::Instance(); };
  owner.SetEnabled(false);
  EXPECT_EQ(foundInTeardown, nullptr);
  EXPECT_EQ(KyrnWeather::Instance(), &root);
}

TEST_F(HubTest, EmptyBuffersAreSweptAfterASecond) {
  NewHub();
  const auto full = std::make_shared<CommandBuffer>();
  full->SetGlobalFloat("_Anything", 1);
  camera.AddCommandBuffer(CameraEvent::BeforeOpaque, full);
  camera.AddCommandBuffer(CameraEvent::AfterEverything, std::make_shared<CommandBuffer>());
  // Three frames make 0.75 s, too early for a sweep; two more make 1.25 s, and the buffer without
  // commands goes.
  Step(3, 0.25F);
  EXPECT_EQ(camera.CommandBufferCount(), 2);
  Step(2, 0.25F);
  EXPECT_EQ(camera.CommandBufferCount(), 1);
  EXPECT_TRUE(camera.HasCommandBuffer(CameraEvent::BeforeOpaque, full));
}

TEST_F(HubTest, AnEffectKeepsOneBufferForACameraAndDisposesOnlyOfAClone) {
  KyrnFullScreenEffect effect("Test", CameraEvent::BeforeTransparent);
  effect.PreCullCamera(camera);
  EXPECT_EQ(TakeErrors().back(), "Cannot create command buffer, WeatherScript.Instance is null");

  const KyrnCommandBufferManager& hub = NewHub();
  const Ref<Material> shared = FlatMaterial();
  const Ref<Material> clone = shared->Copy();
  clone->SetName("Fog(Clone)");
  // Both materials take the same path and differ in the name: Dispose destroys the one called
  // "(Clone)" and leaves the shared one alive.
  for (const Ref<Material>& material : {shared, clone}) {
    effect.SetupEffect(material, {}, {}, true, {});
    effect.PreCullCamera(camera);
    effect.PreCullCamera(camera);
    EXPECT_EQ(camera.CommandBufferCount(), 1);
    EXPECT_EQ(hub.CommandBuffers().size(), 1);
    effect.Dispose();
    EXPECT_EQ(camera.CommandBufferCount(), 0);
    EXPECT_TRUE(hub.CommandBuffers().empty());
  }
  EXPECT_TRUE(shared);
  EXPECT_FALSE(clone);
}

TEST_F(HubTest, TargetSizesAreDividedRoundedAndNeverEmpty) {
  Screen::SetResolution(61, 8, false);
  // On a 61 by 8 screen, scale 2 gives 30 by 4, rounded down. Scale 99 would leave a width of 0,
  // so the 3 shows that large scales are capped, and the height is held at 1. With mod 4, 61 is
  // rounded up to 64.
  for (const auto [scale, mod, width, height] :
       {std::array{0, 0, 61, 8}, {2, 0, 30, 4}, {99, 0, 3, 1}, {1, 4, 64, 8}}) {
    const auto size =
        KyrnFullScreenEffectUtil::GetRenderTextureDescriptor(scale, mod, 1, RenderTextureFormat::Default, 0, &camera);
    EXPECT_EQ(std::pair(size.width, size.height), std::pair(width, height)) << scale;
  }
}

TEST_F(HubTest, TheHalfSizeTargetHoldsTheDepth) {
  KyrnCommandBufferManager& hub = NewHub();
  hub.DownsampleDepthMaterial = Material::New(Shader::Find("Climora/DownsampleDepth"));
  Wall({0, 0, 0.6F}, 0.2F, Color::Red);
  Step();
  EXPECT_EQ(hub.HalfDepthBuffer()->Width(), 32);
  // The stored depth is not linear: the wall at 0.6 reads 0.5, and the corner, where nothing was
  // drawn, reads the far value 1.
  EXPECT_NEAR(PixelOf(hub.HalfDepthBuffer(), 16, 16).r, 0.5F, 0.01F);
  EXPECT_EQ(PixelOf(hub.HalfDepthBuffer(), 1, 1).r, 1);
}

TEST_F(HubTest, TheDepthCaptureLeavesTheFoggedPictureAsItIs) {
  SpawnSky();
  Wall({0, 0, 150}, 60, Color::Red);
  Step(2);
  const Color direct = Centre();
  auto& capture = camera.GetGameObject().AddComponent<KyrnCameraDepth>();
  Step();
  EXPECT_THAT(Centre(), IsColor(direct));
  EXPECT_EQ(Shader::Globals().GetFloat("_DepthType"), 1);
  capture.SetEnabled(false);
  EXPECT_FALSE(camera.TargetTexture());
  EXPECT_EQ(KyrnCameraDepth::Instance(), nullptr);
}

}  // namespace
}  // namespace Testing
