/*
 * Runs the client's whole life in one process: launch, frames, application events, failures and
 * restarts. Many of the tests pack a startup script that notes words in a cache on the C++ side,
 * which outlives the Lua state, and then compare the trace with the order expected. Others replace
 * hooks on the channel, the developer gate, the client steps or the managers, and do so after
 * Launch but before the step that runs them. Repeated restarts are measured by counting objects,
 * listeners and open files against a baseline.
 */
#include <atomic>

#include "core/diagnostics/LuaMonitor.h"
#include "core/facade/UtilVx.h"
#include "core/facade/WebCalls.h"
#include "core/localisation/I18N.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "core/startup/Channel.h"
#include "core/startup/ClientSteps.h"
#include "core/startup/DeveloperGate.h"
#include "core/startup/GameManagers.h"
#include "core/startup/MemoryReports.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/canvas/DrawState.h"
#include "engine/window/Screen.h"
#include "lua/LuaTable.h"
#include "scene/camera/CameraDepthMgr.h"
#include "scene/camera/DepthCamera.h"
#include "scene/culling/CameraCullObj.h"
#include "scene/culling/CameraCullObjMgr.h"
#include "scene/materials/MaterialMgr.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "support/client/ClientTest.h"

namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The trace lives in UtilVx and not in a Lua global, so words noted before a restart can still be
// read after it. The global leftOver detects a reused state: a fresh one notes startup, an old one
// would note stale. The functions named Game and Collectgarbage are entry points that the client
// calls by name.
constexpr const char* TracingGame = R"(
  function note(word) UtilVx.CacheData("trace", (UtilVx.GetCacheData("trace") or "") .. word .. " ") end
  note(leftOver and "stale" or "startup")
  leftOver = true
  UpdateBeat:Add(function() note("update") end)
  LateUpdateBeat:Add(function() note("late") end)
  function GameUpdate() note("game") end
  function GameStop() note("stop") end
  function GameFocus(focused) note("focus:" .. tostring(focused)) end
  function Collectgarbage(option) note(option) end)";

class StartupTest : public Testing::ClientTest {
 protected:
  void StartWith(const char* startup) { Start({{"lua/lib/startup.lua", startup}}); }

  // Reading also clears, so each expectation sees only what was noted since the last call. With
  // nothing noted the result is an empty string.
  static std::string TakeTrace() {
    std::string trace = UtilVx::GetCacheData("trace").ToString();
    UtilVx::DelCacheData("trace");
    return trace;
  }
};

TEST_F(StartupTest, FramesAndApplicationEventsReachTheScripts) {
  StartWith(TracingGame);
  EXPECT_EQ(TakeTrace(), "startup ");
  Step();
  // GamePause is defined only after startup, and the pause reported below leaves no word in the
  // trace: a handler has to exist when the startup script ends.
  Run("function GamePause() note('defined too late') end");
  Application::ReportFocus(false);
  Application::ReportPause(true);
  Application::LowMemory().Invoke();
  // The first three words come from the single step, the next from the loss of focus, and the last
  // from the low memory notice, which asks the script to collect.
  EXPECT_EQ(TakeTrace(), "update game late focus:false collect ");
  EXPECT_TRUE(Eval<bool>("GAME_ASSETBUNDLE and VELL_ANDROID and AddLuaBundle == nil and GameRoot.Instance ~= nil"));
  EXPECT_TRUE(Eval<bool>("Halcyra.NetClient.ConnectDelegate(print) == print"));
}

TEST_F(StartupTest, ARestartAheadOfThePumpLetsTheFrameEndAndThenGivesAFreshState) {
  StartWith(TracingGame);
  // The fixed update runs ahead of the ordinary one, so this restart arrives while most of the
  // frame is still to come. The step of 0.02 seconds is long enough for a fixed update to fall in
  // it.
  Run("FixedUpdateBeat:Add(function() GameRoot.Instance:Restart() end)");
  TakeTrace();
  Step(1, 0.02F);
  // The stop is noted at once, yet update, game and late still run in the old state. The next
  // frame runs no script, and the one after starts the new state.
  EXPECT_EQ(TakeTrace(), "stop update game late ");
  Step();
  EXPECT_EQ(TakeTrace(), "");
  Step();
  EXPECT_EQ(TakeTrace(), "startup ");
}

