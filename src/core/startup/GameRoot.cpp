/*
 * Carries the game through its life: creation, an optional developer login, script start-up, the
 * frame loop and restart. `phase` guards the way in, while a non-null `luaState` is the sign that
 * a game is there to be called. `OnStart` leads to `OnGamePlay`, `StartGame` and
 * `RunStartupScript`; `Restart` takes the state away, tears the engine side down and queues a
 * reload of the first scene, which begins the cycle anew. What must outlast that reload sits in
 * `Lasting`, not in the component.
 */
#include "core/startup/GameRoot.h"

#include "core/localisation/I18N.h"

#include "core/facade/UtilVx.h"
#include "core/logging/LogVell.h"
#include "core/packaged/EncryptMgr.h"
#include "core/scheduler/Scheduler.h"
#include "core/scripts/LuaBundleLoader.h"
#include "core/scripts/ScriptEnvironment.h"
#include "core/startup/Channel.h"
#include "core/startup/ClientSteps.h"
#include "core/startup/CrashAgent.h"
#include "core/startup/DeveloperGate.h"
#include "core/startup/GameManagers.h"
#include "core/startup/HotFix.h"
#include "core/startup/MemoryReports.h"
#include "engine/application/Application.h"
#include "engine/application/Settings.h"
#include "engine/application/Time.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/window/Screen.h"
#include "lua/DebugLog.h"
#include "lua/LuaLooper.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int MaxShorterSide = 1080;
constexpr int UpdatesBeforeFixQuery = 30;
constexpr float SecondsBetweenLowMemoryReports = 60;

/// The managers that a restart stops, in the order in which it stops them.
constexpr GameManagers::Manager GameManagers::*StopOrder[] = {
    &GameManagers::overrideOrderGroupMgr, &GameManagers::materialMgr,      &GameManagers::cameraCullObjMgr,
    &GameManagers::fontTextureReBuild,    &GameManagers::effectOrderGroup, &GameManagers::gpuInstancingOrderGroup,
    &GameManagers::richTextGroup,         &GameManagers::cameraDepthMgr,   &GameManagers::downloadBufferMgr};

/// What survives a restart.
struct Lasting : Singleton<Lasting> {
  Ref<GameRoot> instance;
  Ref<GameObject> loadingScreen;  ///< The one that a start-up made; the game may have hidden it since.
  // Set by the first `OnGamePlay` and not cleared here, so a restart goes straight into the game
  // without the login window.
  bool isEnterGamePlay = false;
};

/// Ends a stopped game and loads the first scene again, in a frame after the current one: until this frame ends,
/// scripts may be running and the per-frame driver still calls them.
void QueueReload(std::shared_ptr<Qelua::LuaState> state, Ref<GameObject> root, int stopFrame) {
  Scheduler::Instance();  // Nothing pumps the queue before the scheduler's object exists.
  Scheduler::Delay([state = std::move(state), root = std::move(root), stopFrame]() mutable {
    // The scheduler may run this within the frame that queued it. If the stop came in frame 120,
    // the work is queued again until the frame count is no longer 120.
    if (Time::FrameCount() == stopFrame) return QueueReload(std::move(state), root, stopFrame);
    // Gives up the queue's hold on the state before the root object is destroyed and the first
    // scene is loaded.
    state.reset();
    Destroy(root);
    SceneManager::LoadFirstScene();
  });
}

}  // namespace

GameRoot* GameRoot::Instance() { return Lasting::Instance().instance.Get(); }

void GameRoot::OnCreate() {
  Qelua::DebugLog::Info("game root awake");
  ShowLoadingScreen();
  InitFrettleSDK();
  // From here `Instance()` finds this root; a root from before a restart is simply replaced.
  Lasting::Instance().instance = this;
  GetGameObject().DontDestroyOnLoad();
  LogVell::RegisterOnce();
  // The listener captures `this`, so `OnDestroy` has to end the subscription.
  lowMemory = Application::LowMemory().Add([this] { OnLowMemory(); });
  LimitScreenResolution(MaxShorterSide);
}

void GameRoot::InitFrettleSDK() {
  CrashAgent::Instance().Start(Settings::Get("crashAppId", "0000000000"), Channel::Instance().id(),
                               Application::Version());
}

