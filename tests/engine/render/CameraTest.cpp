/*
 * Renders small scenes and probes the picture to check how cameras order, clear, filter and
 * project. The fixture's camera stands at z = -10 and sees 4 units up and down from the centre at
 * 4 pixels a unit, which most expected numbers rest on. Step draws a frame, Seen then reads a
 * pixel by its place in the plane z = 0, and AddEffect appends a shader expression or a callback.
 * Further cameras share the screen, so their depth, layers and clear modes decide what remains.
 */
#include "RenderTest.h"
#include "engine/base/Error.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using CameraTest = RenderTest;

class Recorder final : public Behaviour {
 public:
  void OnPreCull() override { calls->push_back("pre-cull"); }
  void OnPreRender() override { calls->push_back("pre-render"); }
  void OnPostRender() override { calls->push_back("post-render"); }

  // Has to be set before the next frame, as the callbacks use it unchecked.
  std::vector<std::string>* calls = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 2e-3) << "axis " << axis;
}

TEST_F(CameraTest, DrawsTheWorldTheRightWayRoundInBothProjections) {
  Quad(Paint(Color::Red), {2, 2, 0});
  Quad(Paint(Color::Green), {2, 2, 1}, 4);
  // Turned away from the camera, so it must be culled.
  Quad(Paint(Color::Blue), {-2, -2, 0}).GetTransform().SetEulerAngles({0, 180, 0});
  for (const bool orthographic : {true, false}) {
    camera.SetOrthographic(orthographic);
    // Half of 43.6 degrees has a tangent of 0.4, which gives 4 units at distance 10. Both
    // projections thus agree in the plane z = 0, and the same probes serve for both.
    camera.SetFieldOfView(43.6F);
    Step();
    EXPECT_THAT(Seen(2, 2), IsColor(Color::Red));
    EXPECT_THAT(Seen(0.5F, 0.5F), IsColor(Color::Green));
    EXPECT_THAT(Seen(-2, -2), IsColor(Color::Black)) << "a back face";
  }
}

TEST_F(CameraTest, RaisesItsCallbacksInOrder) {
  std::vector<std::string> calls;
  camera.GetGameObject().AddComponent<Recorder>().calls = &calls;
  // This one is not on a camera and must stay silent; otherwise the list would hold each of its
  // entries twice.
  NewWith<Recorder>().calls = &calls;
  Camera::PreCull().Add([&](Camera&) { calls.push_back("any pre-cull"); });
  Camera::PreRender().Add([&](Camera&) { calls.push_back("any pre-render"); });
  Camera::PostRender().Add([&](Camera&) { calls.push_back("any post-render"); });
  Quad(Paint(Color::Red)).GetGameObject().AddComponent<WillRender>().run = [&] {
    calls.push_back(Camera::Current() == &camera ? "will render" : "wrong camera");
  };
  // At x = 9 the quad is outside the view, so its hook must not run.
  Quad(Paint(Color::Red), {9, 0, 0}).GetGameObject().AddComponent<WillRender>().run = [&] {
    calls.push_back("unseen");
  };
  AddEffect(camera, "source").run = [&](auto&, auto*) { calls.push_back("effect"); };
  // Added last, yet it runs before the post-render callbacks, while the ordinary effect runs after
  // them.
  AddEffect(camera, "source", true).run = [&](auto&, auto*) { calls.push_back("opaque effect"); };

  Step();
  EXPECT_THAT(calls, ElementsAre("pre-cull", "any pre-cull", "will render", "pre-render", "any pre-render",
                                 "opaque effect", "post-render", "any post-render", "effect"));
  EXPECT_EQ(Camera::Current(), nullptr);
}