TEST_F(StartupTest, ARestartedGameChoosesItsLanguageAgainAndIsToldOfTheChange) {
  StartWith(TracingGame);
  // The listener belongs to the state about to be retired. Its word must be missing from the trace
  // when the language changes again after the restart.
  Run("I18N.Language = 'Chinese'; I18N.ListenLanguageChanged(function() note('old game') end)");
  Restart();
  TakeTrace();
  EXPECT_EQ(I18N::Language(), Application::SystemLanguage());
  Run("I18N.ListenLanguageChanged(function() note('told') end); I18N.Language = 'Chinese'");
  EXPECT_EQ(TakeTrace(), "told ");
  // Neither game has a catalogue, which is logged; the change is told all the same.
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Can not find i18n catalog.")));
}

TEST_F(StartupTest, ARequestOfTheFacadeEndsWithARestart) {
  StartWith(TracingGame);
  Loopback::HttpServer server;
  server.Route("/slow", "late");
  // Two requests are held without an answer until Resume, one from before the restart and one from
  // after it.
  server.Fail("/slow", Loopback::Fault::Silence(), 2);
  std::vector<std::string> answers;
  const auto keep = [&](bool ok, const std::string& text) { answers.push_back(std::to_string(ok) + text); };
  WebCalls::RequestGet(server.Url("/slow"), keep);
  Restart();
  WebCalls::RequestGet(server.Url("/slow"), keep);
  // Both requests must have reached the server before it resumes; otherwise the silence of the
  // first would prove nothing.
  ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));
  server.Resume();
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  // The extra frames give an answer to the retired request time to show up. Only one entry may
  // exist, the 1 being the success flag and late the body.
  Step(10);
  EXPECT_THAT(answers, ElementsAre("1late"));
}

TEST_F(StartupTest, TwentyRestartsLeaveNothingBehind) {
  StartWith(TracingGame);
  // Leaves behind a frame listener and a cached Lua table, both of which refer to the old state
  // and so must go with it.
  Run("Scheduler.AddFrameListener(function() note('retired') end); UtilVx.CacheData('table', {})");
  // The baseline is taken after one restart, so that anything made just once by the first is not
  // mistaken for a leak.
  Restart();
  const int objects = ObjectCount();
  TakeTrace();
  for (int i = 0; i < 20; ++i) Restart();
  EXPECT_EQ(ObjectCount(), objects);
  EXPECT_THAT(TakeTrace(), ::testing::Not(HasSubstr("retired")));
  EXPECT_TRUE(Eval<bool>("UtilVx.GetCacheData('table') == nil"));
  // Twenty-one restarts must still leave a single low memory listener.
  EXPECT_EQ(Application::LowMemory().Count(), 1);
  infos.clear();
  LogSystem::GetLogger("Test").LogInfo("once");
  // A log handler added again by each restart would repeat this line, so exactly one copy is
  // expected.
  EXPECT_THAT(infos, ElementsAre(HasSubstr("once")));
}

TEST_F(StartupTest, ALoadingScreenThatTheGameHidIsShownAgainByARestartAndNotMadeAnew) {
  // The script hides the loading screen each time it starts. GameObject.Find sees it again on the
  // next start only if the restart has shown it.
  StartWith(R"(
    function note(word) UtilVx.CacheData("trace", (UtilVx.GetCacheData("trace") or "") .. word .. " ") end
    local screen = Vell.GameObject.Find("/Loading")
    note(screen and "shown" or "none")
    if screen then screen:SetActive(false) end)");
  Restart();
  const std::map<std::string, int> counts = ObjectCountsByType();
  for (int i = 0; i < 3; ++i) Restart();
  EXPECT_EQ(ObjectCountsByType(), counts);
  // Five starts in all: the first, the restart before the baseline and the three in the loop.
  EXPECT_EQ(TakeTrace(), "shown shown shown shown shown ");
}