void GameRoot::ShowLoadingScreen() const {
  if (!loadingPrefab || GameObject::Find("Loading")) return;
  // The screen lasts across scene loads, so a game that hid it would otherwise gain another with every restart.
  Ref<GameObject>& kept = Lasting::Instance().loadingScreen;
  if (kept) return kept->SetActive(true);
  kept = Instantiate(loadingPrefab);
  // A copy named "Loading(Clone)" becomes "Loading", the name that the search at the top of this
  // method looks for.
  kept->SetName(Strings::Replace(kept->Name(), "(Clone)", ""));
  kept->DontDestroyOnLoad();
}

// Scales the screen down so that its shorter side equals the limit, keeping the proportions; a
// smaller screen is left alone. With a limit of 1080, 2880x1440 has a ratio of 2 and becomes
// 2160x1080, and 1440x2880 becomes 1080x2160.
void GameRoot::LimitScreenResolution(int limit) {
  // These must be named variables: `std::minmax` returns references to its arguments, and
  // references to temporaries would dangle.
  const int width = Screen::Width();
  const int height = Screen::Height();
  const auto [shorter, longer] = std::minmax(width, height);
  if (shorter <= limit) return;
  const int scaled = Math::ToInt(static_cast<float>(longer) / static_cast<float>(shorter) * static_cast<float>(limit));
  width > height ? Screen::SetResolution(scaled, limit, true) : Screen::SetResolution(limit, scaled, true);
}

void GameRoot::OnStart() {
  // An exception in the steps below leaves this value standing, and `OnGamePlay` then refuses to
  // start.
  phase = Phase::Failed;  // Until the steps below have passed.
  ClientSteps::Instance().starting.Invoke();
  HotFix::CheckPackageVersion();
  const DeveloperGate& gate = DeveloperGate::Instance();
  bool showsLogin = false;
  if (gate.IsGUIOpening()) {
    Screen::SetFullScreen(false);
    gate.Init();
    // A quick reconnect skips the login window, as does a restart after the game has once been
    // entered.
    const bool reconnecting = UtilVx::GetCacheData("is_quick_reconnect_ing") == Value(true);
    showsLogin = !reconnecting && !Lasting::Instance().isEnterGamePlay;
  } else {
    gate.DelAllCache();
  }
  // Has to come before either path below, because `OnGamePlay` accepts no other phase and may be
  // called at once.
  phase = Phase::Waiting;

  if (!showsLogin) return OnGamePlay();
  // The window can outlive this component, so the callback holds a `Ref` and checks it instead of
  // capturing `this`.
  gate.ShowLoginWindow([root = Ref<GameRoot>(this)] {
    if (root) root->OnGamePlay();
  });
}

void GameRoot::OnGamePlay() {
  // A second press of the play button ends here, as the first one has already moved the phase on.
  if (phase != Phase::Waiting) return;
  phase = Phase::Failed;  // Until the start-up script has run.
  Lasting::Instance().isEnterGamePlay = true;
  ClientSteps::Instance().enteringGame.Invoke();
  GameManagers::Instance().overrideOrderGroupMgr.onGameStartup();
  StartGame();
}

void GameRoot::StartGame() {
  Qelua::DebugLog::Info("gameroot start game");
  startFixRequest = true;
  countDown = UpdatesBeforeFixQuery;
  // The key comes first because the `preparingScripts` listeners count on it being loaded.
  EncryptMgr::InitEncryptKey();
  GameManagers::Instance().materialMgr.onGameStartup();
  ClientSteps::Instance().preparingScripts.Invoke();

  luaLoader = std::make_shared<LuaBundleLoader>();
  luaLoader->LoadAliasResPathMap();
  // The local copy keeps the state alive to the end of this method, even if the start-up script
  // calls `Restart`, which moves the member away.
  const std::shared_ptr<Qelua::LuaState> state = luaState = CreateLuaState(luaLoader);
  state->OpenWaits(this);
  // The manifest's scripts must be registered before `RunStartupScript` asks for its file.
  luaLoader->SetupLuaLoader(*state);
  state->Start();
  looper = GetGameObject().AddComponent<Qelua::LuaLooper>();
  looper->SetState(state);
  try {
    RunStartupScript(*state);
  } catch (const Qelua::ScriptError& error) {
    // After a script error the phase stays `Failed`, but the state and its looper remain in place.
    Log::Error(error.what());
  }
}

