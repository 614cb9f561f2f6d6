/*
 * Runs AssetManager from end to end against a small packed game, a cache folder on disk and a
 * loopback HTTP server that serves the game's update folder. A load looks in the cache, then in
 * the package, then on the server, whose answer must match the manifest's hash before it is
 * written to the cache. Tests set faults or routes on the server first, start loads or updates,
 * and then let frames pass until the answers are in. The manager is reached through static calls,
 * so its manifest, bundle table, address and settings are shared by all steps of a test, and their
 * order matters.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "assets/bundles/AssetBundleCache.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/loading/SceneAdditive.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Settings.h"
#include "engine/base/Files.h"
#include "engine/bundles/TextAsset.h"
#include "server/HttpServer.h"
#include "support/PythonHttpServer.h"
#include "support/assets/AssetTest.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using Loopback::Fault;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Gives each test the same game. The packaged bundles are ui/main, parts, heroes and scenes, while
// dlc/0 to dlc/5 must come from the server. The hero prefab has the arm prefab as a child, which
// makes heroes depend on parts.
class Bundles : public AssetTest {
 protected:
  Bundles() {
    // The pattern keeps the dlc bundles out of the package, so the first load of one has to
    // download it.
    Sources files{{"game.json", R"({"serverOnlyBundles": ["dlc/*"]})"},
                  {"ui/main/note.txt", "packaged"},
                  {"parts/arm.prefab", R"({"name": "Arm"})"},
                  {"heroes/hero.prefab", R"({"children": [{"template": "/parts/arm.prefab"}]})"},
                  {"scenes/town.scene", R"({"objects": [{"name": "Well"}]})"}};
    for (int i = 0; i < 6; ++i) files[fmt::format("dlc/{}/note.txt", i)] = fmt::format("remote {}", i);
    InstallGame(files);
    AssetManager::SetDownloadingURL(server.Url());
  }

  static auto LoadNote(const std::string& bundle) {
    return AssetManager::LoadObject({bundle, "note.txt"}, TypeOf<TextAsset>());
  }
  /// The note's text, or the error.
  std::string Note(const std::string& bundle) {
    const auto load = Finish(LoadNote(bundle));
    return load->GetObject() ? std::string(load->GetObject<TextAsset>()->Text()) : load->Error();
  }
  // Needs a loaded manifest and follows the current one: after LoadRemoteManifest it gives the
  // hash that the server's manifest lists.
  static std::string HashOf(const std::string& bundle) {
    return AssetManager::Manifest()->BundleHash(bundle).ToString();
  }
  // Names are relative to the cache folder and end in the hash, as in "dlc/0-" followed by 32
  // digits.
  std::vector<std::string> Cached() const { return Files::List(folder.Path("data/AssetCache")); }
  static bool InUse(const std::string& bundle) { return AssetManager::Bundles().IsInUse(bundle); }

  // Being a member, the server is up before the constructor's body runs. That gives
  // SetDownloadingURL an address, and InstallGame fills the served folder afterwards.
  Loopback::HttpServer server{folder.Path("game/update")};
};

TEST_F(Bundles, AScriptUpdatesItsManifestAndLoadsWhatOnlyTheServerHas) {
  // The new text gives ui/main another hash, so neither the package nor the cache has the version
  // that the next manifest lists.
  Pack({{"ui/main/note.txt", "updated"}}, "next");
  const Loopback::HttpServer next(folder.Path("next/update"));
  // An address as a person writes it, ending in a slash.
  SetGlobal("url", next.Url() + "/");
  Run(R"(local assets = AssetManager
         assert(assets == Halcyra.AssetManager and assets == Qelua.Type("Halcyra.AssetManager"))
         assets.DownloadingURL = url
         assets.LoadRemoteManifest("AssetBundle", function(failure)
           assert(not failure, failure)
           lacking = table.concat(assets.GetBundlesWithoutCached("ui/main"))
           assets.LoadObject("ui/main", "note", Vell.TextAsset, function(note) text = note.Text end)
         end))");
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("text ~= nil"); }));
  EXPECT_EQ(Eval<std::string>("lacking .. ' ' .. text"), "ui/main updated");
  // The target has a single slash although the address ended in one, and the listed hash goes
  // along as the version.
  EXPECT_EQ(next.Requests().back().target, "/ui/main?v=" + HashOf("ui/main"));
  EXPECT_EQ(Files::Read(folder.Path("data/AssetCache/ui/main-" + HashOf("ui/main"))),
            Files::Read(folder.Path("next/update/ui/main")));
}

TEST_F(Bundles, ALoadOfAnAssetThatItsBundleLacksSaysWhy) {
  for (const bool sync : {false, true}) {
    const AssetID id("ui/main", "absent.txt");
    const auto load = Finish(sync ? AssetManager::LoadObjectSync(id, TypeOf<TextAsset>())
                                  : AssetManager::LoadObject(id, TypeOf<TextAsset>()));
    EXPECT_FALSE(load->GetObject());
    EXPECT_THAT(load->Error(), AllOf(HasSubstr("ui/main"), HasSubstr("There is no TextAsset 'absent.txt'"))) << sync;
  }
  // A failed load ends the wait like a good one, so the script has to look at the object. The
  // assert raises load.Error, and select(2, ...) picks that message out of what pcall returns.
  Run(R"(Wait.Run(function()
           local load = Qelua.Type("Halcyra.AssetManager").LoadObject("ui/main", "nowhere", Vell.TextAsset)
           Wait.For(load)
           raised = select(2, pcall(function() assert(load:GetObject(), load.Error) end))
         end))");
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("raised ~= nil"); }));
  EXPECT_THAT(Eval<std::string>("raised"), HasSubstr("There is no TextAsset 'nowhere'"));

  // The callback form answers with none, as before, and logs nothing.
  Run(R"(Qelua.Type("Halcyra.AssetManager").LoadObject("ui/main", "nowhere", Vell.TextAsset,
           function(object) answered = object == nil end))");
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("answered ~= nil"); }));
  EXPECT_TRUE(Eval<bool>("answered"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Bundles, TheCacheComesBeforeThePackageUnlessItsFileIsNoBundle) {
  const std::string cached = "data/AssetCache/ui/main-" + HashOf("ui/main");
  // Another bundle's bytes under the cached name of ui/main tell the sources apart: "remote 0" can
  // come only from the cache, and "packaged" only from the package.
  folder.Write(cached, Files::Read(folder.Path("game/update/dlc/0")));
  EXPECT_EQ(Note("ui/main"), "remote 0");
  // Gives back the reference that Note took, then drops unused bundles at once. Otherwise the next
  // Note could be answered from the loaded bundle and never read the file written below.
  AssetManager::UnloadAsseBundle("ui/main");
  AssetManager::UnloadAllUnUsedAssetBundle();

  folder.Write(cached, "rubbish");
  // This load fails instead of turning to the package, and the file that is no bundle is deleted
  // from the cache.
  EXPECT_THAT(Note("ui/main"), HasSubstr("in cache is not an asset bundle."));
  EXPECT_THAT(Cached(), IsEmpty());
  TakeErrors();
}

TEST_F(Bundles, ADownloadIsTriedSevenTimesAndNeverLeavesACutFile) {
  int attempts = 0;
  // The start event fires for each attempt, not once per bundle, so it counts the retries too.
  AssetManager::DownloadStartEvent().Add([&](const std::string&) { ++attempts; });
  for (const Fault fault :
       {Fault::Status(404), Fault::Status(500), Fault::CutAfter(30), Fault::ResetAfter(1), Fault::Garbage()}) {
    attempts = 0;
    // The fault covers seven requests, as many as one update makes, so none is left over to
    // disturb the next fault in the loop. Each UpdateBundle call starts again with seven attempts.
    server.Fail("/dlc/0", fault, 7);
    EXPECT_THAT(Finish(AssetManager::UpdateBundle("dlc/0"))->Error(),
                HasSubstr("http load error: " + server.Url("/dlc/0?v=")));
    EXPECT_EQ(attempts, 7);
    EXPECT_THAT(Cached(), IsEmpty());
  }
  // A file in the folder's place makes every write fail.
  const std::string obstacle = folder.Write("data/AssetCache/dlc", "");
  EXPECT_NE(Finish(AssetManager::UpdateBundle("dlc/0"))->Error(), "");
  Files::Remove(obstacle);
  // Six failures leave the seventh and last attempt to succeed.
  server.Fail("/dlc/0", Fault::CutAfter(30), 6);
  EXPECT_EQ(Note("dlc/0"), "remote 0");
}

TEST_F(Bundles, ADownloadTakesNoMoreThanTheSizeThatTheFileListGivesFromARealServer) {
  const std::string update = folder.Path("game/update");
  const auto size = [&](const std::string& bundle) { return Files::Read(update + "/" + bundle).size(); };
  // Each line gives a bundle's name with its hash, then its size. The entry for dlc/0 is one byte
  // short of the real file, and the one for dlc/1 is exact.
  folder.Write("game/update/file_info.txt", fmt::format("dlc/0-{} {}\ndlc/1-{} {}\n", HashOf("dlc/0"),
                                                        size("dlc/0") - 1, HashOf("dlc/1"), size("dlc/1")));
  const Testing::PythonHttpServer python(update);
  AssetManager::SetDownloadingURL(python.Url());
  // The sizes must be loaded before the update starts, since the download's limit is taken from
  // them.
  ASSERT_EQ(Finish(AssetManager::LoadFileInfo())->Error(), "");
  int attempts = 0;
  AssetManager::DownloadStartEvent().Add([&](const std::string&) { ++attempts; });

  // One byte more than listed: each attempt fails, like any failed attempt, and nothing is kept.
  EXPECT_THAT(Finish(AssetManager::UpdateBundle("dlc/0"))->Error(),
              HasSubstr(fmt::format("longer than the {} bytes allowed", size("dlc/0") - 1)));
  EXPECT_EQ(attempts, 7);
  EXPECT_THAT(Cached(), IsEmpty());
  EXPECT_THAT(Note("dlc/0"), HasSubstr("longer than"));
  // Exactly the listed size loads.
  EXPECT_EQ(Note("dlc/1"), "remote 1");
  TakeErrors();
}

TEST_F(Bundles, AnEndlessDownloadStopsAtTheSettingWhenTheFileListGivesNoSize) {
  // 1 << 20 is the 1048576 bytes named in the error below. No file info was loaded here, so this
  // setting is what bounds the download.
  Settings::Set("bundleDownloadLimit", 1 << 20);
  server.Fail("/dlc/0", Fault::Endless(), 7);
  EXPECT_THAT(Finish(AssetManager::UpdateBundle("dlc/0"))->Error(), HasSubstr("longer than the 1048576 bytes"));
  EXPECT_THAT(Cached(), IsEmpty());
  // The seven endless answers are used up by now, so the same bundle downloads normally under the
  // same limit.
  EXPECT_EQ(Note("dlc/0"), "remote 0");
  TakeErrors();
}

TEST_F(Bundles, AnAnswerThatIsNotTheListedVersionIsTriedAgainAndNeverCached) {
  int attempts = 0;
  AssetManager::DownloadStartEvent().Add([&](const std::string&) { ++attempts; });
  // How many files the cache holds as each attempt ends: the last one ends after its write.
  std::vector<size_t> cachedAtFinish;
  AssetManager::DownloadFinishEvent().Add([&](const std::string&) { cachedAtFinish.push_back(Cached().size()); });
  const std::string sound = Files::Read(folder.Path("game/update/dlc/0"));
  // The stale answer is a whole, readable bundle, so comparing its hash with the listed one is
  // what can reject it.
  const std::string stale = Files::Read(folder.Path("game/update/dlc/1"));
  std::atomic<int> served = 0;
  server.Route("/dlc/0", [&](const Loopback::HttpRequest&) {
    // Requests 1 and 2 get the stale bytes and request 3 the sound ones, hence three attempts and
    // cache counts of 0, 0 and 1.
    return Loopback::HttpResponse{.body = ++served <= 2 ? stale : sound};
  });
  EXPECT_EQ(Finish(AssetManager::UpdateBundle("dlc/0"))->Error(), "");
  EXPECT_EQ(attempts, 3);
  EXPECT_THAT(cachedAtFinish, ElementsAre(0, 0, 1));
  EXPECT_THAT(Cached(), ElementsAre("dlc/0-" + HashOf("dlc/0")));
  EXPECT_EQ(Files::Read(folder.Path("data/AssetCache/dlc/0-" + HashOf("dlc/0"))), sound);

  attempts = 0;
  // This route never turns good, so all seven attempts end in a mismatch and the last error is the
  // one reported.
  server.Route("/dlc/2", stale);
  EXPECT_EQ(Finish(AssetManager::UpdateBundle("dlc/2"))->Error(),
            fmt::format("The asset at: {} does not match the hash {}.", server.Url("/dlc/2?v=" + HashOf("dlc/2")),
                        HashOf("dlc/2")));
  EXPECT_EQ(attempts, 7);
  EXPECT_THAT(Cached(), ElementsAre("dlc/0-" + HashOf("dlc/0")));
  EXPECT_THAT(Note("dlc/2"), HasSubstr("does not match the hash"));
  // Counted after the first failed load, so the comparison shows that the second load sends no
  // request at all.
  const size_t requests = server.Requests().size();
  EXPECT_THAT(Note("dlc/2"), HasSubstr("does not match the hash"));
  EXPECT_EQ(server.Requests().size(), requests) << "a failed bundle stays failed while it is in the table";
}

TEST_F(Bundles, WhatAKilledClientHadHalfWrittenLeavesTheCacheAtTheNextStart) {
  // A client killed in the middle of writing a download: its temporary file stays behind, under its process id.
  const pid_t killed = fork();
  if (killed == 0) {
    Files::AtomicWriter writer(folder.Path("data/AssetCache/dlc/0-" + HashOf("dlc/0")));
    writer.Write("the first half of a bundle");
    // SIGKILL cannot be caught, so the writer's destructor does not run and the child never goes
    // on into the rest of the test.
    raise(SIGKILL);
  }
  ASSERT_GT(killed, 0);
  // Waits for the child to end, so that the folder is looked at when its writing is over.
  waitpid(killed, nullptr, 0);
  ASSERT_THAT(Files::List(folder.Path("data/AssetCache")), Contains(HasSubstr(".tmp")));

  // The next start opens the cache anew, and finds only what was whole.
  AssetBundleCache next;
  // Called for its effect, not for the path it returns: the temporary file is gone afterwards.
  next.CachePath();
  EXPECT_THAT(Cached(), IsEmpty());
  EXPECT_EQ(Note("dlc/0"), "remote 0");
  EXPECT_THAT(Cached(), ElementsAre("dlc/0-" + HashOf("dlc/0")));
}

TEST_F(Bundles, AHostileNameNeverReachesTheServerOrTheDisk) {
  // A valid hash is passed along so that the call cannot fail for lack of one, as the next call
  // does; what is refused here is the name.
  EXPECT_NE(Finish(AssetManager::UpdateBundle("../../escape", Hash128::Parse(HashOf("dlc/0"))))->Error(), "");
  // The error is there as soon as the call returns, with no frame in between.
  EXPECT_EQ(AssetManager::UpdateBundle("unlisted")->Error(), "Bundle hash is invalid.");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Bundles, FourDownloadsRunAtOnceOneIsWrittenAFrameAndALoadJoinsAnUpdate) {
  int started = 0;
  AssetManager::DownloadStartEvent().Add([&](const std::string&) { ++started; });
  AssetManager::SetAssetBundleLoadMaxCount(5, 1);
  for (int i = 0; i < 6; ++i) AssetManager::UpdateBundle(fmt::format("dlc/{}", i));
  // Four of the six requests start within the calls themselves, before a frame has passed; the
  // other two wait for their turn.
  EXPECT_EQ(started, 4);
  // Joins the update of dlc/5 that was asked for above, which is why six requests are seen at the
  // end and not seven.
  const auto load = LoadNote("dlc/5");
  size_t written = 0;
  ASSERT_TRUE(StepUntil([&] {
    // std::exchange stores the new count and returns the old one, so the difference is the number
    // of files added since the last check. The counts are unsigned: a shrinking cache would wrap
    // to a huge number and fail as well.
    EXPECT_LE(Cached().size() - std::exchange(written, Cached().size()), 1U);
    return written == 6 && !load->KeepWaiting();
  }));
  EXPECT_TRUE(load->GetObject());
  EXPECT_EQ(server.Requests().size(), 6U);
}

TEST_F(Bundles, LoadingTheManifestAgainDrivesTheFacadeOnceAFrameEvenAfterTheSchedulerWasCleared) {
  // Clearing the scheduler drops the callback that drives the manager every frame. Loading the
  // manifest has to register it again, and the second load must not add another, or two files
  // could be written in one frame.
  Scheduler::Clear();
  for (int again = 0; again < 2; ++again) Finish(AssetManager::LoadLocalManifest(AssetBundleManifest::BundleName));
  AssetManager::SetAssetBundleLoadMaxCount(5, 1);
  for (int i = 0; i < 3; ++i) AssetManager::UpdateBundle(fmt::format("dlc/{}", i));
  size_t written = 0;
  ASSERT_TRUE(StepUntil([&] {
    EXPECT_LE(Cached().size() - std::exchange(written, Cached().size()), 1U);
    return written == 3;
  }));
}

TEST_F(Bundles, AnUpdateJoinsADownloadButNeverALocalLoad) {
  // An older copy in the cache loads at once when hashes are ignored; the update must still fetch the listed one.
  folder.Write("data/AssetCache/dlc/1-" + std::string(32, 'a'), Files::Read(folder.Path("game/update/dlc/1")));
  AssetManager::SetIgnoreHashCheck(true);
  const auto load = LoadNote("dlc/1");
  Step();
  // Makes sure that the local load is still under way when the update is asked for; otherwise
  // there would be nothing for it to join by mistake.
  ASSERT_TRUE(AssetManager::Bundles().HasLoadingBundles());
  EXPECT_EQ(Finish(AssetManager::UpdateBundle("dlc/1"))->Error(), "");
  // The one request is the update's own, since the load was served by the older copy in the cache.
  EXPECT_EQ(server.Requests().size(), 1U);
  EXPECT_EQ(Finish(load)->Error(), "");
}

TEST_F(Bundles, AParentUnloadsASecondAfterItsLastReferenceAndItsDependencyASecondLater) {
  const AssetID hero("heroes", "hero");
  // Two loads of the same asset take two references to heroes, so it needs two unload calls before
  // its time starts to run.
  AssetManager::LoadObject(hero, TypeOf<GameObject>());
  const Ref<GameObject> loaded =
      Finish(AssetManager::LoadObjectSync(hero, TypeOf<GameObject>()))->GetObject<GameObject>();
  ASSERT_TRUE(loaded && loaded->GetTransform().Find("Arm"));
  AssetManager::UnloadAsseBundle("heroes");
  // Two seconds pass with one reference left, and the bundle stays, as the check further down
  // shows.
  Advance(2);
  AssetManager::UnloadAsseBundle("heroes");
  // Counted from the last unload, 0.9 seconds is too early and 0.9 + 0.4 = 1.3 is past the
  // one-second delay. The Ref turns false when the bundle takes its object along.
  Advance(0.9F);
  EXPECT_TRUE(loaded);
  Advance(0.4F);
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(InUse("parts"));
  // The wait of parts begins when heroes goes, at 1.3 seconds at the latest, so by 2.5 seconds it
  // is over too and the table is empty.
  Advance(1.2F);
  EXPECT_EQ(AssetManager::Bundles().Count(), 0);
}

TEST_F(Bundles, ADependencyLetGoWhileItDownloadsStaysInTheTableUntilItsLoadHasEnded) {
  Pack({{"game.json", R"({"serverOnlyBundles": ["dlc/*"]})"},
        {"dlc/slow/arm.prefab", R"({"name": "Arm"})"},
        {"dlc/fast/hero.prefab", R"({"children": [{"template": "/dlc/slow/arm.prefab"}]})"}},
       "next");
  Loopback::HttpServer next(folder.Path("next/update"));
  AssetManager::SetDownloadingURL(next.Url());
  ASSERT_EQ(Finish(AssetManager::LoadRemoteManifest("AssetBundle"))->Error(), "");
  // The answer for the dependency hangs after its first bytes until Resume is called, which keeps
  // that download open for as long as the test needs.
  next.Fail("/dlc/slow", Fault::StallAfter(10));
  AssetManager::LoadObject({"dlc/fast", "hero"}, TypeOf<GameObject>());
  // The one loaded bundle is dlc/fast; dlc/slow cannot be loaded while its answer hangs.
  ASSERT_TRUE(StepUntil([&] { return AssetBundle::All().size() == 1; }));
  EXPECT_TRUE(AssetManager::UnloadAsseBundle("dlc/fast"));

  // The parent goes and gives back its reference, but the dependency's download is still under way.
  Advance(2);
  EXPECT_FALSE(InUse("dlc/fast"));
  EXPECT_TRUE(InUse("dlc/slow"));
  // The server lets go only of answers whose requests it has seen, which on a busy machine may not have come yet.
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::any_of(next.Requests(),
                               [](const auto& request) { return request.path.starts_with("/dlc/slow"); });
  }));
  next.Resume();
  ASSERT_TRUE(StepUntil([&] { return !AssetManager::Bundles().HasLoadingBundles(); }));
  // However long the download took in frames, what is loaded is what the table holds.
  EXPECT_EQ(AssetBundle::All().size(), static_cast<size_t>(AssetManager::Bundles().Count()));
  // Longer than the one-second delay, so the dependency, which nobody refers to now, has time to
  // go.
  Advance(1.5F);
  EXPECT_EQ(AssetManager::Bundles().Count(), 0);
  EXPECT_THAT(AssetBundle::All(), IsEmpty()) << "no bundle is left loaded outside the table";
}

TEST_F(Bundles, AreLoadedAnewAfterARestartHasUnloadedThem) {
  EXPECT_EQ(Note("ui/main"), "packaged");
  // This goes past the manager, whose table still has an entry for ui/main. The next load must
  // notice that the bundle behind it is gone and open the file again.
  AssetBundle::UnloadAll(true);
  EXPECT_EQ(Note("ui/main"), "packaged");
}

TEST_F(Bundles, NoWaiterHangs) {
  // A load that cannot start says why, as the log does.
  EXPECT_EQ(Note("unlisted"),
            "Load asset bundle unlisted:note.txt failed. The bundle unlisted is not record in the manifest.");
  EXPECT_EQ(Note("parts"), "Load asset bundle parts:note.txt failed. There is no TextAsset 'note.txt'");
  EXPECT_EQ(Finish(AssetManager::LoadLevel({"scenes", "nowhere"}, LoadSceneMode::Single))->Error(),
            "Load Level scenes:nowhere failed.");

  AssetManager::SetIgnoreHashCheck(true);
  // The server would answer for dlc/1, so the failure shows that with hashes ignored a load keeps
  // to local copies, and this bundle has none.
  EXPECT_THAT(Note("dlc/1"), HasSubstr("is failed."));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The bundle unlisted is not record in the manifest.")));

  // The manifest's address now answers with a sound bundle that has no manifest in it, so the
  // download works and the load of the asset fails. The manifest in use must survive that.
  server.Route("/AssetBundle", Files::Read(folder.Path("game/update/dlc/0")));
  EXPECT_EQ(Finish(AssetManager::LoadRemoteManifest("AssetBundle"))->Error(),
            "Load asset bundle AssetBundle:AssetBundleManifest failed.");
  EXPECT_TRUE(AssetManager::HasManifest());
  // Nothing of that answer stays in the cache, so the next start finds the packaged manifest.
  EXPECT_THAT(Cached(), IsEmpty());
  EXPECT_EQ(Finish(AssetManager::LoadLocalManifest(AssetBundleManifest::BundleName))->Error(), "");
  TakeErrors();
}

TEST_F(Bundles, DisposingFailsThePendingLoadsAndLetsDownloadsIntoTheCache) {
  server.Fail("/dlc/0", Fault::StallAfter(10));
  const auto load = LoadNote("dlc/0");
  // Waits until the server has the request, so that Dispose meets a download that is truly under
  // way.
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  const auto level = AssetManager::LoadLevel({"dlc/0", "town"}, LoadSceneMode::Additive);
  const auto queued = LoadNote("dlc/1");
  const auto disposal = AssetManager::Dispose();
  // Checked with no frame in between: Dispose itself ends the pending loads, whatever stage they
  // have reached.
  EXPECT_EQ(std::tuple(load->KeepWaiting(), level->KeepWaiting(), queued->KeepWaiting()),
            std::tuple(false, false, false));
  EXPECT_EQ(load->Error(), "Load asset bundle dlc/0:note.txt failed.");
  EXPECT_EQ(level->Error(), "Load Level dlc/0:town failed.");
  // The disposal still waits for the running download, which can end only after Resume.
  EXPECT_TRUE(disposal->KeepWaiting());
  server.Resume();
  Finish(disposal);
  Step(3);
  EXPECT_EQ(server.Requests().size(), 1U) << "without a manifest, queued bundles start nothing";
  // The finished download is kept as a file, but the next check shows that it is not loaded as a
  // bundle.
  EXPECT_EQ(Cached().size(), 1U);
  EXPECT_THAT(AssetBundle::All(), IsEmpty());
  // Disposing took the manifest away, and this query cannot be answered without one.
  EXPECT_THROW(AssetManager::IsVersionCached("dlc/0"), Error);
}

TEST_F(Bundles, TheFileInfoIsSharedByItsWaitersAndFetchedAgainAfterAFailure) {
  server.Fail("/file_info.txt", Fault::Status(503));
  const auto failed = AssetManager::LoadFileInfo();
  // While the first request is pending, a second caller gets the same object and no new request.
  EXPECT_EQ(AssetManager::LoadFileInfo(), failed);
  EXPECT_EQ(Finish(failed)->Error(), "Http error code: 503");

  const auto table = Finish(AssetManager::LoadFileInfo())->FileInfo();
  // Asking again made a new object; the failed one keeps its error for those who still hold it.
  EXPECT_FALSE(failed->KeepWaiting());
  EXPECT_EQ(failed->Error(), "Http error code: 503");
  EXPECT_EQ(table->GetSize("dlc/0"), Files::Size(folder.Path("game/update/dlc/0")));
  // Entries are pairs of name and size, so three tokens cannot be split up. In the next text the
  // pairs are complete, but 99999999999 is too large for 32 bits.
  EXPECT_FALSE(table->Parse("a 1 b"));
  EXPECT_FALSE(table->Parse("a 1 b 99999999999"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Length Fail1"), HasSubstr("Token Fail")));
}

TEST_F(Bundles, AnAdditiveSceneFollowsItsComponent) {
  // The scene was packed as town.scene. The folder and the other extension in this name do not
  // keep it from being found.
  constexpr const char* json =
      R"({"components": [{"type": "SceneAdditive", "sceneAsset": "scenes:scenes/town.level"}]})";
  auto& additive = Spawn(json).RequireComponent<SceneAdditive>();
  // Disabled before a frame has passed, so the component has not begun to load; the ten frames
  // that follow must not start it either.
  additive.SetEnabled(false);
  Step(10);
  EXPECT_EQ(GameObject::Find("Well"), nullptr);
  // Enabling loads the scene within the call, as the object is looked up with no step in between.
  additive.SetEnabled(true);
  const Ref<GameObject> well = GameObject::Find("Well");
  EXPECT_TRUE(well);
  // The scene is found by its name without its folders, so another component of it loads no second copy.
  const size_t scenes = SceneManager::Scenes().size();
  auto& another = Spawn(json).RequireComponent<SceneAdditive>();
  Step(10);
  EXPECT_EQ(SceneManager::Scenes().size(), scenes);
  DestroyImmediate(another.GetGameObject());
  Step(3);
  // Destroys just the component, not its object. The scene's own objects go with it after the next
  // frame.
  Destroy(additive);
  Step();
  EXPECT_FALSE(well);

  // The object is gone before its first frame, so no scene may turn up later without an owner to
  // unload it.
  DestroyImmediate(Spawn(json));
  Step(10);
  EXPECT_EQ(SceneManager::GetSceneByName("town"), nullptr);
}

}  // namespace
}  // namespace Testing