TEST_F(StartupTest, ARestartEndsTheLinksThatTheGameOpenedWithoutTellingIt) {
  // Atomic because the server calls back on a thread of its own while the test thread reads the
  // count.
  std::atomic<int> partings = 0;
  const Loopback::GameServer server(Loopback::GameServer::Echo, 0, [&](Loopback::GameSession&) { ++partings; });
  Start({{"lua/lib/startup.lua", fmt::format(R"(
    function note(word) UtilVx.CacheData("trace", (UtilVx.GetCacheData("trace") or "") .. word .. " ") end
    local client = NetClient.New()
    client:ListenDisconnect(function() note("told") end)
    client:Connect("127.0.0.1", {}, Halcyra.NetClient.ConnectDelegate(function(connected)
      if connected then client:StartReceive() client:SendMsg("hello") note("linked") end
    end)))",
                                             server.Port())}});
  // Once the server has read from the link, both of its ends are open in this process.
  const auto linked = [&](size_t games) {
    // The trace tells that the script saw the connection, and the message count that the server
    // has read its hello. Messages add up over all games, so the second game waits for two.
    return StepUntil([] { return TakeTrace() == "linked "; }) &&
           StepUntil([&] { return server.Messages().size() == games; });
  };
  ASSERT_TRUE(linked(1));
  // Counted once the first link is fully open, so every later game with one link should come back
  // to the same number.
  const int files = Application::OpenFileCount();
  for (int restarts = 1; restarts <= 3; ++restarts) {
    Restart();
    // The server noticing the parting is the proof that the old link was really closed and not
    // merely forgotten by the scripts.
    ASSERT_TRUE(StepUntil([&] { return partings == restarts; })) << "the link of the game before lives on";
    ASSERT_TRUE(linked(restarts + 1U));
  }
  // The server closes its end of each parting on its own thread, a moment after it hears of it.
  EXPECT_TRUE(StepUntil([&] { return Application::OpenFileCount() == files; }))
      << Application::OpenFileCount() << " files are open, against " << files << " before the restarts";
}

TEST_F(StartupTest, LowMemoryWritesAReportAtMostOnceAMinuteWhenTheScriptsAskForIt) {
  StartWith(TracingGame);
  const auto reports = [] { return Files::List(Application::PersistentDataPath() + "/MemoryInfo").size(); };
  // Nothing has been switched on yet, so this notice makes the script collect but writes no
  // report.
  Application::LowMemory().Invoke();
  Advance(2);
  EXPECT_EQ(reports(), 0U);

  Run("GameRoot.SetIsLowMemColllect(true) GameRoot.SetIsChangeSceneColllect(true, 2)");
  Application::LowMemory().Invoke();
  Advance(2);
  EXPECT_EQ(reports(), 1U);
  // The second notice comes 30 seconds after the first that wrote a report, which is within the
  // minute, so the count stays at one.
  Advance(28);
  Application::LowMemory().Invoke();
  Advance(2);
  EXPECT_EQ(reports(), 1U);
  // The scene log goes at once; the snapshot waits a second for the memory inspector.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ChangeSceneMemoryLog:"), HasSubstr("Lua内存：0.0MB")));
  const std::string trace = TakeTrace();
  // Each of the three notices asks for a collection, even those that write nothing, while the
  // memory is counted only for the one report.
  EXPECT_EQ(std::ranges::count(Strings::Split(trace, ' '), "collect"), 3);
  EXPECT_EQ(std::ranges::count(Strings::Split(trace, ' '), "count"), 1);
}

TEST_F(StartupTest, ALowMemoryNoticeInTheFirstMinuteWritesNoReport) {
  StartWith("GameRoot.SetIsLowMemColllect(true)");
  const auto reports = [] { return Files::List(Application::PersistentDataPath() + "/MemoryInfo"); };
  // The clock is set by hand to either side of the first minute: at 59 seconds the notice is
  // passed over, at 61 it writes a report. The logged running time is 62 because the snapshot is
  // taken a second later.
  Time::SetRealTime(59);
  Application::LowMemory().Invoke();
  Advance(1.5F);
  EXPECT_THAT(reports(), IsEmpty());
  Time::SetRealTime(61);
  Application::LowMemory().Invoke();
  Advance(1.5F);
  ASSERT_EQ(reports().size(), 1U);
  EXPECT_THAT(reports()[0], StartsWith("LowMemory_"));
  // The snapshot waits a second for the memory inspector.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("游戏运行时间：62")));
}

