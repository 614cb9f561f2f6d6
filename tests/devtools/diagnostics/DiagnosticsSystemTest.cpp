/*
 * Runs the diagnostics bench in a rendered test screen and judges it by three kinds of evidence:
 * the labels the GUI drew, the pixels on the screen, and the rectangles the bench reports. Bench()
 * fills a JSON template, spawns the object and steps one frame, so a test starts with a bench that
 * has already run. Input is then simulated, frames are stepped, and the result is read back.
 * Frames must pass between a change and a look at labels or pixels, since both come from what was
 * last drawn. PanelPixels together with Inside ties the window's grey to a rectangle of the
 * virtual screen.
 */
#include <fmt/core.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "devtools/DevtoolsFixture.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/diagnostics/DiagnosticsSystem.h"
#include "engine/application/Application.h"
#include "engine/application/DateTime.h"
#include "engine/gui/Gui.h"
#include "support/Pixels.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// A bench as a scene authors it: a hot spot over the top-left tenth of the screen's longer side and F2 as hot key.
constexpr std::string_view benchTemplate = R"({"name": "Diagnostics", "components": [{"type": "DiagnosticsSystem",
    "hotspot": {"hotKeys": ["F2"], "hotSpots": [[0, 0, 0.1, 0.1]]}, %s}]})";

class DiagnosticsSystemTest : public Testing::DevtoolsTest {
 protected:
  // Outside a development build the bench removes itself unless destroyOnRelease is false, so the
  // flag has to be set before a test spawns one.
  DiagnosticsSystemTest() { Application::Info().developmentBuild = true; }

  // The fields land behind a comma in the template, so they must hold at least one JSON member;
  // that is why the default names one instead of being empty. The reference is good only while the
  // spawned object lives.
  DiagnosticsSystem& Bench(std::string_view fields = R"("makePersistent": true)") {
    std::string json(benchTemplate);
    // Replaces the two characters of the placeholder directly; the JSON's own braces would be
    // taken for fields by a fmt format call.
    json.replace(json.find("%s"), 2, fields);
    DiagnosticsSystem* bench = Spawn(json).GetComponent<DiagnosticsSystem>();
    Step();
    return *bench;
  }

  static std::vector<std::string> Labels() { return Gui::Labels(); }

  /// Whether a screen pixel, counted from the bottom left, lies in a rectangle of a virtual screen of that size.
  static auto Inside(Rect virtualRect, float virtualWidth, float virtualHeight) {
    // The rectangle and the virtual size are captured by value, but the screen's size is read on
    // each call, so the test follows a later change of resolution.
    return [=](int x, int y) {
      const float across = static_cast<float>(Screen::Width()) / virtualWidth;
      const float down = static_cast<float>(Screen::Height()) / virtualHeight;
      // Takes the pixel's centre, turns y to run downwards and scales it to virtual units. With a
      // screen and a virtual screen both 768 high, row 0 becomes 767.5, the lowest row.
      const Vector2 point((static_cast<float>(x) + 0.5F) / across,
                          (static_cast<float>(Screen::Height() - y) - 0.5F) / down);
      return virtualRect.Contains(point);
    };
  }

  /// Whether many pixels of the panel's grey show inside the rectangle, and whether any shows outside it.
  template <class Within>
  static std::pair<bool, bool> PanelPixels(const Within& within) {
    const Bitmap screen = Testing::ScreenPixels();
    const auto panel = Testing::IsColor({0.114F, 0.114F, 0.114F}, 1);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        // The conditional yields one of the two counters itself, so the increment goes to the
        // chosen one.
        if (panel.Matches(Color(screen.At(x, y)))) ++(within(x, y) ? inside : outside);
      }
    }
    // The two answers have different thresholds: more than 2000 pixels must show inside, so a few
    // matching pixels there still read as no panel, while a single one outside is already a
    // failure.
    return {inside > 2000, outside > 0};
  }
};

/// The colour of a rich-text colour tag, as the screen shows it.
Color Tag(std::string_view hex) {
  // Reads two hexadecimal digits as 0 to 1: "FF8000" gives 1, about 0.502 and 0. The tag needs six
  // digits without a leading "#", which std::stoi would reject with an exception.
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)) / 255;
  };
  return {channel(0), channel(2), channel(4)};
}

}  // namespace

