/*
 * Drives the developer overlays frame by frame in a simulated engine and checks what they leave
 * behind: text, GUI labels, material keywords, files and logged errors. Tests attach a component,
 * set the switch or clock it depends on, then step, because measurements and button presses take
 * effect in later frames. Time scale and the development-build flag are shared state, so tests
 * that change them put them back. The activation monitor needs the game's root and so runs on the
 * real client.
 */
#include <regex>

#include "devtools/DevtoolsFixture.h"
#include "devtools/overlays/ActiveMonitor.h"
#include "devtools/overlays/FeatureTest.h"
#include "devtools/overlays/KyrnFile.h"
#include "devtools/overlays/ShowFPS.h"
#include "devtools/overlays/Statistics.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/graphics/Material.h"
#include "engine/gui/Gui.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "lua/FileReader.h"
#include "lua/LuaState.h"
#include "support/client/ClientTest.h"

using namespace Halcyra;
using namespace Vell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

class OverlaysTest : public Testing::DevtoolsTest {
 protected:
  // Fills the fixture's text member, so it must run before a test reads that. Starting from
  // "stale" makes a later empty text proof that the overlay cleared it.
  ShowFPS& FpsOverlay() {
    GameObject& object = NewObject("Fps");
    text = object.AddComponent<UI::Text>();
    text->SetText("stale");
    ShowFPS& overlay = object.AddComponent<ShowFPS>();
    overlay.SetText(text);
    return overlay;
  }

  Ref<UI::Text> text;
};

}  // namespace

TEST_F(OverlaysTest, TheFrameRateTextStaysEmptyUntilItIsAllowed) {
  ShowFPS& overlay = FpsOverlay();
  Step(120, 0.25F);
  EXPECT_EQ(text->GetText(), "") << "gate closed, release build, switch off";
  EXPECT_EQ(overlay.Fps(), 0) << "nothing is measured";

  Run("ShowFPS.SetSwich('false')");
  EXPECT_FALSE(ShowFPS::Swich());
  Run("ShowFPS.SetSwich('true')");
  EXPECT_TRUE(Eval<bool>("ShowFPS.swich"));
  EXPECT_THAT(infos, testing::IsSupersetOf({"false", "true"})) << "the value is logged";
  Step(4, 0.25F);
  EXPECT_EQ(text->GetText(), "") << "four frames make 1.0 s, which is not above the period";
  // The fifth frame brings the sum to 1.25 s, above the period, and 5 / 1.25 gives the 4 shown.
  Step(1, 0.25F);
  EXPECT_THAT(text->GetText(),
              MatchesRegex("fps:4 AllReserved:[0-9]+ Allocated: [0-9]+ Heap:[0-9]+ HeapReserved:[0-9]+ lua:0 "
                           "dc:无法获取"));
  EXPECT_EQ(overlay.Line(), text->GetText());

  Run("ShowFPS.SetSwich('yes')");
  Step();
  EXPECT_EQ(text->GetText(), "");
}

TEST_F(OverlaysTest, TheFrameRateTextShowsWhileTheGateIsOpenOrInADevelopmentBuild) {
  // Each pass proves one condition is enough alone, so the second must begin with the gate shut
  // again.
  for (const bool gate : {true, false}) {
    Renew();
    Screen::SetResolution(width, height, false);
    if (gate) {
      Manager().ForceOpenGUI();
    } else {
      Application::Info().developmentBuild = true;
    }
    ShowFPS& overlay = FpsOverlay();
    overlay.SetFpsMeasuringDelta(0.5F);
    // Two frames only equal the 0.5 s period; the third passes it, and 3 / 0.75 gives 4.
    Step(3, 0.25F);
    EXPECT_THAT(text->GetText(), HasSubstr("fps:4 ")) << gate;
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(overlay.Fps(), 4) << "stopped time measures nothing";
    Time::SetTimeScale(1);
    Application::Info().developmentBuild = false;
  }
}

TEST_F(OverlaysTest, TheStatisticsCornerScalesWithTheScreenAndCollectsLua) {
  Screen::SetResolution(2048, 1536, false);
  Statistics& statistics = NewWith<Statistics>("Statistics");
  Step(2);
  EXPECT_THAT(Gui::Labels(), IsEmpty()) << "no Lua state, no drawing";

  auto state = std::make_shared<Qelua::LuaState>(std::make_shared<Qelua::FileReader>());
  statistics.SetLuaState(state);
  // Leaves 20,000 small tables unreachable, so the GC button has something to free. The size is
  // taken afterwards, with that garbage included.
  state->DoString("junk = {} for i = 1, 20000 do junk[i] = {i} end junk = nil");
  const double before = state->MemoryKilobytes();
  Step(10, 0.25F);
  const std::vector<std::string> labels = Gui::Labels();
  ASSERT_EQ(labels.size(), 3U);
  std::smatch figure;
  ASSERT_TRUE(std::regex_match(labels[0], figure, std::regex(R"(lua: ([0-9]+(\.[0-9]{1,2})?)MB)"))) << labels[0];
  // Cutting to two decimals loses less than 0.01, as when 1.239 shows as 1.23, hence the
  // tolerance.
  EXPECT_NEAR(std::stod(figure[1]), before / 1024, 0.011) << "megabytes with two decimals, truncated";
  EXPECT_EQ(labels[2], "fps: 4");

  const std::optional<Vector2> button = Gui::Locate("Lua GC");
  ASSERT_TRUE(button);
  // The point is the button's centre: one 240-wide item to its left plus half its own width, and
  // half the height of 60.
  EXPECT_EQ(*button, Vector2(240 + 120, 30)) << "items of 240 by 60 at the bottom left";
  ASSERT_TRUE(Gui::Press("Lua GC"));
  Step();
  EXPECT_LT(state->MemoryKilobytes(), before);

  Time::SetTimeScale(0);
  // These frames let a measurement begun at normal speed run out, so the figure is compared across
  // stopped frames alone.
  Step(10);
  const int last = statistics.Fps();
  Step(10);
  EXPECT_EQ(statistics.Fps(), last) << "an average frame of no time keeps the figure";
  Time::SetTimeScale(1);

  // Drops the test's own shared_ptr. Were the component holding another, the labels would still be
  // drawn after the step.
  state.reset();
  Step();
  EXPECT_THAT(Gui::Labels(), IsEmpty()) << "the corner never keeps the state alive";
}