TEST_F(StartupTest, TheOtherModulesStepsComeInOrder) {
  Pack({{"lua/lib/startup.lua", "function PlayAudio(bundle, asset) heard = bundle .. asset end"}});
  Launch();
  std::string trace;
  ClientSteps& steps = ClientSteps::Instance();
  // The generic parameter pack lets one helper listen to every step, whatever arguments that step
  // passes, and ignore them.
  const auto note = [&](const char* word) { return [&trace, word](auto&...) { trace += word; }; };
  const Subscription listeners[] = {
      steps.starting.Add(note("starting ")),          steps.enteringGame.Add(note("entering ")),
      steps.preparingScripts.Add(note("preparing ")), steps.scriptsStarted.Add(note("started ")),
      steps.fixQueryDue.Add(note("query ")),          steps.stopping.Add(note("stopping"))};
  // After twenty-nine frames the fix query has not been announced. It follows later, and still
  // ahead of the stop.
  Step(29);
  EXPECT_EQ(trace, "starting entering preparing started ");
  EXPECT_EQ(UI::DefaultMaterial()->GetShader()->Name(), "UI/UIZTestOff");
  Step();
  // The call goes on to the global PlayAudio of the startup script, which joins bundle and asset,
  // so ui/ and click become ui/click.
  Root().PlayAudio("ui/", "click");
  EXPECT_EQ(Eval<std::string>("heard"), "ui/click");
  Root().Restart();
  EXPECT_EQ(trace, "starting entering preparing started query stopping");
}

TEST_F(StartupTest, TheManagersStartUpdateAndStopInTheirOrder) {
  Pack();
  Launch();  // Which fills the slots, so this test fills them again.
  std::vector<std::string> calls;
  const auto note = [&calls](std::string name) { return [&calls, name] { calls.push_back(name); }; };
  GameManagers& managers = GameManagers::Instance();
  struct Slot {
    GameManagers::Manager* manager;
    const char* name;
  };
  // The rows stand in the order in which the managers are stopped, which the last expectation
  // checks in full. For the start only the first two are pinned.
  const Slot slots[] = {{&managers.overrideOrderGroupMgr, "order"}, {&managers.materialMgr, "material"},
                        {&managers.cameraCullObjMgr, "cull"},       {&managers.fontTextureReBuild, "font"},
                        {&managers.effectOrderGroup, "effect"},     {&managers.gpuInstancingOrderGroup, "instancing"},
                        {&managers.richTextGroup, "richText"},      {&managers.cameraDepthMgr, "depth"},
                        {&managers.downloadBufferMgr, "download"}};
  // The four actions of a manager are given by position: start, update, gui, stop. Each notes its
  // own kind and name, so a call made in the wrong phase shows up in the list.
  for (const auto& [manager, name] : slots) {
    *manager = {note(std::string("start:") + name), note(std::string("update:") + name),
                note(std::string("gui:") + name), note(std::string("stop:") + name)};
  }
  DeveloperGate& gate = DeveloperGate::Instance();
  gate.update = note("update:developer");
  gate.textureWindowUpdate = note("update:inspector");
  gate.textureWindowOnGUI = note("gui:inspector");
  ClientSteps::Instance().gui.Add(note("gui:steps"));

  Step();
  ASSERT_GE(calls.size(), 2U);
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 2), ElementsAre("start:order", "start:material"));
  // Runs one frame and cuts the list just after the client's own gui step, which the fixture of
  // this test adds as a marker; whatever is called later in the frame is not compared.
  const auto frame = [&] {
    calls.clear();
    Step();
    return std::vector(calls.begin(), std::ranges::find(calls, "gui:steps") + 1);
  };
  // Only some of the filled slots are called in this part of the frame. The update or gui action
  // of any other manager would make the comparison fail.
  EXPECT_THAT(frame(), ElementsAre("update:font", "update:material", "update:developer", "update:download",
                                   "gui:download", "gui:steps"));
  // Collecting graphics memory brings in the inspector: its update follows the other updates and
  // its gui comes ahead of the download manager's.
  Run("GameRoot.SetIsCollectGraphicMem(true)");
  EXPECT_THAT(frame(), ElementsAre("update:font", "update:material", "update:developer", "update:download",
                                   "update:inspector", "gui:inspector", "gui:download", "gui:steps"));
  // The switch is held by a singleton, so it is put back before the restart is examined.
  MemoryReports::Instance().SetIsCollectGraphicMem(false);

  calls.clear();
  Root().Restart();
  EXPECT_THAT(calls, ElementsAre("stop:order", "stop:material", "stop:cull", "stop:font", "stop:effect",
                                 "stop:instancing", "stop:richText", "stop:depth", "stop:download"));
}