TEST_F(CameraTest, LaterCamerasDrawOverEarlierOnesAsTheirClearModesSay) {
  Quad(Paint(Color::Red), {}, 4);
  // Green lies behind red, so it can show only where the depth left by the earlier camera has been
  // cleared.
  Quad(Paint(Color::Green), {0, 0, 5}).GetGameObject().SetLayer(3);
  camera.SetCullingMask(Layers::Mask(3));
  camera.SetBackgroundColor(Color::Blue);
  Camera& earlier = NewCamera();
  earlier.SetDepth(-1);
  earlier.SetCullingMask(Layers::Mask(0));

  // A colour clear removes red and leaves blue around green. A depth clear keeps red around, but
  // lets green draw over it. With no clear, red's nearer depth still hides green.
  const std::tuple<ClearMode, Color, Color> cases[] = {{ClearMode::SolidColor, Color::Green, Color::Blue},
                                                       {ClearMode::Depth, Color::Green, Color::Red},
                                                       {ClearMode::Nothing, Color::Red, Color::Red}};
  for (const bool throughEffect : {false, true}) {
    // With an effect the camera no longer draws straight to the screen, but the earlier camera's
    // colour and depth must still count.
    if (throughEffect) AddEffect(camera, "source");
    for (const auto& [mode, middle, around] : cases) {
      SCOPED_TRACE(fmt::format("mode {}, effect {}", static_cast<int>(mode), throughEffect));
      camera.SetClearMode(mode);
      Step();
      EXPECT_THAT(Seen(), IsColor(middle));
      EXPECT_THAT(Seen(1.5F, 0), IsColor(around));
    }
  }
}

TEST_F(CameraTest, AViewportLeavesTheRestOfTheTargetAlone) {
  Quad(Paint(Color::Red), {3, 3, 0});
  Camera& inset = NewCamera();
  inset.SetViewport({0.5F, 0.5F, 0.5F, 0.5F});
  inset.SetCullingMask(0);
  inset.SetBackgroundColor(Color::Green);
  Step();
  EXPECT_THAT(Seen(3, 3), IsColor(Color::Green));
  EXPECT_THAT(Seen(-1, 3), IsColor(Color::Black));

  inset.SetClearMode(ClearMode::Depth);
  // The effect has to read what the first camera left: red becomes (1, 0, 1), and the black beside
  // it (0, 0, 1). Outside the viewport nothing may change.
  AddEffect(inset, "vec4(source.r, 0, 1, 1)");
  Step();
  EXPECT_THAT(Seen(3, 3), IsColor(Color::Magenta));
  EXPECT_THAT(Seen(1, 1), IsColor(Color::Blue));
  EXPECT_THAT(Seen(-1, 3), IsColor(Color::Black));

  // This rectangle lies wholly outside the target, so the camera must leave the picture untouched.
  inset.SetViewport({2, 2, 1, 1});
  Step();
  EXPECT_THAT(Seen(3, 3), IsColor(Color::Red));
}

TEST_F(CameraTest, ImageEffectsChainInComponentOrderAndOpaqueOnesMissWhatIsTransparent) {
  Quad(Paint(Color::Red), {-2, 0, 0});
  Quad(Paint(Color::Red, "Vell/Transparent"), {2, 0, 0});
  // White stands behind the red quad. It stays hidden only if the depth survives the opaque effect
  // that runs before transparent things are drawn.
  Quad(Paint(Color::White, "Vell/Transparent"), {-2, 0, 1}, 1);
  AddEffect(camera, "vec4(source.rgb * 0.5, 1)");
  AddEffect(camera, "source.grba", true);
  AddEffect(camera, "source + vec4(0, 0, 1, 0)");
  AddEffect(camera, "vec4(1)").SetEnabled(false);
  Step();
  // Opaque red is swizzled to green, halved to (0, 0.5, 0), then gains blue. The transparent red
  // comes after the swizzle, so it is merely halved and gains blue.
  EXPECT_THAT(Seen(-2, 0), IsColor(Color(0, 0.5F, 1)));
  EXPECT_THAT(Seen(2, 0), IsColor(Color(0.5F, 0, 1)));

  // Counted after one frame, so that textures kept for reuse are there already; a growing number
  // would mean that a frame fails to give one back.
  const int temporaries = RenderTexture::TemporaryCount();
  Step(20);
  EXPECT_EQ(RenderTexture::TemporaryCount(), temporaries);
}

TEST_F(CameraTest, AFailingEffectKeepsThePicture) {
  Quad(Paint(Color::Red));
  AddEffect(camera, "source").run = [](auto&, auto*) { throw Error("broken effect"); };
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken effect")));
}

TEST_F(CameraTest, OnlyAnHdrCameraKeepsLightBrighterThanWhite) {
  Quad(Paint(Color(4, 0, 0)));
  AddEffect(camera, "vec4(source.rgb / 4.0, 1)");
  Step();
  // Without HDR the 4 is cut to 1 before the effect divides it, giving 0.25. With HDR it is kept
  // and 4 / 4 gives full red.
  EXPECT_THAT(Seen(), IsColor(Color(0.25F, 0, 0)));
  camera.SetAllowHdr(true);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
}