TEST_F(OverlaysTest, TheTestComponentsSwitchTheSharedKeywordAndHoldParticlesPaused) {
  GameObject& object = NewObject("Clip");
  auto material = Create<Material>();
  // The material is shared, so the keyword the component switches can be read through the test's
  // own handle.
  object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  object.AddComponent<FeatureTest>();
  Step();
  ASSERT_TRUE(Gui::Press("Enable"));
  Step();
  EXPECT_TRUE(material->IsKeywordEnabled("ENABLE_CLIP_RECT"));
  ASSERT_TRUE(Gui::Press("DisEnable"));
  Step();
  EXPECT_FALSE(material->IsKeywordEnabled("ENABLE_CLIP_RECT"));

  GameObject& fx = NewObject("Fx");
  ParticleSystem& particles = fx.AddComponent<ParticleSystem>();
  fx.AddComponent<ParticleSystemStopControl>();
  particles.Play();
  Step();
  EXPECT_TRUE(particles.IsPaused());
}

TEST_F(OverlaysTest, AProfilerFileKeepsTheFirstFieldOfEachLine) {
  KyrnFile file;
  file.Init("bake");
  EXPECT_EQ(file.FilePath(), Application::DataPath() + "/../Profiler/bake.txt");
  EXPECT_TRUE(Files::Exists(file.FilePath()));
  EXPECT_THAT(file.ReaderFinishedSet(), IsEmpty());
  file.WriterLine("scene_a,12ms");
  file.WriterLine("scene_b");
  // The repeated scene_a shows that the result is a set keyed by the text before the comma;
  // scene_b, with no comma, is its own key.
  file.WriterLine("scene_a,13ms");
  EXPECT_EQ(Files::Read(file.FilePath()), "scene_a,12ms\nscene_b\nscene_a,13ms\n");
  EXPECT_THAT(file.ReaderFinishedSet(), ElementsAre("scene_a", "scene_b"));
  file.Init("bake");
  EXPECT_THAT(file.ReaderFinishedSet(), ElementsAre("scene_a", "scene_b")) << "an existing file is kept";
  EXPECT_THAT(KyrnFile().ReaderFinishedSet(), IsEmpty());
}

namespace {

/// The real client, whose game root gives the stack traces and the Lua figure.
class ActiveMonitorTest : public Testing::ClientTest {
 protected:
  ActiveMonitorTest() { Halcyra::RegisterDevtools(); }
};

}  // namespace

TEST_F(ActiveMonitorTest, ObjectsThatFlipAndDoNotComeBackAreReportedOnce) {
  ActiveMonitor::Record(NewObject("early"), true, "Panel");
  EXPECT_THAT(ActiveMonitor::MonitorTargets(), IsEmpty()) << "nothing without the game's root";
  Start();

  struct Case {
    const char* name;
    std::vector<bool> flips;
    const char* reason;
    bool reported;
  };
  // Two "Panel" records are reported for on then off but not for off then on; three are reported
  // in either order. "UIEffect" tolerates the pair and is reported at three, while
  // "GameObjectAttach" passes even then.
  const std::vector<Case> cases = {
      {"on-off", {true, false}, "Panel", true},
      {"off-on", {false, true}, "Panel", false},
      {"on-off-on", {true, false, true}, "Panel", true},
      {"off-on-off", {false, true, false}, "Panel", true},
      {"effect", {true, false}, "UIEffect", false},
      {"effect3", {true, false, true}, "UIEffect", true},
      {"attach3", {true, false, true}, "GameObjectAttach", false},
      {"once", {true}, "Panel", false},
  };
  for (const Case& each : cases) {
    GameObject& object = NewObject(each.name);
    for (const bool on : each.flips) ActiveMonitor::Record(object, on, each.reason);
  }
  GameObject& gone = NewObject("gone");
  ActiveMonitor::Record(gone, true, "Panel");
  ActiveMonitor::Record(gone, false, "Panel");
  DestroyImmediate(gone);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check. It
  // has to come before Statistics(), which empties the targets.
  ASSERT_EQ(ActiveMonitor::MonitorTargets().begin()->second.front().trackback.rfind("Enable ", 0), 0U);

  ActiveMonitor::Statistics();
  std::vector<std::string> reported;
  for (const std::string& error : TakeErrors()) {
    for (const Case& each : cases) {
      // The label before the name and the space after it make the match exact: without them
      // "on-off" would also be found in the errors for "on-off-on" and "off-on-off".
      if (error.find(fmt::format("路径:{} ", each.name)) != std::string::npos) reported.emplace_back(each.name);
    }
    EXPECT_THAT(
        error,
        MatchesRegex(
            R"(\[[A-Za-z]+\]激活和隐藏之间来回切换，影响性能！！！代码质量差！！！马上处理 ！！！次数：[0-9] ，路径:.*)"));
  }
  EXPECT_THAT(reported, ElementsAre("on-off", "on-off-on", "off-on-off", "effect3"));
  EXPECT_THAT(ActiveMonitor::MonitorTargets(), IsEmpty());
}