TEST_F(StartupTest, ARestartMakesTheSceneManagersForgetWhatTheyHeld) {
  StartWith("");
  GameObject& kept = *Create<GameObject>("kept");
  // The object has to survive the restart itself; otherwise the managers would lose it by its
  // destruction and not by forgetting it.
  kept.DontDestroyOnLoad();
  auto& culled = kept.AddComponent<CameraCullObj>();
  auto& depth = kept.AddComponent<Camera>().GetGameObject().AddComponent<DepthCamera>();
  auto& renderer = kept.AddComponent<MeshRenderer>();
  const Ref<Material> authored = Material::New(Shader::Find("Vell/Unlit"));
  renderer.SetSharedMaterial(authored);
  MaterialMgr& materials = MaterialMgr::Instance();
  const Ref<Material> clone = materials.GetClonedMaterial(&renderer);
  ASSERT_TRUE(CameraCullObjMgr::Instance().IsRegistered(culled));
  // The renderer now has a clone, yet the manager still answers with the authored material because
  // it recorded the pair.
  ASSERT_EQ(materials.GetSharedMaterial(&renderer), authored);

  Restart();
  EXPECT_FALSE(CameraCullObjMgr::Instance().IsRegistered(culled));
  EXPECT_EQ(materials.GetSharedMaterial(&renderer), clone);  // The record of the authored one is gone.
  // Opening the depth reaches only registered cameras. This one still exists but was dropped by
  // the restart, so it stays off. The manager is closed again afterwards.
  CameraDepthMgr::Instance().OpenCameraDepth();
  EXPECT_FALSE(depth.IsOn());  // No longer told.
  CameraDepthMgr::Instance().CloseCameraDepth();
}

TEST_F(StartupTest, TheLobbyAndChannelCallsPassTheirArgumentsOn) {
  Start();
  EXPECT_TRUE(Eval<bool>("GameRoot.GetPCChannelID() == 'win' and GameRoot.GetFixQueryUrl() == ''"));
  // No hook is filled yet, so these calls must pass quietly. The channel id and the fix query
  // address likewise have defaults until a channel supplies them.
  Run("GameRoot.Instance:ReqOrvoPay('a', 'b', 'c', 'd', 'e', 'f', 'g') GameRoot.Instance:OnLogin()");

  Channel& channel = Channel::Instance();
  std::vector<std::string> calls;
  // Both lobbies take seven strings, so two swapped ones would still compile. Joining them in
  // order under the lobby's name makes a swap visible.
  const auto pay = [&calls](std::string lobby) {
    return [&calls, lobby](const std::string& uid, const std::string& sKey, const std::string& amount,
                           const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                           const std::string& strPayKey) {
      calls.push_back(lobby + ":" +
                      Strings::Join(std::vector{uid, sKey, amount, strRid, strPid, strExtscp, strPayKey}, ","));
    };
  };
  channel.reqOrvoPay = pay("orvo");
  channel.reqWmqPay = pay("wmq");
  channel.reqOmrithPay = [&calls](const Qelua::LuaTable& paramsTable) {
    calls.push_back(paramsTable.GetText("order"));
  };
  channel.onLogin = [&calls] { calls.emplace_back("login"); };
  channel.pcChannelId = [] { return "w73"; };

  Run(R"(
    local root = GameRoot.Instance
    root:ReqOrvoPay("u", "k", "6", "r", "p", "x", "y")
    root:ReqWmqPay("1", "2", "3", "4", "5", "6", "7")
    root:ReqOmrithPay({ order = "n-9" })
    root:OnLogin())");
  EXPECT_THAT(calls, ElementsAre("orvo:u,k,6,r,p,x,y", "wmq:1,2,3,4,5,6,7", "n-9", "login"));
  EXPECT_EQ(Eval<std::string>("GameRoot.GetPCChannelID()"), "w73");
  // Too few arguments raise a Lua error, which pcall turns into false, instead of reaching the
  // hook with gaps.
  EXPECT_FALSE(Eval<bool>("pcall(GameRoot.Instance.ReqOrvoPay, GameRoot.Instance, 'only one')"));
}