TEST_F(CameraTest, TheDepthTextureGivesBackDistancesAndPositions) {
  Quad(Paint(Color::Red), {2, 0, 5}, 4);
  Quad(Paint(Color::Red, "Vell/Transparent"), {2, 0, 0}, 4);
  AddEffect(camera, "vec4(SceneEyeDepth(uv) / 50.0, WorldPositionAt(uv, RawSceneDepth(uv)).z / 50.0, 0, 1)");
  // Asking for the depth texture this late must still work for the same frame.
  Camera::PreRender().Add([](Camera& rendering) { rendering.SetDepthTextureMode(DepthTextureMode::Depth); });
  for (const bool orthographic : {true, false}) {
    camera.SetOrthographic(orthographic);
    Step();
    // The opaque quad is 15 away at z = 5, giving 15 / 50 and 5 / 50. The transparent quad in
    // front of it leaves no depth.
    EXPECT_THAT(Seen(1, 0), IsColor(Color(0.3F, 0.1F, 0)));
    // Empty places lie at the far plane: distance 50, and z = -10 + 50 = 40.
    EXPECT_THAT(Seen(-2, 0), IsColor(Color(1, 0.8F, 0)));
  }
}

TEST_F(CameraTest, AntiAliasingSmoothsEdgesAndKeepsTheDepthTexture) {
  // The right edge is at 1.125, the middle of the pixel from 1.0 to 1.25. Half of its samples are
  // covered, hence half red.
  Quad(Paint(Color::Red), {0.125F, 0, 0});
  QualitySettings::Current().antiAliasing = 4;
  camera.SetDepthTextureMode(DepthTextureMode::Depth);
  Step();
  EXPECT_THAT(Seen(1.1F, 0), IsColor(Color(0.5F, 0, 0)));

  AddEffect(camera, "vec4(source.r, SceneEyeDepth(uv) / 50.0, 0, 1)");
  Step();
  // Just red is compared, because the depth of a half covered pixel may come from either surface.
  EXPECT_NEAR(Seen(1.1F, 0).r, 0.5F, 0.01F);
  EXPECT_THAT(Seen(), IsColor(Color(1, 0.2F, 0)));
}

TEST_F(CameraTest, DrawsIntoATextureOrIntoSeparateBuffers) {
  Quad(Paint(Color::Red), {0, 0, 15});
  Quad(Paint(Color::Green), {0, 0, 20}, 4);
  const Ref<RenderTexture> whole = RenderTexture::New(side, side, 16);
  camera.SetTargetTexture(whole);
  Step();
  EXPECT_THAT(SeenIn(*whole), IsColor(Color::Red));
  EXPECT_THAT(Seen(), Not(IsColor(Color::Red)));

  const Ref<RenderTexture> color = RenderTexture::New(side, side);
  const Ref<RenderTexture> depth = RenderTexture::New(side, side, 24, RenderTextureFormat::Depth);
  camera.SetTargetBuffers(color, depth);
  Step();
  EXPECT_THAT(SeenIn(*color), IsColor(Color::Red));
  Graphics::Blit(depth, {}, Filter("vec4(source.r, 0, 0, 1)"));
  // Orthographic depth is linear between the clip planes at 0.3 and 50: the quad is 25 away, and
  // (25 - 0.3) / (50 - 0.3) is 0.497.
  EXPECT_THAT(Seen(), IsColor(Color(0.497F, 0, 0)));
}

