/*
 * Checks date formatting, a clock that can be set, and the opening of files through a replaceable
 * function. Clock and opener are reached through static calls, so the tests set their state first
 * and then look at the results.
 */
#include "engine/application/DateTime.h"

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/application/FileOpener.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

using namespace Vell;
using testing::ElementsAre;

namespace {

class DateTimeTest : public Testing::EngineTest {};

}  // namespace

TEST_F(DateTimeTest, PatternsPadEachFieldAndTellTheTwoClocksOfHours) {
  struct Case {
    DateTime at;
    std::string_view pattern;
    std::string_view expected;
  };
  // 13 and 1 o'clock both give 01 under hh, while hours 0 and 12 both give 12; HH keeps them
  // apart. Characters that are no field, such as ~ and x, pass through unchanged.
  const Case cases[] = {
      {{2025, 1, 2, 13, 5, 9, 7}, "[HH:mm:ss.fff] ", "[13:05:09.007] "},
      {{2025, 1, 2, 13, 5, 9, 0}, "yyyyMMdd_hhmmss", "20250102_010509"},
      {{2025, 1, 2, 1, 5, 9, 0}, "yyyyMMdd_hhmmss", "20250102_010509"},
      {{2025, 12, 31, 0, 0, 0, 0}, "hh HH", "12 00"},
      {{2025, 12, 31, 12, 30, 0, 0}, "hh_mm", "12_30"},
      {{999, 3, 4, 5, 6, 7, 8}, "yyyy-MM-dd ~ x", "0999-03-04 ~ x"},
  };
  for (const Case& each : cases) EXPECT_EQ(each.at.ToString(each.pattern), each.expected) << each.pattern;
}

TEST_F(DateTimeTest, ASetClockMovesOnlyWithRealTime) {
  const DateTime set{2025, 1, 2, 23, 59, 59, 500};
  DateTime::SetNow(set);
  EXPECT_EQ(DateTime::Now(), set);
  Step(45);  // three quarters of a second
  // 59.5 + 0.75 seconds carries through minute, hour and day into January 3.
  EXPECT_EQ(DateTime::Now().ToString("yyyyMMdd HH:mm:ss"), "20250103 00:00:00");

  Renew();
  const DateTime now = DateTime::Now();
  EXPECT_GE(now.year, 2024) << "a new engine reads the system's clock again";
}

TEST_F(DateTimeTest, TheOpenerTakesOnlyWhatExistsAndNeverStartsAProgramHeadless) {
  const std::string file = folder.Path("data") + "/notes.txt";
  EXPECT_FALSE(FileOpener::Open(file));
  Files::Write(file, "x");
  Application::Info().headless = true;
  EXPECT_FALSE(FileOpener::Open(file)) << "a headless run has no desktop to show it on";

  std::vector<std::string> opened;
  // Headless is still set, so a replacement is called even then. A missing path is refused before
  // reaching it, which is why only two paths are noted.
  FileOpener::Replace([&](const std::string& path) {
    opened.push_back(path);
    return true;
  });
  EXPECT_TRUE(FileOpener::Open(file));
  EXPECT_TRUE(FileOpener::Open(folder.Path("data")));
  EXPECT_FALSE(FileOpener::Open(file + ".missing"));
  EXPECT_THAT(opened, ElementsAre(file, folder.Path("data")));
}