TEST_F(StartupTest, EntryFunctionsAnswerOrGiveNeutralResults) {
  // Only three of the entry functions are defined. The getters without one must answer with an
  // empty list, no value or zero, and not raise an error.
  StartWith(R"(
    function GetAllResources() return { 4, 5 } end
    function GetDebugTrackback() return "stack" end
    function ExecuteGm(text) error("unknown " .. text) end)");
  EXPECT_THAT(Root().GetAllResources(), ElementsAre(4, 5));
  // The time is put in front of the script's text, and it begins with 100 here.
  EXPECT_THAT(Root().GetDebugTrackback(), ::testing::MatchesRegex("100[.0-9]*   stack"));
  // An error inside the script's function is passed on to the C++ caller and is not swallowed.
  EXPECT_THROW(Root().ExecuteGm("x"), Qelua::ScriptError);
  EXPECT_THAT(Root().GetAllGameObject(), IsEmpty());
  EXPECT_EQ(Root().GetAssetBundleLeak(), std::nullopt);
  EXPECT_EQ(Root().GetMainRoleLevel(), 0);
  Run("GameRoot.AddLuaWarning('对象来回激活', 'Low')");
  EXPECT_THAT(warnings, Contains(HasSubstr("LuaWarning(Low): 对象来回激活")));
}

TEST_F(StartupTest, AFailingStartupScriptIsLoggedAndReported) {
  // The user is set before the error is raised, so the crash report can name who was playing. The
  // whole script is one line, hence the 1 in the logged position.
  StartWith("GameRoot.Instance:SetFrettleUserID('ann'); error('no luck')");
  EXPECT_EQ(Root().GetPhase(), GameRoot::Phase::Failed);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("lib/startup.lua:1: no luck"), HasSubstr("stack traceback"))));
  EXPECT_THAT(Files::Read(folder.Path("data/CrashReports.txt")), AllOf(HasSubstr("user=ann"), HasSubstr("no luck")));
}

TEST_F(StartupTest, TheDeveloperLoginHoldsBackOnlyTheFirstStart) {
  Pack();
  Launch();
  std::vector<Action> logins;
  DeveloperGate::Instance().isOpen = [] { return true; };
  DeveloperGate::Instance().showLoginWindow = [&](const Action& play) { logins.push_back(play); };
  // Several frames pass and still no Lua state exists, so the window truly holds the start back.
  Step(3);
  EXPECT_EQ(Root().GetLuaState(), nullptr);
  // Calling the kept action stands for the player pressing play; the game is running when it
  // returns, with no further step.
  logins.at(0)();
  EXPECT_EQ(Root().GetPhase(), GameRoot::Phase::Running);
  Restart();
  // The restart reached a running game without asking for another login, so the window was shown
  // once in all.
  EXPECT_EQ(logins.size(), 1U);
}

TEST_F(StartupTest, TheShorterSideOfTheScreenIsCapped) {
  Start();
  // Each row gives the size set and the size expected. With a cap of 1080, a screen of 2960 by
  // 1440 is scaled by 1080/1440, or 0.75, to 2220 by 1080. A shorter side of exactly 1080 is left
  // alone, and the third row is the second in portrait.
  const int cases[][4] = {{2400, 1080, 2400, 1080}, {2960, 1440, 2220, 1080}, {1440, 2960, 1080, 2220}};
  for (const auto& [width, height, cappedWidth, cappedHeight] : cases) {
    Screen::SetResolution(width, height, false);
    Run("GameRoot.Instance:LimitScreenResolution(1080)");
    EXPECT_EQ(std::pair(Screen::Width(), Screen::Height()), std::pair(cappedWidth, cappedHeight));
  }
}

TEST_F(StartupTest, TheMonitorReportsAFunctionThatMakesTooManyCalls) {
  Start();
  Run("local function leaf() end\nfunction busy(count) for _ = 1, count do leaf() end end");
  LuaMonitor::Start();
  Run("busy(7000)");
  Step();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // The limit lies between the two loads. The report gives 9001, one more than the 9000 calls of
  // leaf, so the 7000 from the earlier run were not carried over.
  Run("busy(9000)");
  Step(2);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("9001, 费性能! 请及时处理! test, 2, busy, test,2,busy:9001   ")));
  LuaMonitor::Stop();
  Run("busy(9000)");
  Step();
}

}  // namespace
