/*
 * Tests the parts of the diagnostics window one by one: frame rate, log, hardware text, memory
 * text and the corners that gather them. The parts are fed directly with frame times, log lines or
 * small fake dockers, so that limits can be hit exactly. A docker marks itself dirty when its text
 * has changed, and the corners ask only dirty ones for a new text. Values that depend on the
 * machine are matched by their fixed surroundings.
 */
#include "devtools/DevtoolsFixture.h"
#include "devtools/diagnostics/DiagnosticsDockers.h"
#include "devtools/diagnostics/DiagnosticsFPSProfiler.h"
#include "devtools/diagnostics/DiagnosticsGeneric.h"
#include "devtools/diagnostics/DiagnosticsLog.h"
#include "devtools/diagnostics/DiagnosticsMemoryProfiler.h"
#include "engine/application/Application.h"

using namespace Halcyra;
using namespace Vell;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using DiagnosticsPartsTest = Testing::DevtoolsTest;

std::vector<std::string> Messages(const DiagnosticsLog::Entries& entries) {
  std::vector<std::string> messages;
  for (const auto& entry : entries) messages.push_back(entry->Message);
  return messages;
}

// Builds a record with its last two fields empty, for tests that look only at the message and
// kind.
DiagnosticsLog::Log Entry(std::string message, LogKind type = LogKind::Info) {
  return {type, std::move(message), {}, {}};
}

/// A docker of a fixed text, for the corners.
struct FixedDocker final : IDiagnosticsDocker {
  FixedDocker(DiagnosticsDockAnchor anchor, std::string text) : anchor(anchor), text(std::move(text)) {}
  DiagnosticsDockAnchor DockAnchor() const override { return anchor; }
  // Starts as true so that the first update asks for the text. `GetDockText` leaves the flag
  // alone, so the caller has to clear it.
  bool DockDirty() const override { return dirty; }
  void SetDockDirty(bool value) override { dirty = value; }
  const std::string& GetDockText() override {
    // Counts the requests, which shows whether a clean docker was left alone.
    ++built;
    return text;
  }

  DiagnosticsDockAnchor anchor;
  std::string text;
  bool dirty = true;
  int built = 0;
};

}  // namespace

TEST_F(DiagnosticsPartsTest, TheFrameRateColourFollowsTheWarningAndCriticalValues) {
  const DiagnosticsFPSProfiler profiler;
  struct Case {
    int fps;
    std::string_view color;
  };
  // Both limits belong to the worse colour: 51 is fine, 50 down to 21 is a warning, and 20 or less
  // is critical.
  for (const Case& row :
       {Case{51, DiagnosticsFPSProfiler::FPSFineColor}, Case{50, DiagnosticsFPSProfiler::FPSWarningColor},
        Case{21, DiagnosticsFPSProfiler::FPSWarningColor}, Case{20, DiagnosticsFPSProfiler::FPSCriticalColor},
        Case{0, DiagnosticsFPSProfiler::FPSCriticalColor}}) {
    EXPECT_EQ(profiler.GetFPSColor(row.fps), row.color) << row.fps;
  }
}

TEST_F(DiagnosticsPartsTest, BeforeTheFirstSampleTheTextsReadZeroWithoutDividing) {
  DiagnosticsFPSProfiler profiler;
  profiler.Initialize();
  // Half a second is too short for a sample, so the rate is still 0. The milliseconds must then
  // read 0 and not come from a division by it, and 0 is drawn in the critical colour.
  profiler.Update(0.5F);
  EXPECT_EQ(profiler.GetDockText(),
            "<size=12><color=#FF4747FF><b>FPS: 0 [0.00000ms] </b></color><color=#FF4747FF><b>AVG: 0</b></color>\n"
            "<color=#FF4747FF><b>MIN: 0</b></color> <color=#FF4747FF><b>MAX: 0</b></color>\n</size>");
}