TEST_F(DiagnosticsSystemTest, ThreeQuickClicksOnTheHotSpotShowTheDarkGreyPanel) {
  DiagnosticsSystem& bench = Bench();
  EXPECT_EQ(DiagnosticsSystem::Instance(), &bench);
  EXPECT_FALSE(bench.ShowWorkbench());
  ClickAt(20, 20);
  ClickAt(20, 20);
  EXPECT_FALSE(bench.ShowWorkbench()) << "two clicks are not enough";
  // Checks the screen as well as the flag: after two clicks no panel grey may show outside the
  // rectangle, and no large patch of it inside.
  EXPECT_EQ(PanelPixels(Inside(Rect(50, 50, 1180, 668), 1280, 768)), (std::pair{false, false}));
  ClickAt(20, 20);
  EXPECT_TRUE(bench.ShowWorkbench());
  Step();
  EXPECT_THAT(Labels(), testing::IsSupersetOf({"Diagnostics Bench", "Generic", "FPS", "Memory", "Log"}));

  // The panel's own grey shows between its parts, and only inside its rectangle: 50 units in from the edges of the
  // 1280 x 768 virtual screen.
  EXPECT_EQ(PanelPixels(Inside(Rect(50, 50, 1180, 668), 1280, 768)), (std::pair{true, false}));
  Testing::SavePicture(Testing::ScreenPixels(), "diagnostics-generic");

  ASSERT_TRUE(Gui::Press("Close"));
  Step(2);
  EXPECT_FALSE(bench.ShowWorkbench());
  EXPECT_THAT(Labels(), testing::Not(Contains("Diagnostics Bench")));
}

TEST_F(DiagnosticsSystemTest, ClicksCountOnlyWhenEachFollowsTheLastWithinHalfASecond) {
  DiagnosticsSystem& bench = Bench();
  ClickAt(20, 20);
  Advance(0.4F);
  ClickAt(20, 20);
  // The 0.4 second pause kept the count at two. This longer one drops it, so the next click counts
  // as one and the two after it bring it to three.
  Advance(0.6F);
  ClickAt(20, 20);
  EXPECT_FALSE(bench.ShowWorkbench()) << "the third click starts a new count";
  ClickAt(20, 20);
  ClickAt(20, 20);
  EXPECT_TRUE(bench.ShowWorkbench());
}

TEST_F(DiagnosticsSystemTest, TapsAndTheHotKeyOpenItToo) {
  DiagnosticsSystem& bench = Bench();
  for (int tap = 0; tap < 3; ++tap) {
    // Simulated input counts y from the bottom, so height - 20 is a point 20 pixels below the top
    // edge, within the hot spot.
    SimulatedInput::Tap({20, static_cast<float>(height) - 20});
    Play();
  }
  EXPECT_TRUE(bench.ShowWorkbench());

  // Closes the window first, so that the checks below show what the stray clicks and the key do
  // from a closed state.
  bench.SetShowWorkbench(false);
  ClickAt(600, 400);
  ClickAt(600, 400);
  ClickAt(600, 400);
  EXPECT_FALSE(bench.ShowWorkbench()) << "clicks away from the spots count for nothing";
  // A single press of the key named in the template is enough, where the spot needs three clicks.
  SimulatedInput::PressKey(KeyCode::F2);
  Play();
  EXPECT_TRUE(bench.ShowWorkbench());
}