void GameRoot::RunStartupScript(Qelua::LuaState& state) {
  Qelua::DebugLog::Info("lib/startup lua");
  state.DoFile("lib/startup.lua");
  // Going on would fetch functions from a stopped state and overwrite `Stopping` with `Running`.
  if (!luaState) return;  // The script has asked for a restart already.
  entries.Fetch(state);
  ClientSteps::Instance().scriptsStarted.Invoke(*this);
  phase = Phase::Running;
}

// Runs each frame whether or not a game is there, so whatever needs the Lua state checks for it.
// The managers are called in the order that `GameManagers` lays down.
void GameRoot::OnUpdate() {
  const ClientSteps& steps = ClientSteps::Instance();
  // `StartGame` sets the counter to 30; each update takes one off, so the query goes out when the
  // 30th brings it to 0.
  if (startFixRequest && --countDown <= 0) {
    // Cleared before the attempt, so a query that throws is not repeated in the next frame.
    startFixRequest = false;
    try {
      HotFix::SendFixRequest();
      steps.fixQueryDue.Invoke();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the game goes on without a fix.
    }
  }
  if (luaState) luaState->ReleaseReferences();

  const GameManagers& managers = GameManagers::Instance();
  managers.fontTextureReBuild.update();
  managers.materialMgr.update();
  DeveloperGate::Instance().Update();
  managers.downloadBufferMgr.update();
  if (MemoryReports::Instance().isCollectGraphicMem) DeveloperGate::Instance().TextureWindowUpdate();
  steps.update.Invoke();
}

void GameRoot::OnGUI() {
  if (MemoryReports::Instance().isShowGraphicWindow) DeveloperGate::Instance().TextureWindowOnGUI();
  GameManagers::Instance().downloadBufferMgr.onGUI();
  ClientSteps::Instance().gui.Invoke();
}

void GameRoot::OnApplicationFocus(bool hasFocus) {
  // The entry functions stay filled after a restart has begun; checking the state keeps them from
  // being called for a stopped game.
  if (luaState) entries.luaFocus.Call(hasFocus);
}

void GameRoot::OnApplicationPause(bool paused) {
  if (luaState) entries.luaPause.Call(paused);
}

// Frees script memory first, then lets the listeners free theirs, and only then measures, so the
// reports show what is left after the clean-up.
void GameRoot::OnLowMemory() {
  Collectgarbage("collect");
  if (luaState) luaState->CollectGarbage();
  ClientSteps::Instance().lowMemory.Invoke(*this);

  MemoryReports& reports = MemoryReports::Instance();
  // No report is made in a development build with the developer GUI on, or while the low-memory
  // switch is off.
  if ((Application::IsDevelopmentBuild() && DeveloperGate::Instance().IsGUIOpening()) || !reports.isLowMemColllect)
    return;
  const float now = Time::RealTime();
  // Low-memory signals can come in bursts. After a report at second 100, those before second 160
  // still collect garbage but write nothing.
  if (now < lowMemoryTimer + SecondsBetweenLowMemoryReports) return;
  lowMemoryTimer = now;
  reports.CollectMemoryInfo("LowMemory", true);
  reports.PrintSceneMemoryLog(true, true);
}

void GameRoot::CollectMemoryInfo(const std::string& fileName, bool reportFrettle) {
  MemoryReports::Instance().CollectMemoryInfo(fileName, reportFrettle);
}

// Returns the snapshot to C++ callers; `Describe` gives scripts only the overload that takes a
// file name.
std::string GameRoot::CollectMemoryInfo(bool forceCollect) { return MemoryReports::Instance().Snapshot(forceCollect); }

void GameRoot::PrintSceneMemoryLog(bool reportFrettle, bool writeLocal) {
  MemoryReports::Instance().PrintSceneMemoryLog(reportFrettle, writeLocal);
}

void GameRoot::SetIsCollectGraphicMem(bool value) { MemoryReports::Instance().SetIsCollectGraphicMem(value); }

void GameRoot::SetIsLowMemColllect(bool value) { MemoryReports::Instance().isLowMemColllect = value; }

void GameRoot::SetIsChangeSceneColllect(bool value, int maxCount) {
  MemoryReports::Instance().SetIsChangeSceneColllect(value, maxCount);
}