TEST_F(DiagnosticsPartsTest, ASampleCountsTheFramesOfEachIntervalAndMarksTheDockerDirty) {
  DiagnosticsFPSProfiler profiler;
  profiler.Initialize();
  profiler.SetDockDirty(false);
  // An eighth and a quarter are exact in binary, so eight or four of them add up to exactly one
  // second with no rounding error.
  for (int frame = 0; frame < 9; ++frame) profiler.Update(0.125F);
  EXPECT_EQ(profiler.SampleFPS(), 8) << "eight frames of an eighth make the first second";
  EXPECT_TRUE(profiler.DockDirty());
  for (int frame = 0; frame < 4; ++frame) profiler.Update(0.25F);
  EXPECT_THAT(profiler.SampleWindow(), ElementsAre(8, 4));
  // The window holds 8 and 4, so the average is 12 / 2 = 6.
  EXPECT_EQ(profiler.AverageFPS(), 6);
  EXPECT_EQ(profiler.MinFPS(), 4);
  EXPECT_EQ(profiler.MaxFPS(), 8);
}

TEST_F(DiagnosticsPartsTest, AShorterWindowIsReachedOneSampleAtATime) {
  DiagnosticsFPSProfiler profiler;
  profiler.Initialize();
  for (int sample = 0; sample < 60; ++sample) profiler.Update(1);
  ASSERT_EQ(profiler.SampleWindow().size(), 60U);
  profiler.SetSampleWindowLength(10);
  // Each new sample now pushes out two old ones, so the window shrinks by one: 60 becomes 59, and
  // 49 more samples bring it to 10, where it stays.
  profiler.Update(1);
  EXPECT_EQ(profiler.SampleWindow().size(), 59U);
  for (int sample = 0; sample < 49; ++sample) profiler.Update(1);
  EXPECT_EQ(profiler.SampleWindow().size(), 10U);
  profiler.Update(1);
  EXPECT_EQ(profiler.SampleWindow().size(), 10U);
}

TEST_F(DiagnosticsPartsTest, TheLogKeepsItsNewestLinesTrimmedThreeAtATime) {
  DiagnosticsLog log;
  for (int line = 0; line < 2002; ++line) log.AddLog(Entry(std::to_string(line)));
  EXPECT_EQ(log.LogsList().size(), 2002U);
  log.AddLog(Entry("2002"));
  ASSERT_EQ(log.LogsList().size(), 2000U);
  EXPECT_EQ(log.LogsList().front()->Message, "3");
  EXPECT_EQ(log.LogsList().back()->Message, "2002");
}

TEST_F(DiagnosticsPartsTest, TheFilterMatchesInAnyCaseAndLaterLinesJoinAtTheNextChange) {
  DiagnosticsLog log;
  // From here on the log hears the engine's own lines; the test above added its entries by hand
  // and needed no start.
  log.Initialize();
  Log::Info("Loading the Map");
  Log::Warning("map is slow");
  Log::Error("sound failed");
  TakeErrors();
  EXPECT_TRUE(log.HasError());
  EXPECT_FALSE(log.Filtered());
  EXPECT_EQ(&log.FilteredList(), &log.LogsList()) << "unfiltered, the view is the list itself";

  log.SetFilter("MAP");
  EXPECT_THAT(Messages(log.FilteredList()), ElementsAre("Loading the Map", "map is slow"));
  // This line matches, but the filtered view is built only when the filter or the shown kinds
  // change, so it is missing until `SetShown` is called.
  Log::Error("MAP broke");
  TakeErrors();
  EXPECT_THAT(Messages(log.FilteredList()), ElementsAre("Loading the Map", "map is slow"));
  // The three flags stand for info, warnings and errors, in that order, so "map is slow" is hidden
  // here.
  log.SetShown(true, false, true);
  EXPECT_THAT(Messages(log.FilteredList()), ElementsAre("Loading the Map", "MAP broke"));
  log.SetShown(false, true, true);
  log.SetFilter("");
  EXPECT_THAT(Messages(log.FilteredList()), ElementsAre("map is slow", "sound failed", "MAP broke"));
  // With all kinds shown and no filter text the view is the full list again, with its four lines.
  log.SetShown(true, true, true);
  EXPECT_FALSE(log.Filtered());
  EXPECT_EQ(log.FilteredList().size(), 4U);
}