TEST_F(DiagnosticsSystemTest, TheCornersReadWholeOverTheOpenWindow) {
  // The device facts at the lower left, where the window's lower left corner lies over their first lines.
  DiagnosticsSystem& bench = Bench(R"("generic": {"dockAnchor": "BottomLeft", "hotspotTips": false})");
  Step(2);
  // The closed picture is the reference: the same corner is compared pixel by pixel with the
  // window open.
  const Bitmap closed = Testing::ScreenPixels();
  bench.SetShowWorkbench(true);
  Step(2);
  ASSERT_THAT(Labels(), Contains("Diagnostics Bench"));
  const Bitmap open = Testing::ScreenPixels();
  Testing::SavePicture(open, "diagnostics-corner");
  // From the screen's lower left corner to well inside the window's.
  int most = 0;
  int lit = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 160; ++x) {
      const Color32 a = closed.At(x, y);
      const Color32 b = open.At(x, y);
      // Keeps the largest difference of one colour channel over the whole corner, so a single
      // covered pixel is enough to raise it.
      most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      // Adds 1 for a pixel whose red is above 128 in the closed picture, which measures how much
      // text there is to cover.
      lit += a.r > 128;
    }
  }
  // Without this check an empty corner would pass the comparison below, as two blank pictures do
  // not differ.
  EXPECT_GT(lit, 100) << "the corner shows no text";
  EXPECT_LE(most, 2) << "the window covers the corner's text";
}

TEST_F(DiagnosticsSystemTest, SpotsAreMeasuredInTheLongerSideWithWidthAndHeightSwapped) {
  Screen::SetResolution(1920, 1080, false);
  // The longer side is 1920. The spot's width comes from the fourth number, 0.1 x 1920 = 192, and
  // its height from the third, 0.2 x 1920 = 384. The position is scaled by the longer side too but
  // not swapped, as the portrait case shows: 0.5 x 1280 = 640 and 0.25 x 1280 = 320.
  const Rect spot = DiagnosticsHotspot::TransformSpot({0, 0, 0.2F, 0.1F});
  EXPECT_EQ(spot, Rect(0, 0, 192, 384));
  Screen::SetResolution(720, 1280, false);
  EXPECT_EQ(DiagnosticsHotspot::TransformSpot({0.5F, 0.25F, 0.1F, 0.2F}), Rect(640, 320, 256, 128));
}

TEST_F(DiagnosticsSystemTest, OnAPortraitScreenTheWindowStandsUpright) {
  // Both shapes leave 50 units free at each edge: 1280 - 100 = 1180 and 768 - 100 = 668. Upright,
  // the two lengths change places and the corner stays.
  EXPECT_EQ(DiagnosticsWorkbench::WindowRect(false), Rect(50, 50, 1180, 668));
  EXPECT_EQ(DiagnosticsWorkbench::WindowRect(true), Rect(50, 50, 668, 1180));
  // The portrait size is set before the bench is spawned. The 768 units of the virtual width then
  // share 720 pixels, 0.9375 each, so the window's left edge at 50 units falls at pixel 46.875.
  Screen::SetResolution(720, 1280, false);
  DiagnosticsSystem& bench = Bench(R"("showWorkbench": true)");
  Step();
  ASSERT_TRUE(bench.ShowWorkbench());
  // 668 x 1180 units on a 768 x 1280 virtual screen.
  EXPECT_EQ(PanelPixels(Inside(Rect(50, 50, 668, 1180), 768, 1280)), (std::pair{true, false}));
}

TEST_F(DiagnosticsSystemTest, FramesOfAThirtySecondShowThirtyTwoInTheWarningColour) {
  Bench(R"("fpsProfiler": {"dockAnchor": "TopLeft", "dockFontSize": 24})");
  // 1/32 is exact in binary, so the frame times carry no rounding and the current, average, lowest
  // and highest rates can all be expected as 32. Forty frames make 1.25 seconds.
  Step(40, 1.0F / 32);
  const std::vector<std::string> labels = Labels();
  ASSERT_THAT(labels, Contains(StartsWith("FPS: 32 [31.25000ms] AVG: 32\nMIN: 32 MAX: 32")));

  const Color warning = Tag(DiagnosticsFPSProfiler::FPSWarningColor);
  const Bitmap corner = Testing::ScreenPixels();
  Testing::SavePicture(corner, "diagnostics-fps-docker");
  int warm = 0;
  int other = 0;
  // Bitmap rows count from the bottom, so the topmost 60 rows, where the docked text stands, are
  // the last ones.
  for (int y = height - 60; y < height; ++y) {
    for (int x = 0; x < 400; ++x) {
      const Color pixel = corner.At(x, y);
      // The match with the warning colour is narrow at 8, while the other two colours are matched
      // widely at 40, so that even a shade near them counts against the test.
      if (Testing::IsColor(warning, 8).Matches(pixel)) ++warm;
      if (Testing::IsColor(Tag(DiagnosticsFPSProfiler::FPSFineColor), 40).Matches(pixel) ||
          Testing::IsColor(Tag(DiagnosticsFPSProfiler::FPSCriticalColor), 40).Matches(pixel)) {
        ++other;
      }
    }
  }
  EXPECT_GT(warm, 100) << "the text's glyphs are in the warning colour";
  EXPECT_EQ(other, 0);
}