// Tells the scripts and listeners to stop, hands the state to the queued reload, then stops the
// engine side at once. The new game does not start in here: the first scene is loaded in a later
// frame.
void GameRoot::Restart() {
  if (luaState) {
    entries.luaStop.Call();
    stopEvent.Invoke();
  }
  // If the stop function or a listener calls `Restart`, the inner call has taken the state and
  // queued the reload, so the outer one must not queue another. The steps below then run a second
  // time and have to tolerate it.
  if (luaState) {  // Unless one of those two has restarted the game itself.
    phase = Phase::Stopping;
    // The move empties `luaState` immediately, so updates, focus changes and lookups see no game,
    // while the queue keeps the state alive for script code still on the call stack.
    QueueReload(std::move(luaState), GetGameObject(), Time::FrameCount());
    luaLoader = nullptr;
  }
  Tweens::KillAll();
  const GameManagers& managers = GameManagers::Instance();
  // Managers stop after the tweens are killed and before the bundles are unloaded; `StopOrder`
  // fixes their sequence.
  for (GameManagers::Manager GameManagers::*manager : StopOrder) (managers.*manager).onGameStop();
  ClientSteps::Instance().stopping.Invoke();
  I18N::OnGameStop();
  AssetBundle::UnloadAll(true);
  UnloadUnusedAssets();
  Destroy(looper);
}

void GameRoot::OnDestroy() {
  // A newer root may already have registered itself, and its entry must not be wiped by the old
  // one's end.
  if (Instance() == this) Lasting::Instance().instance = nullptr;
  lowMemory.Reset();
  // A script may be what destroys the object, so the state itself ends with the destructor.
  if (luaState) luaState->Retire();
}

// Throws instead of returning null, so its callers need no check. It fails before `StartGame` has
// made a loader and again once `Restart` has dropped it.
LuaBundleLoader& GameRoot::Loader(const GameRoot* root) {
  if (!root || !root->luaLoader) throw Error("There is no script loader while no game runs");
  return *root->luaLoader;
}

void GameRoot::PruneLuaBundles() { Loader(this).PruneLuaBundles(); }

bool GameRoot::IsLuaFileExist(std::string_view path) { return Loader(Instance()).IsLuaFileExist(path); }

// Unlike the other loader calls this one works without a game and then returns the path unchanged.
std::string GameRoot::GetAliasResPath(const std::string& path) {
  const GameRoot* root = Instance();
  return root && root->luaLoader ? root->luaLoader->GetAliasResPath(path) : path;
}

void GameRoot::AddLuaWarning(std::string_view note, std::string_view level) {
  // Meant for the scripts, which have no way to take it yet: the log keeps it from being lost.
  Log::Warning("[GameRoot]LuaWarning({}): {}", level, note);
}

void GameRoot::ReqOrvoPay(const std::string& uid, const std::string& sKey, const std::string& amount,
                          const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                          const std::string& strPayKey) const {
  Channel::Instance().reqOrvoPay(uid, sKey, amount, strRid, strPid, strExtscp, strPayKey);
}

void GameRoot::ReqWmqPay(const std::string& uid, const std::string& sKey, const std::string& amount,
                         const std::string& strRid, const std::string& strPid, const std::string& strExtscp,
                         const std::string& strPayKey) const {
  Channel::Instance().reqWmqPay(uid, sKey, amount, strRid, strPid, strExtscp, strPayKey);
}

void GameRoot::ReqOmrithPay(const Qelua::LuaTable& paramsTable) const { Channel::Instance().reqOmrithPay(paramsTable); }

void GameRoot::OnLogin() const { Channel::Instance().onLogin(); }

std::string GameRoot::GetPCChannelID() { return Channel::Instance().pcChannelId(); }

std::string GameRoot::GetFixQueryUrl() { return HotFix::GetFixQueryUrl(); }

// Without a state the caller gets an empty function, the same as the default-constructed one.
Qelua::LuaFunction GameRoot::GetLuaFunction(std::string_view funcName) const {
  return luaState ? luaState->GetFunction(funcName) : Qelua::LuaFunction();
}

std::vector<int> GameRoot::GetAllResources() const { return entries.luaGetAllResources.Call<std::vector<int>>(); }