TEST_F(CameraTest, AMirrorRendersInsideAnotherCameraAndClipsWhatLiesBehindIt) {
  camera.SetOrthographic(false);
  camera.SetFieldOfView(43.6F);
  Quad(Paint(Color::Red), {-2, 2, 0});
  Quad(Paint(Color::Green), {2, -2, 0});
  const Ref<RenderTexture> reflection = RenderTexture::New(side, side, 16);
  Camera& mirror = NewCamera();
  mirror.SetEnabled(false);
  Quad(Paint(Color::Blue), {}, 1).GetGameObject().AddComponent<WillRender>().run = [&] {
    // The mirror sees this quad as well and raises the hook again; without this return it would
    // start rendering inside itself.
    if (Camera::Current() == &mirror) return;
    mirror.CopyFrom(camera);
    mirror.SetTargetTexture(reflection);
    // Flipping y before the view reflects the world in the plane y = 0.
    mirror.SetViewMatrix(camera.ViewMatrix() * Matrix4x4::Scale({1, -1, 1}));
    // Planes are carried into view space by the inverse transpose of the matrix. This one keeps
    // what lies above y = 0.5, so the green quad at y = -2 must not appear in the reflection.
    const Vector4 plane = mirror.ViewMatrix().Inverse().Transposed() * Vector4(0, 1, 0, -0.5F);
    mirror.SetProjectionMatrix(camera.ObliqueProjection(plane));
    // The reflection reverses the winding of triangles. The setting is global, so it has to be
    // turned back before the outer camera goes on.
    Graphics::SetInvertCulling(true);
    mirror.Render();
    Graphics::SetInvertCulling(false);
    EXPECT_EQ(Camera::Current(), &camera);
  };

  Step();
  EXPECT_THAT(SeenIn(*reflection, -2, -2), IsColor(Color::Red));
  EXPECT_THAT(SeenIn(*reflection, 2, 2), IsColor(Color::Black));
  EXPECT_THAT(Seen(-2, 2), IsColor(Color::Red));
  EXPECT_THAT(Seen(2, -2), IsColor(Color::Green));
  EXPECT_THROW(camera.ObliqueProjection(Vector4::Zero), Error);
}

TEST_F(CameraTest, ShaderValuesAreItsOwnAgainAfterANestedRendering) {
  Camera& inner = NewCamera();
  inner.SetEnabled(false);
  inner.SetFarClip(10);
  inner.SetTargetTexture(RenderTexture::New(4, 4));
  Camera::PostRender().Add([&](Camera& rendering) {
    // The event is raised for the inner camera too, so without this test it would render itself
    // again.
    if (&rendering == &camera) inner.Render();
  });
  // The effect runs after the callback. It must read this camera's far plane, 50 / 50, and not the
  // 10 that the inner camera set, which would give a dark red.
  AddEffect(camera, "vec4(_CameraClip.y / 50.0, 0, 0, 1)");
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
}

TEST_F(CameraTest, SurvivesCallbacksThatDestroyOrReenter) {
  MeshRenderer& first = Quad(Paint(Color::Red), {-2, 0, 0});
  const Ref<GameObject> second = Quad(Paint(Color::Red), {2, 0, 0}).GetGameObject();
  WillRender& hook = first.GetGameObject().AddComponent<WillRender>();
  hook.run = [&] {
    // The second quad dies while the frame that was about to draw it is under way.
    DestroyImmediate(second);
    // A camera that is rendering refuses to start again: it logs an error and finishes the frame.
    camera.Render();
  };
  Step();
  EXPECT_THAT(Seen(-2, 0), IsColor(Color::Red));
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Black));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rendering already")));

  // Now the camera itself dies inside its own rendering; the second step checks that no trace of
  // it is drawn afterwards.
  hook.run = [&] { DestroyImmediate(camera.GetGameObject()); };
  Step(2);
  EXPECT_THAT(Camera::All(), ElementsAre());
}

TEST_F(CameraTest, AReplacementShaderChoosesPassesByTag) {
  const Ref<Shader> shader = Shader::Parse(R"(shader "Test/Replace"
pass "Solid"
tag RenderType Opaque
fragment
  void main() { fragColor = vec4(0, 1, 0, 1); }
end)",
                                           "Replace.shader");
  Quad(Paint(Color::Red), {-2, 0, 0});
  Quad(Paint(Color::Red, "Vell/Transparent"), {2, 0, 0});
  // Draws at once and for this rendering alone: the next Step shows the quad's own red again.
  camera.RenderWithShader(shader, "");
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Green));
  Step();
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Red));
  // Passes are now matched by the RenderType tag. The shader has one for Opaque and none for the
  // transparent quad, which is therefore left out.
  camera.SetReplacementShader(shader, "RenderType");
  Step();
  EXPECT_THAT(Seen(-2, 0), IsColor(Color::Green));
  EXPECT_THAT(Seen(2, 0), IsColor(Color::Black));
}