TEST_F(DiagnosticsSystemTest, WithItsDockersUnanchoredAndTipsOffTheClosedBenchDrawsNothing) {
  Bench(R"("generic": {"hotspotTips": false, "errorTips": false})");
  // Lets many frames pass, so that something that appears with a delay would be caught as well.
  Step(70);
  EXPECT_THAT(Labels(), IsEmpty());
  const Bitmap screen = Testing::ScreenPixels();
  EXPECT_EQ(Testing::CountPixels(screen, Testing::IsColor(Color::Black)), width * height);
}

TEST_F(DiagnosticsSystemTest, WhileTheWindowIsOpenErrorsStopMakingTheSpotsRed) {
  DiagnosticsSystem& bench = Bench();
  Log::Error("something broke");
  TakeErrors();
  // The error is noted as soon as it is logged, before a frame has run.
  EXPECT_TRUE(bench.Log().HasError());
  Step();
  EXPECT_TRUE(bench.Log().HasError()) << "closed, the error stays noted";
  bench.SetShowWorkbench(true);
  Step();
  EXPECT_FALSE(bench.Log().HasError());
  Log::Error("again");
  TakeErrors();
  Step();
  EXPECT_FALSE(bench.Log().HasError()) << "cleared every frame while open";
  bench.SetShowWorkbench(false);
  // A frame with the window closed comes before the next error. The clearing done while open must
  // have ended, or the error could be wiped again.
  Step();
  Log::Error("after closing");
  TakeErrors();
  Step();
  EXPECT_TRUE(bench.Log().HasError());
}

