/*
 * Stores preferences, then restarts the engine or reads the files to see what was really saved. A
 * restart within one test stands for the next run of the program.
 */
#include "engine/application/Preferences.h"

#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace Vell {
namespace {

class PreferencesTest : public Testing::EngineTest {
 protected:
  // The application info is copied by value to outlive the old engine, and put back before a test
  // reads a preference. No test saves before calling this, so values must be written as the engine
  // goes down.
  void RunAgain() {
    const ApplicationInfo info = Application::Info();
    engine.reset();
    engine.emplace();
    Application::Info() = info;
  }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesFromRunToRun) {
  // The length is given because the text contains a zero byte, at which a plain C string would
  // end.
  const std::string binary("\xFF\0\"", 3);
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 2);
  Preferences::SetFloat("endless", -std::numeric_limits<float>::infinity());
  Preferences::SetString("名", "值");
  Preferences::SetString(binary, binary);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  RunAgain();

  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  // A float of 2 stays a float though it is a whole number, so asking for an int yields the
  // fallback.
  EXPECT_EQ(Preferences::GetInt("float", 9), 9);
  EXPECT_TRUE(std::isinf(Preferences::GetFloat("endless")));
  EXPECT_EQ(Preferences::GetString("名"), "值");
  EXPECT_EQ(Preferences::GetString(binary), binary);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AValueForThisRunNeverReachesTheDisk) {
  Preferences::SetString("token", "stored");
  Preferences::SetString("token", "secret", Preferences::Keep::ThisRun);
  EXPECT_EQ(Preferences::GetString("token"), "secret");
  RunAgain();
  EXPECT_EQ(Preferences::GetString("token"), "stored");
}

TEST_F(PreferencesTest, SavingNeverWritesIntoTheOldFile) {
  Preferences::SetInt("level", 1);
  Preferences::Save();
  // A hard link is a second name for the same file contents. Writing in place would change both
  // names; putting a new file in its place leaves the old contents under this one.
  std::filesystem::create_hard_link(folder.Path("data/preferences.json"), folder.Path("old"));
  const std::string before = Files::Read(folder.Path("old"));
  Preferences::SetInt("level", 2);
  // Reporting a pause saves without a call to Save.
  Application::ReportPause(true);
  EXPECT_EQ(Files::Read(folder.Path("old")), before);
  EXPECT_NE(Files::Read(folder.Path("data/preferences.json")), before);
}

TEST_F(PreferencesTest, ADamagedFileIsAWarningAndAFreshStart) {
  // The first entry is complete, yet the result is the fallback 1 and not 3: a file cut short is
  // dropped as a whole.
  folder.Write("data/preferences.json", R"([["level", 3], ["cu)");
  EXPECT_EQ(Preferences::GetInt("level", 1), 1);
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("preferences.json")));
}

}  // namespace
}  // namespace Vell
