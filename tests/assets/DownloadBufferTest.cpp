/*
 * Follows downloaded bytes from a DownloadHandlerBundle through the ring of a DownloadBuffer to a
 * file on disk, and checks the callback, the files left and the statistics. A handler borrows a
 * buffer from the manager, ReceiveData fills it, and Manager::Update writes it out in slices to a
 * working file with another name. OnDestroy marks the end of the data: the file appears under its
 * own name if all expected bytes came, and otherwise the callback gets false and nothing stays.
 * Manager state is shared by all handlers, so buffers must exist before the handler that is to use
 * them. The last tests cover RuntimeAssetHelper, which writes finished requests and deletes
 * folders.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "assets/downloads/DownloadBufferMgr.h"
#include "assets/downloads/DownloadHandlerBundle.h"
#include "assets/downloads/DownloadOverlay.h"
#include "assets/downloads/RuntimeAssetHelper.h"
#include "engine/application/Time.h"
#include "engine/base/ScopeExit.h"
#include "engine/gui/Gui.h"
#include "engine/object/Behaviour.h"
#include "engine/window/Screen.h"
#include "server/HttpServer.h"
#include "support/Pixels.h"
#include "support/assets/AssetTest.h"

namespace Halcyra {
namespace {

using namespace Vell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using Manager = DownloadBufferMgr;

constexpr int mebibyte = 1 << 20;

// The generator has its default seed, so each run gets the same bytes. Irregular content reveals
// lost or swapped chunks, which a repeated letter would hide.
std::string Noise(size_t size) {
  std::minstd_rand random;
  std::string bytes(size, 0);
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// Drives the manager as the start-up component does.
class Driver final : public Behaviour {
  void OnUpdate() override { Manager::Update(); }
  void OnGUI() override { Manager::OnGUI(); }
};

class DownloadBufferTest : public Testing::AssetTest {
 protected:
  // The handler reports into results, one entry for each callback. The caller must keep the
  // pointer, because dropping it abandons the download.
  std::shared_ptr<DownloadHandlerBundle> Begin(int size, const std::string& name = "file") {
    const auto record = [this](bool success, int) { results.push_back(success); };
    return std::make_shared<DownloadHandlerBundle>(folder.Path("cache/" + name), size, record, 0);
  }

  // Updates the manager without running frames. It stops at the first result, so results must be
  // empty on entry, and the limit turns a stuck flush into a failed test rather than a hang.
  void FlushUntilDone() {
    for (int frame = 0; frame < 100000 && results.empty(); ++frame) Manager::Update();
  }

  std::vector<std::string> Cached() const { return Files::List(folder.Path("cache")); }

  const std::string path = folder.Path("cache/file");
  std::vector<bool> results;
};

TEST_F(DownloadBufferTest, AScriptStreamsADownloadToDiskAndRetriesAfterEveryFault) {
  using Loopback::Fault;
  const std::string body = Noise(5 * mebibyte);
  Loopback::HttpServer server;
  server.Route("/file", body);
  NewWith<Driver>();
  SetGlobal("url", server.Url("/file"));
  SetGlobal("path", path);
  Run("DownloadBufferMgr.CreateBuffer(65536)");

  // The faults use one path in turn, so anything left by a failed attempt would disturb the next.
  // The sound attempt comes last and leaves the file that is compared below.
  for (const Fault fault : {Fault::Status(404), Fault::CutAfter(100000), Fault::ResetAfter(10), Fault()}) {
    server.Fail("/file", fault);
    // The 7 is handed back to the callback as its second argument. OnDestroy is called whether or
    // not the request succeeded, so both outcomes reach the callback.
    Run(R"(result = nil
           local handler = DownloadHandlerBundle.New(path, 5 * 2^20, function(ok, data) result = {ok, data} end, 7, 4096)
           local request = Vell.WebRequest.Get(url)
           request.DownloadHandler = handler
           Wait.Run(function()
             Wait.For(request:Send())
             handler:OnDestroy()
           end))");
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("result ~= nil"); }));
    const bool sound = fault.kind == Fault::Kind::None;
    EXPECT_EQ(Eval<bool>("result[1]"), sound);
    EXPECT_EQ(Eval<int>("result[2]"), 7);
    EXPECT_EQ(Cached().size(), sound ? 1 : 0);
  }
  EXPECT_TRUE(Files::Read(path) == body);
  // The manager logs a line when it has to make a buffer itself. No such line means that each
  // failed download returned the one buffer.
  EXPECT_THAT(infos, ::testing::Not(Contains(HasSubstr("buffer")))) << "the one buffer serves them all";
}

/// A server that sends more than the expected size, or never stops, fails the download at once and leaves no file.
TEST_F(DownloadBufferTest, ADownloadLongerThanItsExpectedSizeFailsAtOnceAndLeavesNoFile) {
  using Loopback::Fault;
  Loopback::HttpServer server;
  server.Route("/long", Noise(2 * mebibyte));
  server.Route("/endless", "");
  server.Fail("/endless", Fault::Endless());
  NewWith<Driver>();
  SetGlobal("path", path);
  Run("DownloadBufferMgr.CreateBuffer(65536)");
  for (const std::string route : {"/long", "/endless"}) {
    SetGlobal("url", server.Url(route));
    Run(R"(result = nil
           local handler = DownloadHandlerBundle.New(path, 2^20, function(ok) result = ok end, 0)
           request = Vell.WebRequest.Get(url)
           request.DownloadHandler = handler
           Wait.Run(function()
             Wait.For(request:Send())
             handler:OnDestroy()
           end))");
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("result ~= nil"); })) << route;
    EXPECT_FALSE(Eval<bool>("result"));
    // A chunk that the handler refuses surfaces as a network error. Fewer than 2 MiB counted shows
    // that the transfer of "/long" was cut off before its end.
    EXPECT_TRUE(Eval<bool>("request.IsNetworkError"));
    EXPECT_LT(Eval<double>("request.DownloadedBytes"), 2.0 * mebibyte);
    EXPECT_THAT(Cached(), IsEmpty());
  }
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("is longer than the 1048576 bytes expected")));
}

TEST_F(DownloadBufferTest, AnyChunksPassThroughAnyRingUnchanged) {
  const std::string body = Noise(30000);
  // The rings run from none at all, through ones smaller than a chunk, to one that holds the whole
  // file.
  for (const int capacity : {0, 1, 999, 4096, 50000}) {
    // Buffers of the round before must go first, or the handler could pick one of those instead of
    // the capacity under test.
    Manager::DestoryAllBuffer(false);
    Manager::CreateBuffer(capacity);
    Manager::SetMinWriteSize(capacity == 999 ? 0 : 100);
    const auto handler = Begin(30000);
    for (size_t offset = 0, turn = 1; offset < body.size(); ++turn) {
      // Chunk sizes jump about between 1 and 1500 bytes: 614, 1227, 340 and so on. The last is cut
      // to what remains of the body.
      const std::string_view chunk = std::string_view(body).substr(offset, turn * 613 % 1500 + 1);
      handler->SetPriority(static_cast<int>(turn % 11));
      ASSERT_TRUE(handler->ReceiveData(chunk));
      offset += chunk.size();
      Manager::Update();
    }
    // All bytes are in, but the name stays free until OnDestroy has ended the download.
    EXPECT_FALSE(Files::Exists(path));
    handler->OnDestroy();
    // A second OnDestroy must do nothing: the callback still comes once.
    handler->OnDestroy();
    FlushUntilDone();
    // Emptying results matters for the next round, where FlushUntilDone would otherwise return at
    // once.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(true)) << capacity;
    EXPECT_TRUE(Files::Read(path) == body) << capacity;
    Files::Remove(path);
  }
}

TEST_F(DownloadBufferTest, AFlushGrowsWithFillAndPriority) {
  Manager::SetWriteCD(6);
  // The expected sizes fit 1,024 + held * fill * priority / 10. Half full at priority 1 that is
  // 1,024 + 524,288 * 0.5 / 10 = 27,238; at 90% and priority 3 it is 1,024 + 254,804 = 255,828. A
  // ring with just 512 bytes writes nothing yet.
  for (const auto& [held, priority, written] : {std::tuple(524288, 1, 27238), {943718, 3, 255828}, {512, 1, 0}}) {
    const auto buffer = std::make_shared<DownloadBuffer>(mebibyte);
    buffer->StarReceiveData(path, mebibyte, {}, 0);
    buffer->SetPriority(priority);
    buffer->ReceiveData(std::string(held, 'x'));
    buffer->Update(10);
    // The two updates are 1.9 s apart and together make one flush, as the write interval of 6 has
    // not passed, even at priority 3.
    buffer->Update(11.9F);
    EXPECT_EQ(held - buffer->UsedCache(), written);
  }
}

TEST_F(DownloadBufferTest, TheSmallestBufferThatFitsIsTakenElseTheLargest) {
  for (const int capacity : {4000, 100, 1000, 200}) Manager::CreateBuffer(capacity);
  // Each buffer returned counts as taken. For 300 bytes, 1000 is the closest fit and then 4000;
  // after that nothing fits, so the larger of the rest goes first, 200 before 100. With none left,
  // an empty buffer is made and logged.
  for (const size_t expected : {1000, 4000, 200, 100, 0}) EXPECT_EQ(Manager::GetBuffer(300)->BufferLength(), expected);
  EXPECT_THAT(infos, ElementsAre("自动创建一个大小为0的buffer"));
  EXPECT_NE(ErrorOf("DownloadBufferMgr.CreateBuffer(-1)"), "no error");
}

TEST_F(DownloadBufferTest, DestroyingABusyBufferFailsItsDownloadButAGameStopIsSilent) {
  for (int count = 0; count < 3; ++count) Manager::CreateBuffer(64);
  const auto first = Begin(10, "first");
  const auto second = Begin(10, "second");
  second->ReceiveData("12345");

  // Two of the three buffers are busy. The free one is destroyed first, so no download suffers;
  // the next call has to take a busy one.
  Manager::DestoryBuffer(64, 1);
  EXPECT_THAT(results, IsEmpty());
  Manager::DestoryBuffer(64, 1);
  EXPECT_FALSE(first->ReceiveData("x"));
  Manager::OnGameStop();
  first->OnDestroy();
  second->OnDestroy();
  // The single false belongs to the first download. The second was ended by the game stop and
  // stays silent, even at its own OnDestroy.
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(DownloadBufferTest, ABufferSurvivesARaisingCallbackAndAForgottenHandler) {
  Manager::CreateBuffer(64);
  DownloadHandlerBundle handler(
      path, 5, [](bool, int) { throw Error("Oops"); }, 0);
  // None of the 5 bytes came, so the callback gets a failure and throws. The error passes through
  // OnDestroy, yet the buffer must be released.
  EXPECT_THROW(handler.OnDestroy(), Error);
  // The handler is dropped at once without OnDestroy. Its callback must still get false, and its
  // buffer must become free again.
  Begin(5);
  Step();
  EXPECT_THAT(results, ElementsAre(false));
  // Had either download kept the buffer, this would return a new one of size 0.
  EXPECT_EQ(Manager::GetBuffer(1)->BufferLength(), 64);
}

TEST_F(DownloadBufferTest, AFullDiskOrABadSizeFailsAndLeavesNoFile) {
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default. Ignored, it
  // lets the write fail with an error, much as on a full disk.
  const ScopeExit restore = [&, onSignal = std::signal(SIGXFSZ, SIG_IGN)] {
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, onSignal);
  };

  // Each size fails at another stage: 50,000 bytes while writing, 200 bytes not before the writer
  // closes, and a size of 0 when the file would be created.
  for (const auto& [size, text] : {std::pair(50000, "WriteData2Disk Faild"), {200, "CloseWriter"}, {0, "CreateFile"}}) {
    // The hard limit keeps its value, as a process without privileges could not raise the soft
    // limit again above a lowered one.
    const rlimit nearlyFull{100, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const auto handler = Begin(size);
    handler->ReceiveData(std::string(size, 'x'));
    handler->OnDestroy();
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // might go to a file.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(text)));
    EXPECT_THAT(Cached(), IsEmpty());
  }
}

TEST_F(DownloadBufferTest, AProcessKilledMidDownloadLeavesNoFileUnderItsName) {
  // The child works on a copy of the memory, so its settings and its handler do not touch the
  // parent. It never gets past SIGKILL, which cannot be caught.
  const pid_t child = fork();
  if (child == 0) {
    // Half the bytes reach the disk, and then the process dies without a chance to tidy up.
    Manager::SetMinWriteSize(1);
    const auto handler = Begin(100000);
    handler->ReceiveData(std::string(50000, 'x'));
    Manager::Update();
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(Files::Exists(path));

  // The new download uses the same name as the dead one. Exactly "abc" shows that none of the
  // 50,000 old bytes got into it.
  const auto handler = Begin(3);
  handler->ReceiveData("abc");
  handler->OnDestroy();
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(Files::Read(path), "abc");
}

TEST_F(DownloadBufferTest, TheOverlayShowsEachBuffer) {
  Screen::SetResolution(640, 340, false);
  NewWith<Driver>();
  // So high a minimum keeps the bytes in the ring, and the figures of the overlay stand still.
  Run("DownloadBufferMgr.IsDebug = true; DownloadBufferMgr.MinWriteSize = 2^30");
  Manager::MessageStyle::ButtonTextStyle().normal.textColor = {1, 0, 1};
  Manager::CreateBuffer(mebibyte);
  Manager::CreateBuffer(4 * mebibyte);
  // Of the two buffers only the 4 MiB one holds 3 MiB. With 1 MiB received it is 25% used, while
  // both together are at 1 of 5 MiB, 20%.
  const auto handler = Begin(3 * mebibyte);
  handler->ReceiveData(std::string(mebibyte, 'x'));
  Step(2);
  ASSERT_TRUE(Gui::Press("展开"));
  Step(3);
  EXPECT_THAT(Gui::Labels(), IsSupersetOf({"下载速度: 1.00MB/s", "缓存使用率: 1.00MB/5.0MB 20.0%", "空闲",
                                           "缓冲器0 容量:4.0MB 已使用:25%", "文件大小:1.00MB/3.00MB"}));
  // The labels show what was asked for, the pixels that it was drawn. Magenta is the text colour
  // set above.
  EXPECT_GT(Testing::CountPixels(Testing::ScreenPixels(), Testing::IsColor({0, 1, 0}, 40)), 200);
  EXPECT_GT(Testing::CountPixels(Testing::ScreenPixels(), Testing::IsColor({1, 0, 1}, 40)), 50);
  Testing::SavePicture(Testing::ScreenPixels(), "download-overlay");
}

TEST_F(DownloadBufferTest, EachSecondTheStatisticsSumThePeriodsTraffic) {
  Manager::SetIsDebug(true);
  Manager::CreateBuffer(mebibyte / 2);
  Manager::CreateBuffer(mebibyte);
  Time::SetRealTime(100);
  // The first update opens the period that the later ones measure against.
  Manager::Update();
  // The largest ring, 1 MiB, takes 1 MiB of the chunk and writes the first half MiB through.
  const auto handler = Begin(3 * mebibyte);
  handler->ReceiveData(std::string(3 * mebibyte / 2, 'x'));
  Time::SetRealTime(100.5);
  Manager::Update();  // A flush of 1,024 + 104,858 bytes, within the period.
  // The first flush left 942,694 bytes, 89.9% of the ring, and a tenth of 942,694 * 0.899 is the
  // 84,750 of the second.
  Time::SetRealTime(101.6);
  Manager::Update();  // A flush of 1,024 + 84,750 bytes, then a period of 1.6 s ends.

  // A reference, so the checks further down see the totals after later updates.
  const DownloadOverlay::Totals& totals = Manager::Statistics().Statistics();
  EXPECT_EQ(totals.totalIOSpeed, 1) << "3 writes in 1.6 s, truncated";
  // Unlike the number of writes, the byte totals are sums for the period and are not divided by
  // its 1.6 s.
  EXPECT_EQ(totals.totalDownloadSpeed, 3 * mebibyte / 2);
  EXPECT_EQ(totals.totalWritedMemSpeed, mebibyte);
  EXPECT_EQ(totals.totalWritedDiskSpeed, 524288 + 105882 + 85774);
  EXPECT_EQ(totals.totalBufferSize, 3U * mebibyte / 2);
  EXPECT_EQ(totals.totalBufferUsedSize, mebibyte - 105882U - 85774U);
  EXPECT_EQ(totals.totalWritedSize, totals.totalWritedDiskSpeed);

  const auto lines = Manager::Statistics().DebugLogs();
  ASSERT_EQ(lines.size(), 2U);
  // The lines of the single buffers do give rates per second: 1.5 MiB received / 1.6 = 0.9, 1 MiB
  // into the ring / 1.6 = 0.6, and 715,944 bytes to disk, 0.68 MiB, / 1.6 = 0.4. The ring still
  // holds 856,920 bytes, 81.72%.
  const auto& busy = lines[0];
  EXPECT_EQ(std::tuple(busy.totalBufferSize, busy.usedBufferSize, busy.ioCount, busy.isFree),
            std::tuple("1.0", "0.8", 3, false));
  EXPECT_NEAR(busy.usedpercent, 81.72, 0.01);
  EXPECT_EQ(std::tuple(busy.downloadSpeed, busy.writedMemSpeed, busy.writedDiskSpeed, busy.receivedSize, busy.fileSize),
            std::tuple("0.9", "0.6", "0.4", "1.50", "3.00"));
  EXPECT_EQ(std::tuple(lines[1].totalBufferSize, lines[1].usedpercent, lines[1].isFree, lines[1].fileSize),
            std::tuple("0.5", 0.0F, true, ""));

  handler->ReceiveData(std::string(3 * mebibyte / 2, 'x'));
  handler->OnDestroy();
  FlushUntilDone();
  // The totals are renewed at the end of a period, so the clock has to move more than a second on.
  Time::SetRealTime(103);
  Manager::Update();
  EXPECT_EQ(std::tuple(totals.totalWritedSize, totals.totalFinishedCount, totals.totalFalidCount),
            std::tuple(3 * mebibyte, 1, 0));
  Manager::OnGameStop();
  EXPECT_EQ(std::tuple(totals.totalWritedSize, totals.totalFinishedCount, totals.totalFalidCount), std::tuple(0, 0, 0));
}

TEST_F(DownloadBufferTest, AFileThatCannotBeDeletedIsLogged) {
  const auto handler = Begin(10);
  // The working file exists from the start under a name of its own, which the test can learn only
  // by listing the folder.
  const std::vector<std::string> written = Cached();
  ASSERT_EQ(written.size(), 1U);
  // A folder with something in it under the file's name resists deletion.
  const std::string blocked = folder.Path("cache/" + written[0]);
  Files::Remove(blocked);
  folder.Write("cache/" + written[0] + "/inside", "");
  // 3 of 10 bytes make the download fail, and it then tries to delete its working file. The
  // message gives the final path and not the working name.
  handler->ReceiveData("abc");
  handler->OnDestroy();
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[DownloadBuffer] Delete Faild " + path)));
  EXPECT_FALSE(Files::Exists(path));
}

TEST_F(DownloadBufferTest, AFinishedRequestIsWrittenAtOnceOrInSlices) {
  folder.Write("source", "0123456789");
  SetGlobal("request", WebRequest::GetBlocking("file://" + folder.Path("source"), 10));
  SetGlobal("path", path);
  // Slices of 4 cut the 10 bytes into 4, 4 and 2. A slice size of 0 is refused through the
  // callback. The stopped write has Lua's error as its callback, which would raise if it were
  // called. The request is disposed of while a write is still going on, which must not harm the
  // bytes.
  Run(R"(local helper = RuntimeAssetHelper
         assert(helper.IntToString(255, "X4") == "00FF")
         assert(helper.TryWriteWebRequestData(path .. "-whole", request))
         assert(not helper.TryWriteWebRequestData(path .. "-whole/below", request))
         assert(not helper.TryWriteWebRequestData(path, nil))
         helper.TryWriteWebRequestDataByStream(path, request, function(ok) refused = not ok end, 0)
         helper.TryWriteWebRequestDataByStream(path .. "-part", request, error, 4):Stop()
         helper.TryWriteWebRequestDataByStream(path, request, function(ok) written = ok end, 4)
         request:Dispose())");
  // The first slice is written within the call, as the "0123" of the stopped write shows. After
  // two steps the callback is still due; the third brings it.
  Step(2);
  EXPECT_TRUE(Eval<bool>("refused and written == nil"));
  Step();
  EXPECT_TRUE(Eval<bool>("written"));
  EXPECT_EQ(Files::Read(path), "0123456789");
  EXPECT_EQ(Files::Read(path + "-whole"), "0123456789");
  EXPECT_EQ(Files::Read(path + "-part"), "0123");
}

TEST_F(DownloadBufferTest, DeletingAFolderTakesEveryFileAndFollowsNoLink) {
  namespace fs = std::filesystem;
  folder.Write("cache/deep/locked", "");
  folder.Write("precious/file", "");
  fs::permissions(folder.Path("cache/deep/locked"), fs::perms::owner_read);
  fs::create_directory_symlink(folder.Path("precious"), folder.Path("cache/link"));
  fs::create_directory_symlink(folder.Path("precious"), folder.Path("link"));
  // On POSIX a trailing slash makes a path lead through the link to its target, so "link/" checks
  // that just the link goes. A folder that does not exist is no error.
  for (const char* name : {"cache", "link/", "absent"}) {
    RuntimeAssetHelper::DeleteDirectory(folder.Path(name));
    EXPECT_FALSE(fs::exists(folder.Path(name)));
  }
  EXPECT_TRUE(Files::Exists(folder.Path("precious/file")));
}

}  // namespace
}  // namespace Halcyra
