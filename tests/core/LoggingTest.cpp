/*
 * Checks the path of a message from a named logger through LogSystem to the registered outputs:
 * the console, a recorder and a file. Loggers are shared by name, while outputs can be added and
 * removed at any time and decide where a message ends up. The file output also depends on game
 * time, so its test advances the clock by hand.
 */
#include "core/CoreTest.h"
#include "core/logging/LogFile.h"
#include "core/logging/LogSystem.h"
#include "core/logging/LogVell.h"
#include "core/scheduler/Scheduler.h"
#include "engine/base/Files.h"

namespace Halcyra {
namespace {

using namespace Vell;
using namespace testing;

class LoggingTest : public Testing::CoreTest {
 protected:
  const Logger& logger = LogSystem::GetLogger("Quest");
  const std::string time = R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\])";
};

// Keeps a copy of each record, so the fields can be checked after the logging call has returned.
struct Recorder : ILogAppender {
  void AppendLog(const LogItem& item) override { items.push_back(item); }
  std::vector<LogItem> items;
};

TEST_F(LoggingTest, ThereIsOneLoggerForEachExactName) {
  EXPECT_EQ(&logger, &LogSystem::GetLogger("Quest"));
  EXPECT_NE(&logger, &LogSystem::GetLogger("quest"));
}

TEST_F(LoggingTest, MessagesAreBareUntilTheConsoleOutputIsRegistered) {
  // Without arguments the text is not treated as a format, so "{0}" stays as written.
  logger.LogDebug("{0} stays");
  logger.LogWarning("bare");
  LogVell::RegisterOnce();
  // The second registration adds nothing: the error below appears once.
  LogVell::RegisterOnce();
  logger.LogError("{1} of {0}", "five", 3);

  EXPECT_THAT(infos, ElementsAre("{0} stays"));
  EXPECT_THAT(warnings, ElementsAre("bare"));
  EXPECT_THAT(TakeErrors(), ElementsAre(MatchesRegex(R"(\[Quest\])" + time + ": 3 of five")));
}

TEST_F(LoggingTest, AnOutputGetsTheFinishedRecordOncePerRegistration) {
  const auto recorder = std::make_shared<Recorder>();
  const Vell::Ref<GameObject> hero = NewObject();
  LogSystem::AddAppender(recorder);
  // The same output added twice gets each message twice. RemoveAppender takes off one registration
  // only, so the later error adds one record and brings the count to 3.
  LogSystem::AddAppender(recorder);
  logger.LogInfo(hero, "level {0}", 7);
  ASSERT_THAT(recorder->items, SizeIs(2));
  EXPECT_THAT(recorder->items[0], FieldsAre("Quest", LogSeverity::Info, _, 100, "level 7", hero));

  EXPECT_TRUE(LogSystem::RemoveAppender(recorder));
  logger.LogError(hero, std::logic_error("why"));
  EXPECT_THAT(recorder->items, SizeIs(3));
  LogSystem::ClearAppenders();
  EXPECT_FALSE(LogSystem::RemoveAppender(recorder));
  // With an output registered, messages no longer go bare to the console.
  EXPECT_THAT(infos, IsEmpty());
}

TEST_F(LoggingTest, TheFileIsRewrittenWholeOnceAGameSecond) {
  Scheduler::Instance();
  const auto file = std::make_shared<LogFile>(false);
  const std::string path = folder.Path("data/Log/DiagnosisLog.txt");
  LogSystem::AddAppender(file);
  logger.LogWarning("kept");

  // Nothing is written at 0.9 seconds; the next step reaches 1.1 and passes the first write.
  Advance(0.9F);
  EXPECT_FALSE(Files::Exists(path));
  Advance(0.2F);
  const std::string written = Files::Read(path);
  EXPECT_THAT(written, MatchesRegex(R"(\[Warning\]\[Quest\])" + time + ": kept\n"));

  // Empties the file but not the text held in memory, so the next write brings the whole log back.
  file->ClearLog();
  EXPECT_EQ(Files::Read(path), "");
  Advance(1.1F);
  EXPECT_EQ(Files::Read(path), written);
}

TEST_F(LoggingTest, SwitchesAreBitsModulo32) {
  // 34 modulo 32 is 2, and that bit is the switch read for LoadAsset.
  LogSystem::SetLogAct(static_cast<LogActType>(34), true);
  EXPECT_TRUE(LogSystem::IsLogAct(LogActType::LoadAsset));
  EXPECT_FALSE(LogSystem::IsLogAct(LogActType::UnloadAssetBundle));
  LogSystem::UnActAllLog();
  EXPECT_FALSE(LogSystem::IsLogAct(LogActType::LoadAsset));
}

}  // namespace
}  // namespace Halcyra