std::vector<int> GameRoot::GetAllGameObject() const { return entries.luaGetAllGameObject.Call<std::vector<int>>(); }

std::string GameRoot::GetResTraceBack(int instanceID) const {
  return entries.luaGetResTraceBack.Call<std::string>(instanceID);
}

// The optional lets a caller tell no answer from an empty list of leaks.
std::optional<std::vector<std::string>> GameRoot::GetAssetBundleLeak() const {
  return entries.luaGetAssetBundleLeak.Call<std::optional<std::vector<std::string>>>();
}

std::string GameRoot::GetDebugTrackback() const {
  // Without the script function the result is empty, not a lone time stamp. Otherwise the time
  // comes first: at 12.5 seconds a trace "main" gives "12.5   main".
  if (!entries.luaGetDebugTrackback) return {};
  return fmt::format("{}   {}", Time::RealTime(), entries.luaGetDebugTrackback.Call<std::string>());
}

// Lists what scripts can reach on this class. The quoted names are what scripts use, so changing
// one breaks its callers even if the C++ method keeps its name. The cast on `CollectMemoryInfo` is
// needed to choose between its two overloads.
void GameRoot::Describe(TypeBuilder<GameRoot>& type) {
  type.Field("loadingPrefab", &GameRoot::loadingPrefab)
      .StaticProperty("Instance", &GameRoot::Instance)
      .Method("Restart", &GameRoot::Restart)
      .Method("PruneLuaBundles", &GameRoot::PruneLuaBundles)
      .Method("LimitScreenResolution", &GameRoot::LimitScreenResolution)
      .Method("GetDebugTrackback", &GameRoot::GetDebugTrackback)
      // Names the player in the crash reports from now on.
      .Method("SetFrettleUserID",
              [](GameRoot&, std::string userID) { CrashAgent::Instance().SetUserId(std::move(userID)); })
      // Names the scene the player is in, by its number, in the crash reports from now on.
      .Method("SetFrettleSceneID", [](GameRoot&, int sceneID) { CrashAgent::Instance().SetSceneId(sceneID); })
      .Method("ReqOrvoPay", &GameRoot::ReqOrvoPay)
      .Method("ReqWmqPay", &GameRoot::ReqWmqPay)
      .Method("ReqOmrithPay", &GameRoot::ReqOmrithPay)
      .Method("OnLogin", &GameRoot::OnLogin)
      .Static("GetPCChannelID", &GameRoot::GetPCChannelID)
      .Static("GetFixQueryUrl", &GameRoot::GetFixQueryUrl)
      .Static("IsLuaFileExist", &GameRoot::IsLuaFileExist)
      .Static("GetAliasResPath", &GameRoot::GetAliasResPath)
      // Whether the client runs as a 64-bit program, on any platform.
      .Static("IsAndroid64", [] { return sizeof(void*) == 8; })
      .Static("CollectMemoryInfo", static_cast<void (*)(const std::string&, bool)>(&GameRoot::CollectMemoryInfo))
      .Static("PrintSceneMemoryLog", &GameRoot::PrintSceneMemoryLog)
      .Static("SetIsCollectGraphicMem", &GameRoot::SetIsCollectGraphicMem)
      .Static("SetIsLowMemColllect", &GameRoot::SetIsLowMemColllect)
      .Static("SetIsChangeSceneColllect", &GameRoot::SetIsChangeSceneColllect);

  // Scripts call these, but in this client they have nothing to do or always give the same answer.
  type.Method("OverrideLuaBundle", [](GameRoot&, std::string_view /*fileName*/, std::string_view /*bundleName*/) {})
      // Does nothing here; the log stays as the settings made it.
      .Method("UpdateLogEnable", [](GameRoot&, [[maybe_unused]] bool isForceClose) {})
      // Does nothing here; closing the window ends the game.
      .Method("GameRealExit", [](GameRoot&) {})
      .Static("AddLuaWarning", &GameRoot::AddLuaWarning)
      // Always 0: there is no editor build whose time could be given.
      .Static("GetEditorTimeStamp", [] { return 0.0; })
      // Always true.
      .Static("IsUseAndroid64", [] { return true; })
      .Static("IsNewEngine", &GameRoot::IsNewEngine);
}

}  // namespace Halcyra
