/*
 * Builds particle systems and trails from JSON, runs them for a chosen time, and checks the
 * particle data or the colours of drawn pixels. The fixture provides materials and a mesh under
 * the names that the JSON refers to. System splices fields into a template and spawns it, and
 * Single goes through System to get one predictable particle. The expected numbers follow from the
 * elapsed time, so the step lengths in a test belong to its result.
 */
#include "../render/RenderTest.h"
#include "engine/application/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace Testing {
namespace {

class ParticleTest : public RenderTest {
 protected:
  ParticleTest() {
    Provide("solid", Paint(Color::White, "Vell/Transparent"));
    const Ref<Material> quarters = Paint(Color::White, "Vell/Transparent");
    quarters->SetMainTexture(QuartersTexture());
    Provide("quarters", quarters);
    Provide("cube", PrimitiveMesh(Primitive::Cube));
  }

  // Both arguments are bare JSON members that follow a comma, so each needs at least one member
  // and no outer braces. The doubled braces come out of fmt::format as single ones.
  ParticleSystem& System(std::string_view fields, std::string_view renderer = R"("materials": ["solid"])") {
    return Spawn(fmt::format(
                     R"({{"components": [{{"type": "ParticleSystem", {}}}, {{"type": "ParticleRenderer", {}}}]}})",
                     fields, renderer))
        .RequireComponent<ParticleSystem>();
  }