TEST_F(DiagnosticsPartsTest, TheGenericDockTextNamesTheShaderModel) {
  struct Case {
    int level;
    std::string_view text;
  };
  // Only known levels get a name. 35 and 45 show that the text is not simply the number divided by
  // ten.
  for (const Case& row : {Case{20, "2.0"}, Case{30, "3.0"}, Case{35, "unknown"}, Case{40, "4.0"}, Case{41, "4.1"},
                          Case{50, "5.0"}, Case{45, "unknown"}}) {
    EXPECT_EQ(DiagnosticsGeneric::GetShaderModeText(row.level), row.text) << row.level;
  }
  DiagnosticsGeneric generic;
  const std::string text = generic.GetDockText();
  EXPECT_THAT(text, testing::StartsWith("<size=12>CPU: "));
  EXPECT_THAT(text, HasSubstr("] cores\nGPU: "));
  EXPECT_THAT(text, HasSubstr("\nGPU SM: "));
  EXPECT_THAT(text, HasSubstr("MB, VRAM: "));
  EXPECT_THAT(text, HasSubstr("Screen: "));
  EXPECT_THAT(text, HasSubstr(", Window: 1280x720, DPI: "));
  EXPECT_THAT(text, testing::EndsWith("\n</size>"));
}

TEST_F(DiagnosticsPartsTest, MemoryTextsAndSharesStaySoundWithoutAProfilerOrATotal) {
  // A total of zero gives a share of zero instead of a division by zero.
  EXPECT_EQ(DiagnosticsMemoryProfiler::Share(5, 0), 0);
  EXPECT_FLOAT_EQ(DiagnosticsMemoryProfiler::Share(3, 4), 0.75F);
  DiagnosticsMemoryProfiler memory;
  // Here a higher value is worse, the reverse of the frame rate, and each limit again belongs to
  // the worse colour: 0.6 already warns and 0.85 is critical.
  EXPECT_EQ(memory.GetMemoryColor(0.59F), DiagnosticsFPSProfiler::FPSFineColor);
  EXPECT_EQ(memory.GetMemoryColor(0.6F), DiagnosticsFPSProfiler::FPSWarningColor);
  EXPECT_EQ(memory.GetMemoryColor(0.85F), DiagnosticsFPSProfiler::FPSCriticalColor);

  // The memory text depends on this flag: without a development build a notice takes the place of
  // the numbers.
  Application::Info().developmentBuild = false;
  EXPECT_EQ(memory.GetDockText(),
            "<size=12><color=FF4747FF><b>The vell profiler is disabled, can not show memory "
            "information.</b></color></size>");
  Application::Info().developmentBuild = true;
  const std::string text = memory.GetDockText();
  EXPECT_THAT(text, testing::MatchesRegex("<size=12><color=47FF6EFF><b>Total Allocated: [0-9]+ / [0-9]+MB</b></color>\n"
                                          "<color=47FF6EFF><b>Heap: [0-9]+ / [0-9]+MB</b></color>\n</size>"));
}

TEST_F(DiagnosticsPartsTest, CornersJoinTheirDockersTextsAndUnanchoredOnesShowNowhere) {
  FixedDocker first(DiagnosticsDockAnchor::TopLeft, "one ");
  FixedDocker hidden(DiagnosticsDockAnchor::None, "hidden");
  FixedDocker second(DiagnosticsDockAnchor::TopLeft, "two");
  FixedDocker corner(DiagnosticsDockAnchor::BottomRight, "three");
  DiagnosticsDockers dockers;
  // The dockers are used in place and not copied, as the later change to `second` shows, so they
  // must outlive `dockers`.
  for (FixedDocker* docker : {&first, &hidden, &second, &corner}) dockers.AddDocker(*docker);
  dockers.UpdateTexts();
  // Texts are joined in the order of adding with nothing in between; the space comes from "one "
  // itself.
  EXPECT_EQ(dockers.TextTL(), "one two");
  EXPECT_EQ(dockers.TextBR(), "three");
  EXPECT_EQ(dockers.TextTR(), "");
  EXPECT_EQ(dockers.TextBL(), "");
  dockers.UpdateTexts();
  EXPECT_EQ(first.built, 1) << "a clean docker is not asked again";
  second.text = "2";
  // The new text is picked up only because of this flag. The corner is then joined again from the
  // kept "one " and the fresh "2", without asking `first`.
  second.SetDockDirty(true);
  dockers.UpdateTexts();
  EXPECT_EQ(dockers.TextTL(), "one 2");
  EXPECT_EQ(first.built, 1);
}
