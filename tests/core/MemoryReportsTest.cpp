/*
 * Checks the two memory reports: a bounded log of scene changes, and a report on request that may
 * first wait for the graphics count. Both take their graphics text from a hook in DeveloperGate,
 * which the fixture replaces, and write files under the persistent data path. The scheduler is
 * started first, and the tests move time on by hand to pass the wait.
 */
#include <filesystem>

#include "core/CoreTest.h"
#include "core/scheduler/Scheduler.h"
#include "core/startup/DeveloperGate.h"
#include "core/startup/MemoryReports.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/object/SceneManager.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace testing;

class MemoryReportsTest : public Testing::CoreTest {
 protected:
  MemoryReportsTest() {
    Scheduler::Instance();
    // The answer shows whether the report asked for a forced count, so the tests can tell the two
    // apart in the text.
    DeveloperGate::Instance().graphicMemoryInfo = [](bool force) { return force ? "counted" : "as counted"; };
  }

  static void EnterScene(std::string name) { SceneManager::SetActiveScene(SceneManager::CreateScene(std::move(name))); }

  // A folder that does not exist yet gives an empty list. The order of directory entries is not
  // defined, so the tests index a result only after checking that it holds one file.
  static std::vector<std::filesystem::path> Reports(std::string_view folderName) {
    const std::filesystem::path folder = std::filesystem::path(Application::PersistentDataPath()) / folderName;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder)) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    }
    return files;
  }

  MemoryReports& reports = MemoryReports::Instance();
};

TEST_F(MemoryReportsTest, TheSceneLogKeepsTheLatestChangesAndSkipsTheEmptyScene) {
  reports.SetIsChangeSceneColllect(true, 3);
  // Entering "empytscene" is not logged, yet it is named as the scene left for "three". Five
  // changes are logged, and the limit of 3 drops the oldest two.
  for (const char* name : {"one", "two", "empytscene", "three", "four", "five"}) EnterScene(name);
  ASSERT_TRUE(reports.sceneLogQueue);
  ASSERT_THAT(*reports.sceneLogQueue, SizeIs(3));
  EXPECT_THAT(reports.sceneLogQueue->front(), StartsWith("empytscene => three\n游戏运行时间："));
  EXPECT_THAT(reports.sceneLogQueue->back(), AllOf(StartsWith("four => five\n"), HasSubstr("\ncounted\n")));

  reports.SetIsChangeSceneColllect(true, 3);  // Once more: still one subscription, and an empty log.
  EXPECT_THAT(*reports.sceneLogQueue, IsEmpty());
  EnterScene("six");
  EXPECT_THAT(*reports.sceneLogQueue, SizeIs(1));
  // Switching off ends the logging but keeps what was collected, so "seven" leaves one entry for
  // the print below.
  reports.SetIsChangeSceneColllect(false, 3);
  EnterScene("seven");
  EXPECT_THAT(*reports.sceneLogQueue, SizeIs(1));

  reports.PrintSceneMemoryLog(true, true);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ChangeSceneMemoryLog:five => six\n")));
  const auto files = Reports("ChangeSceneMemoryInfo");
  ASSERT_THAT(files, SizeIs(1));
  EXPECT_THAT(files[0].filename().string(), MatchesRegex("SceneMemoryLog_[0-9]+_[0-9]+_[0-9]+\\.txt"));
  EXPECT_THAT(Files::Read(files[0]), StartsWith("five => six\n"));
}

TEST_F(MemoryReportsTest, AReportWaitsASecondForTheInspectorUnlessItCountsAlready) {
  // The graphics count is switched on for the wait and off again once the report is written. At
  // 0.9 seconds there is still no file, at 1.1 there is.
  reports.CollectMemoryInfo("Asked", false);
  EXPECT_TRUE(reports.isCollectGraphicMem);
  Advance(0.9F);
  EXPECT_THAT(Reports("MemoryInfo"), IsEmpty());
  Advance(0.2F);
  EXPECT_FALSE(reports.isCollectGraphicMem);
  ASSERT_THAT(Reports("MemoryInfo"), SizeIs(1));
  const std::string report = Files::Read(Reports("MemoryInfo")[0]);
  EXPECT_THAT(report, AllOf(HasSubstr("\nas counted\n"), HasSubstr("\nLua内存：0\n"),
                            ContainsRegex("\nAllReserved:[0-9]+\\.0MB Allocated:[0-9]+\\.0MB Heap:[0-9]+\\.0MB "
                                          "HeapReserved:[0-9]+\\.0MB\n$")));
  // Clears the folder so that the next size check counts only the new report.
  std::filesystem::remove(Reports("MemoryInfo")[0]);

  // With counting already on, the report is written within the call and no time has to pass.
  reports.SetIsCollectGraphicMem(true);
  EXPECT_TRUE(reports.isShowGraphicWindow);
  reports.CollectMemoryInfo("Now", true);
  ASSERT_THAT(Reports("MemoryInfo"), SizeIs(1));
  EXPECT_THAT(Reports("MemoryInfo")[0].filename().string(), StartsWith("Now_"));
  // Only the call with true as its second argument logs its report; the earlier one wrote a file
  // and nothing else.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("游戏运行时间：")));
}

}  // namespace
}  // namespace Halcyra