TEST_F(DiagnosticsSystemTest, OutsideDevelopmentBuildsTheBenchRemovesItself) {
  // Takes back what the fixture's constructor set, before the bench exists.
  Application::Info().developmentBuild = false;
  GameObject& object = Spawn(R"({"name": "Diagnostics", "components": [{"type": "DiagnosticsSystem"}]})");
  // The Ref turns false once the object is destroyed; the plain reference must not be used after
  // the steps below.
  const Ref<GameObject> handle(&object);
  Step(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(DiagnosticsSystem::Instance(), nullptr);
  EXPECT_THAT(Labels(), IsEmpty());

  // Still not a development build: destroyOnRelease set to false is what lets this bench stay and
  // become the instance.
  DiagnosticsSystem& kept = Bench(R"("destroyOnRelease": false, "memoryProfiler": {"dockAnchor": "BottomRight"})");
  EXPECT_EQ(DiagnosticsSystem::Instance(), &kept);
  Step();
  EXPECT_THAT(Labels(), Contains("The vell profiler is disabled, can not show memory information."));
}

TEST_F(DiagnosticsSystemTest, EachTabIsLegibleAndFitsTheScreen) {
  DiagnosticsSystem& bench = Bench(R"("showWorkbench": true, "fpsProfiler": {"dockAnchor": "TopRight"},
      "generic": {"dockAnchor": "BottomLeft"}, "memoryProfiler": {"dockAnchor": "BottomRight"})");
  Step(130, 1.0F / 45);
  // The clock is fixed before the messages are logged, as their entries carry the time; the date
  // is shown with the month first.
  DateTime::SetNow({.year = 2024, .month = 5, .day = 1, .hour = 14, .minute = 3, .second = 22});
  Log::Warning("a warning to list");
  Log::Error("an error to list");
  TakeErrors();
  // The order matters: the place of a name in this array is compared with the index of the
  // selected tab.
  const std::array<const char*, 4> tabs{"Generic", "FPS", "Memory", "Log"};
  for (int index = 0; index < 4; ++index) {
    ASSERT_TRUE(Gui::Press(tabs[index])) << tabs[index];
    Step(2);
    EXPECT_EQ(bench.Workbench().SelectedTab(), index);
    Testing::SavePicture(Testing::ScreenPixels(), std::string("diagnostics-tab-") + tabs[index]);
    for (const std::string& label : Labels()) {
      const std::optional<Vector2> place = Gui::Locate(label);
      // A label that has no place on the screen is passed over instead of failing the test.
      if (!place) continue;
      EXPECT_TRUE(place->x >= 0 && place->x <= width && place->y >= 0 && place->y <= height) << label;
    }
  }
  // The loop ends on the Log tab, so the labels read here are those of its list.
  EXPECT_THAT(Labels(), Contains(StartsWith("05/01/2024 14:03:22 | an error to list")));
  EXPECT_THAT(Labels(), Contains("Total 2 logs"));
}

TEST_F(DiagnosticsSystemTest, TheWindowTakesTheLargestRoomClearOfWhatIsInTheWay) {
  const Rect wanted(50, 50, 1180, 668);
  // One arrangement: the rectangles in the way and the room expected to be left, with a name for
  // the failure message.
  struct Case {
    const char* what;
    std::vector<Rect> taken;
    Rect room;
  };
  // The button over the top left corner shows the choice. With the gap of 2, the room to its right
  // is 1108 x 668 = 740144 and the room below it 1180 x 626 = 738680, so the right one wins. The
  // bar of 400 leaves just 828 x 668 = 553104 at its right, so there the room below wins.
  const std::vector<Case> cases{
      {"nothing in the way", {}, wanted},
      {"something beside it", {{0, 0, 40, 800}}, wanted},
      {"a button over the top left corner", {{0, 0, 120, 90}}, Rect::MinMax(122, 50, 1230, 718)},
      {"a wide bar over the top", {{0, 0, 400, 90}}, Rect::MinMax(50, 92, 1230, 718)},
      {"a tall panel at the left", {{10, 0, 300, 768}}, Rect::MinMax(312, 50, 1230, 718)},
      {"corners at the top and the bottom",
       {{0, 0, 120, 90}, {1100, 0, 180, 40}, {0, 640, 400, 128}, {1100, 700, 180, 68}},
       Rect::MinMax(122, 50, 1230, 638)},
      {"something in the middle", {{600, 300, 80, 60}}, Rect::MinMax(50, 362, 1230, 718)},
      {"everything covered", {{0, 0, 1280, 768}}, wanted},
  };
  for (const Case& test : cases) {
    const Rect room = DiagnosticsWorkbench::ClearRoom(wanted, test.taken, 2);
    EXPECT_EQ(room, test.room) << test.what;
    // When the wanted rectangle comes back there is no overlap to test: either nothing reached it,
    // or everything was covered and it is returned although it overlaps.
    if (test.room == wanted) continue;
    for (const Rect& taken : test.taken) EXPECT_FALSE(taken.Overlaps(room)) << test.what;
  }
}

TEST_F(DiagnosticsSystemTest, TheBenchTheConsolesButtonTheTopBarAndTheRecorderKeepApartOnEveryScreen) {
  // The developer GUI as a developer run shows it, with the recorder shown, and the bench as the sample authors it.
  Manager().ForceOpenGUI();
  Manager().Init();
  Manager().ShowResourceRecorderWindow();
  DiagnosticsSystem& bench = Bench(R"("showWorkbench": true, "fpsProfiler": {"dockAnchor": "TopRight"},
      "generic": {"dockAnchor": "BottomLeft", "hotspotTips": false},
      "memoryProfiler": {"dockAnchor": "BottomRight"})");
  for (const auto& [across, down] : {std::pair{1600, 900}, std::pair{1280, 720}, std::pair{1334, 768}}) {
    const std::string size = fmt::format("{} x {}", across, down);
    Screen::SetResolution(across, down, false);
    // The same bench lives through all three sizes, so it gets frames to lay itself out again
    // after each change.
    Step(3);
    ASSERT_TRUE(bench.ShowWorkbench()) << size;
    const std::vector<Rect> claimed = Manager().ClaimedScreen();
    ASSERT_EQ(claimed.size(), 3U) << size << ": the top bar, the console's button and the recorder";
    const std::vector<Rect> corners = bench.Dockers().CornerRects(claimed);
    ASSERT_EQ(corners.size(), 3U) << size;
    // The corner texts come as frame rate, device facts and memory, whatever corner each is docked
    // to, and the claimed rectangles as top bar, console button and recorder. The names here
    // depend on both orders.
    std::vector<std::pair<std::string, Rect>> drawn{{"the bench's window", bench.WorkbenchDrawn()},
                                                    {"the top bar", claimed[0]},
                                                    {"the console's button", claimed[1]},
                                                    {"the recorder", claimed[2]},
                                                    {"the device facts", corners[1]},
                                                    {"the frame rate", corners[0]},
                                                    {"the memory", corners[2]}};
    const Rect screen(0, 0, static_cast<float>(across), static_cast<float>(down));
    // A rectangle equal to its own intersection with the screen lies wholly on it. Starting the
    // inner loop one further on compares each of the 21 pairs once.
    for (size_t one = 0; one < drawn.size(); ++one) {
      EXPECT_EQ(drawn[one].second.Intersection(screen), drawn[one].second) << size << ": " << drawn[one].first;
      for (size_t other = one + 1; other < drawn.size(); ++other) {
        EXPECT_FALSE(drawn[one].second.Overlaps(drawn[other].second))
            << size << ": " << drawn[one].first << " and " << drawn[other].first;
      }
    }
    // Still the most of the screen, and drawn where it says: its grey shows inside that room only.
    const Rect window = bench.WorkbenchDrawn();
    EXPECT_GT(window.width * window.height, 0.5F * screen.width * screen.height) << size;
    // Give or take the pixel that an edge between two pixels shares.
    const Rect edges = Rect::MinMax(window.Min() - Vector2(1, 1), window.Max() + Vector2(1, 1));
    const auto inside = [&](int x, int y) {
      // These rectangles are in screen pixels with y running down, so the pixel's centre is only
      // turned over, not scaled as in Inside.
      return edges.Contains({static_cast<float>(x) + 0.5F, static_cast<float>(down - y) - 0.5F});
    };
    EXPECT_EQ(PanelPixels(inside), (std::pair{true, false})) << size;
    Testing::SavePicture(Testing::ScreenPixels(), fmt::format("diagnostics-apart-{}x{}", across, down));
  }
}

TEST_F(DiagnosticsSystemTest, ATopLeftCornerTextGoesBelowTheConsolesButton) {
  Manager().ForceOpenGUI();
  Manager().Init();
  DiagnosticsSystem& bench = Bench(R"("fpsProfiler": {"dockAnchor": "TopLeft"}, "generic": {"hotspotTips": false})");
  Step(70);
  const Rect button = Manager().GetDebugGUI().IconScreenRect();
  const std::vector<Rect> corners = bench.Dockers().CornerRects(Manager().ClaimedScreen());
  ASSERT_EQ(corners.size(), 1U);
  EXPECT_GE(corners[0].y, button.YMax());
  EXPECT_EQ(corners[0].x, 0);
  // The frame rate's green shows below the button and not beside it, where the text would otherwise begin.
  const Bitmap screen = Testing::ScreenPixels();
  const auto green = Testing::IsColor(Tag(DiagnosticsFPSProfiler::FPSFineColor), 40);
  int below = 0;
  int beside = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 400; ++x) {
      if (!green.Matches(Color(screen.At(x, y)))) continue;
      // Height minus y is the pixel row's lower edge counted from the top, 1 for the topmost row.
      // A row counts as below once that edge is past the button's bottom.
      ++(static_cast<float>(height - y) > button.YMax() ? below : beside);
    }
  }
  EXPECT_GT(below, 100);
  EXPECT_EQ(beside, 0);
}