TEST_F(CameraTest, TheSkyFillsWhatIsNotCoveredAndACameraMayHaveItsOwn) {
  const auto sky = [](Color color) {
    const Ref<Material> material = Material::New(Shader::Find("Vell/Skybox"));
    for (const char* name : {"_SkyColor", "_HorizonColor", "_GroundColor"}) material->SetColor(name, color);
    return material;
  };
  RenderSettings::Current().skybox = sky(Color::Blue);
  // At distance 49 of 50 the quad is barely inside the far plane, and the sky must still come
  // behind it.
  Quad(Paint(Color::Red), {0, 0, 39}, 10);
  camera.SetOrthographic(false);
  camera.SetNearClip(2);
  Step();
  EXPECT_THAT(Seen(), IsColor(Color::Red));
  EXPECT_THAT(Seen(3, -3), IsColor(Color::Blue));

  // The camera's own sky goes before that of the settings, and it is drawn even though the culling
  // mask of 0 hides all objects.
  camera.GetGameObject().AddComponent<Skybox>().SetMaterial(sky(Color::Green));
  camera.SetOrthographic(true);
  camera.SetCullingMask(0);
  Step();
  EXPECT_THAT(Seen(3, -3), IsColor(Color::Green));
  camera.SetClearMode(ClearMode::SolidColor);
  Step();
  EXPECT_THAT(Seen(3, -3), IsColor(Color::Black));
}

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
  // x is 16 + 2 * 4 = 24, y is 16 - 2 * 4 = 8, and z is the distance 5 + 10. The ray below starts
  // on the near plane, -10 + 0.3.
  ExpectNear(camera.WorldToScreenPoint({2, -2, 5}), {24, 8, 15});
  ExpectNear(camera.ScreenPointToRay({24, 8, 0}).origin, {2, -2, -9.7F});
  ExpectNear(camera.ScreenPointToRay({24, 8, 0}).direction, Vector3::Forward);

  camera.SetOrthographic(false);
  camera.SetFieldOfView(90);
  camera.SetViewport({0.5F, 0, 0.5F, 1});
  camera.GetTransform().SetEulerAngles({0, 90, 0});
  // The camera looks along +x, so the point is 10 ahead, 5 up and 5 to the right. The viewport is
  // half as wide as high, so at 10 ahead it sees 10 up and 5 sideways. This gives x = 0.5 + 5 / 10
  // and y = 0.5 + 5 / 20.
  ExpectNear(camera.WorldToViewportPoint({10, 5, -15}), {1, 0.75F, 10});
  // The viewport begins at pixel 16 and is 16 wide, so its right edge is at 32.
  ExpectNear(camera.WorldToScreenPoint({10, 5, -15}), {32, 24, 10});
  ExpectNear(camera.ScreenToWorldPoint({32, 24, 10}), {10, 5, -15});
  ExpectNear(camera.ScreenPointToRay({32, 24, 0}).direction, Vector3(10, 5, -5).Normalized());
  // A negative z tells callers that the point is behind the camera.
  EXPECT_LT(camera.WorldToScreenPoint({-1, 0, -10}).z, 0);
}

TEST_F(CameraTest, DegenerateLensesStayFinite) {
  camera.SetFieldOfView(0);
  camera.SetOrthographicSize(0);
  camera.SetNearClip(0);
  camera.SetFarClip(0);
  camera.SetAspect(std::nanf(""));
  for (const bool orthographic : {true, false}) {
    camera.SetOrthographic(orthographic);
    for (const float element : camera.ProjectionMatrix().elements) EXPECT_TRUE(std::isfinite(element));
    EXPECT_TRUE(camera.ScreenPointToRay({3, 4, 0}).direction.IsFinite());
    // Drawing a frame with these values must also go through without trouble.
    Step();
  }
}

TEST_F(CameraTest, TemplatesSetItUpAndTheTagMakesItMain) {
  // The fixture's camera has no MainCamera tag, so there is no main camera yet.
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject& object = Spawn(R"({"tag": "MainCamera", "components": [
      {"type": "Vell.Camera", "depth": 2, "clearMode": "SolidColor", "backgroundColor": [0, 1, 0, 1]}]})");
  ASSERT_EQ(Camera::Main(), object.GetComponent<Camera>());
  Step();
  // Depth 2 draws after the fixture's camera, so its green background covers the picture.
  EXPECT_THAT(Seen(), IsColor(Color::Green));
  object.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Testing