  /// One particle of size 2 that stands at the origin for a second.
  ParticleSystem& Single(std::string_view fields, std::string_view renderer = R"("materials": ["solid"])") {
    // The caller's fields come last, so that a repeated key overrides the one given here, as the
    // test with size 6 relies on.
    return System(fmt::format(R"("rate": 0, "bursts": [[0, 1]], "speed": 0, "size": 2, "lifetime": 1, {})", fields),
                  renderer);
  }
};

TEST_F(ParticleTest, RatesAndBurstsGiveTheSameCountAtAnyFrameRate) {
  for (const int frames : {1, 7, 60}) {
    ParticleSystem& system = System(R"("duration": 1, "startDelay": 0.5, "rate": 10, "bursts": [[0, 5], [0.9, 100]])");
    Step(frames, 0.25f / static_cast<float>(frames));
    EXPECT_EQ(system.ParticleCount(), 0);
    Step(7 * frames, 0.2f / static_cast<float>(frames));
    // 1.65 seconds have passed, 1.15 of them after the delay. The rate gives 11, the bursts at 0
    // and 0.9 give 5 and 100, and the second loop's first burst gives 5 more.
    EXPECT_EQ(system.ParticleCount(), 11 + 5 + 100 + 5) << frames;
  }
}

TEST_F(ParticleTest, AOneShotRunsOutAndACapHolds) {
  ParticleSystem& system = System(R"("duration": 1, "loop": false, "lifetime": 0.5, "rate": 1e9, "maxParticles": 20)");
  Advance(0.2f);
  EXPECT_EQ(system.ParticleCount(), 20);
  // Emission ends at 1 and the last particle dies by 1.5, so 1.6 seconds are enough to stop.
  Advance(1.4f);
  EXPECT_TRUE(system.IsStopped());
  system.Play();
  Step();
  EXPECT_TRUE(system.IsPlaying());
  system.GetGameObject().SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleTest, CommandsReachChildrenOnlyWhenAsked) {
  ParticleSystem& parent = System(R"("prewarm": true, "duration": 1.05)");
  ParticleSystem& child = System(R"("rate": 10)");
  child.GetTransform().SetParent(&parent.GetTransform());
  EXPECT_EQ(parent.ParticleCount(), 10);
  // With false the child keeps running and emits 2 particles in 0.25 seconds at rate 10. The later
  // Pause, called without an argument, does reach it and freezes that count.
  parent.Stop(false);
  Advance(0.25f);
  EXPECT_EQ(parent.ParticleCount(), 10);
  parent.Pause();
  Advance(1);
  EXPECT_EQ(child.ParticleCount(), 2);
}

TEST_F(ParticleTest, StepsByHandWhileTimeStandsWithoutStartingOver) {
  Time::SetTimeScale(0);
  ParticleSystem& system = Single(R"("gravity": 1, "loop": false, "duration": 0.1)");
  const auto stepByHand = [&] {
    system.Simulate(0.25f, false, false);
    system.Play();
    Step();
  };
  stepByHand();
  stepByHand();
  ASSERT_EQ(system.ParticleCount(), 1);
  // Two calls of 0.25 make half a second of falling: 9.81 * 0.5 * 0.5 / 2 is 9.81 / 8. A restart
  // by Simulate or Play would give a shorter fall.
  EXPECT_NEAR(system.Particles()[0].position.y, -9.81f / 8, 1e-4f);
  for (int i = 0; i < 4; ++i) stepByHand();
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleTest, ShapesKeepBirthsWithinThem) {
  // The rotation of -90 about x turns the cone's axis from forward to up, which is why velocities
  // are compared with Up.
  ParticleSystem& cone = System(R"("speed": 1, "shape": {"angle": 30, "radius": 2, "rotation": [-90, 0, 0]})");
  ParticleSystem& dome = System(R"("shape": {"kind": "Hemisphere", "radius": 3, "fromEdge": true})");
  cone.Emit(100);
  dome.Emit(100);
  for (int i = 0; i < 100; ++i) {
    EXPECT_LE(Vector3::Angle(cone.Particles()[i].velocity, Vector3::Up), 30.01f);
    EXPECT_LE(cone.Particles()[i].position.Magnitude(), 2.001f);
    EXPECT_NEAR(dome.Particles()[i].position.Magnitude(), 3, 1e-3f);
    EXPECT_GE(dome.Particles()[i].position.z, 0);
  }
}

TEST_F(ParticleTest, ColourAndSizeFollowTheLife) {
  Single(R"("colorOverLife": [[0, "#ff0000"], [1, "#0000ff"]], "sizeOverLife": [[0, 0], [0.5, 2]])");
  Step(2, 0.25f);
  // At half its life the colour is midway between red and blue, and the size is 2 * 2 = 4. The
  // square therefore reaches 2 units from the centre, between the two probes.
  EXPECT_THAT(Seen(1.8f, 1.8f), IsColor({0.5f, 0, 0.5f}));
  EXPECT_THAT(Seen(2.2f, 0), IsColor(Color::Black));
}

TEST_F(ParticleTest, OnlyLocalParticlesMoveWithTheirSystem) {
  ParticleSystem& local = Single(R"("color": "#ff0000")");
  ParticleSystem& world = Single(R"("color": "#00ff00", "space": "World")");
  Step();
  local.GetTransform().SetPosition({3, 0, 0});
  world.GetTransform().SetPosition({30, 0, 0});
  Step();
  EXPECT_THAT(Seen(3, 0), IsColor(Color::Red));
  EXPECT_THAT(Seen(0, 0), IsColor(Color::Green));
}

TEST_F(ParticleTest, ABillboardFacesTheCameraUprightAndRunsThroughItsSheet) {
  camera.GetTransform().SetPositionAndRotation({-10, 0, 0}, Quaternion::Euler(0, 90, 0));
  ParticleSystem& plain = Single(R"("loop": false)", R"("materials": ["quarters"])");
  Step();
  EXPECT_THAT(Seen(0.5f, -0.5f), IsColor(Color::Green));
  plain.Clear();
  Single(R"("loop": false)", R"("materials": ["quarters"], "columns": 2, "rows": 2)");
  Step(1, 0.1f);
  EXPECT_THAT(Seen(), IsColor(Color::Blue));
  // The sheet's four cells share a life of 1 second, 0.25 each. Age 0.1 shows the first cell and
  // age 0.6 the third.
  Step(2, 0.25f);
  EXPECT_THAT(Seen(), IsColor(Color::Red));
}

TEST_F(ParticleTest, MeshParticlesShowFromAnySideAndTheDefaultDotIsSoft) {
  ParticleSystem& cubes = Single(R"("angle": 45)", R"("materials": ["solid"], "look": "Mesh", "mesh": "cube")");
  Step();
  // Turned by 45 degrees, the square of side 2 reaches 1.41 along the axis but no longer covers
  // (0.9, 0.9). Without the turn both probes would give the opposite result.
  EXPECT_THAT(Seen(1.1f, 0), IsColor(Color::White));
  EXPECT_THAT(Seen(0.9f, 0.9f), IsColor(Color::Black));
  cubes.Clear();
  Single(R"("size": 6)", R"("additive": true)");
  Step();
  EXPECT_GT(Seen().r, 0.9f);
  EXPECT_NEAR(Seen(1.4f, 0).r, 0.5f, 0.15f);
}

TEST_F(ParticleTest, ATrailFollowsItsObjectFadesAndClears) {
  auto& trail = Spawn(R"({"position": [-4, 0, 0], "components": [{"type": "TrailRenderer", "materials": ["solid"],
    "time": 0.5, "width": 1, "colorOverLength": [[0, "#ff0000"], [1, "#0000ff"]]}]})")
                    .RequireComponent<TrailRenderer>();
  for (int i = 0; i < 7; ++i) {
    trail.GetTransform().Translate(Vector3::Right);
    Step(1, 0.125f);
  }
  // The object went from -4 to 3 in 0.875 seconds. Points older than 0.5 are gone, so the trail
  // runs from x = -1 (blue) to 3 (red) and reaches 0.5 to either side.
  EXPECT_THAT(Seen(2.9f, 0.3f), IsColor(Color::Red, 12));
  EXPECT_THAT(Seen(-0.9f, -0.3f), IsColor(Color::Blue, 12));
  EXPECT_THAT(Seen(-1.5f, 0), IsColor(Color::Black));
  EXPECT_THAT(Seen(1, 0.7f), IsColor(Color::Black));
  trail.Clear();
  Step();
  EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(Color::Black)), side * side);
}

TEST_F(ParticleTest, StretchedSparksFormAFountain) {
  Screen::SetResolution(256, 256, false);
  System(R"("rate": 120, "lifetime": [0.8, 1.4], "speed": [5, 8], "size": [0.15, 0.3], "gravity": 1,
    "shape": {"rotation": [-90, 0, 0]}, "colorOverLife": [[0, "#fff0a0"], [0.6, "#ff7020"], [1, "#ff200000"]])",
         R"("additive": true, "look": "Stretched")");
  Advance(1.2f, 0.2f);
  const Bitmap picture = ScreenPixels();
  SavePicture(picture, "fountain");
  EXPECT_GT(picture.At(128, 136).r, 200);
  EXPECT_THAT(picture.At(128, 60), IsColor(Color::Black));
}

}  // namespace
}  // namespace Testing
