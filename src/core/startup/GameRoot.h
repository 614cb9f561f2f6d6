#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/EntryFunctions.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Qelua {
class LuaLooper;
class LuaTable;
}  // namespace Qelua

namespace Halcyra {

class LuaBundleLoader;

/// The start-up component, on an object of the first scene. It owns the Lua state, starts the scripts, passes the
/// engine's events on to them, and restarts the game in place. Other modules take part through `ClientSteps`.
class GameRoot final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<GameRoot>& type);

  enum class Phase {
    Waiting,  ///< Not yet started, or the developer login is open.
    Running,
    Failed,    ///< The start of the game ended in a logged error.
    Stopping,  ///< A restart is under way.
  };

  /// Null between a restart's destruction of the component and the creation of the next.
  static GameRoot* Instance();

  Phase GetPhase() const { return phase; }
  /// Null before the game starts and from a restart on.
  Qelua::LuaState* GetLuaState() const { return luaState.get(); }
  /// The same, for a tool that holds it weakly and must never outlive or end it.
  std::shared_ptr<Qelua::LuaState> GetSharedLuaState() const { return luaState; }
  /// A global function; missing while there is no Lua state.
  Qelua::LuaFunction GetLuaFunction(std::string_view funcName) const;

  /// Raised by a restart, after the scripts' `GameStop`.
  Vell::Event<>& StopEvent() { return stopEvent; }
  /// Open to listeners, but nothing raises it.
  Vell::Event<>& UpdateEvent() { return updateEvent; }

  /// Starts the game: the managers, the Lua state and "lib/startup.lua". Does nothing the second time.
  void OnGamePlay();
  /// Stops the game now; in a later frame the Lua state goes and the first scene loads again.
  void Restart();

  /// Scales the picture down until its shorter side is at most that many pixels.
  void LimitScreenResolution(int limit);

  /// Unloads the script bundles that reads have left loaded. Throws while no game runs.
  void PruneLuaBundles();
  /// Whether the packaged scripts hold that script, named as `require` names it, ".lua" optional and case ignored.
  /// Throws while no game runs.
  static bool IsLuaFileExist(std::string_view path);
  /// The live loader's alias of a packaged path; the path itself while no game runs.
  static std::string GetAliasResPath(const std::string& path);
  /// Takes a warning meant for the scripts and logs it as a warning, with its level ("Normal", "Low").
  static void AddLuaWarning(std::string_view note, std::string_view level);
  /// This client always loads its data bundles from the update server's newer folder layout.
  static bool IsNewEngine() { return true; }

  // The PC lobby's payments and login, passed on unchanged; without a lobby they do nothing.
  /// Opens the Orvo lobby's pay window with the payment's seven texts.
  void ReqOrvoPay(const std::string& uid, const std::string& sKey, const std::string& amount, const std::string& strRid,
                  const std::string& strPid, const std::string& strExtscp, const std::string& strPayKey) const;
  /// Opens the Wmq lobby's pay window with the payment's seven texts.
  void ReqWmqPay(const std::string& uid, const std::string& sKey, const std::string& amount, const std::string& strRid,
                 const std::string& strPid, const std::string& strExtscp, const std::string& strPayKey) const;
  /// Opens the Omrith lobby's pay window with the payment's fields, given as a table.
  void ReqOmrithPay(const Qelua::LuaTable& paramsTable) const;
  /// Tells the lobby that the player has logged in.
  void OnLogin() const;
  /// The PC channel's three letters; empty without a lobby.
  static std::string GetPCChannelID();
  /// The address of the hot-fix query; empty when neither the channel nor the settings give one.
  static std::string GetFixQueryUrl();

  // Each of these calls one entry function of the scripts, and throws its error.
  void ExecuteGm(std::string_view gm) const { entries.luaExecuteGm.Call(gm); }
  void LuaConsoleGm(std::string_view text) const { entries.luaConsoleGm.Call(text); }
  void LuaFileChange(std::string_view codePath) const { entries.luaFileChange.Call(codePath); }
  void ShowWebLogin() const { entries.luaShowWebLogin.Call(); }
  void PlayAudio(std::string_view bundle, std::string_view asset) const { entries.luaPlayAudio.Call(bundle, asset); }
  int GetMainRoleLevel() const { return entries.luaGetMainRoleLevel.Call<int>(); }
  /// Takes "collect", or "count" for the kilobytes in use.
  double Collectgarbage(std::string_view param) const { return entries.luaCollectgarbage.Call<double>(param); }
  /// The instance ids of the resources, and of the scene objects, that the scripts hold.
  std::vector<int> GetAllResources() const;
  std::vector<int> GetAllGameObject() const;
  std::string GetResTraceBack(int instanceID) const;
  std::optional<std::vector<std::string>> GetAssetBundleLeak() const;
  /// The real time and the scripts' stack; empty when they offer none.
  std::string GetDebugTrackback() const;

  // The memory reports, which `MemoryReports` holds across restarts.
  /// Writes a memory snapshot to "MemoryInfo/NAME_TIME.txt" of the persistent data folder; with `reportFrettle` it is
  /// also logged as an error, so that crash reporting sends it.
  static void CollectMemoryInfo(const std::string& fileName, bool reportFrettle);
  static std::string CollectMemoryInfo(bool forceCollect);
  /// Gives out the log of scene changes: as an error for crash reporting with `reportFrettle`, and with `writeLocal`
  /// to "ChangeSceneMemoryInfo/SceneMemoryLog_TIME.txt".
  static void PrintSceneMemoryLog(bool reportFrettle, bool writeLocal);
  /// Also shows or hides the memory inspector's window.
  static void SetIsCollectGraphicMem(bool value);
  /// Lets a low-memory notice write a report, at most once a minute.
  static void SetIsLowMemColllect(bool value);
  /// Switches the log of scene changes on or off; switching it on empties it, and it keeps the last `maxCount`.
  static void SetIsChangeSceneColllect(bool value, int maxCount);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnGUI() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  /// Starts crash reporting with the channel and the version.
  static void InitFrettleSDK();
  void ShowLoadingScreen() const;
  void StartGame();
  void RunStartupScript(Qelua::LuaState& state);
  void OnLowMemory();
  static LuaBundleLoader& Loader(const GameRoot* root);

  /// The loading screen's template, shown as the root wakes unless an object named "Loading" exists; it lasts across
  /// scene loads until the scripts hide it. None shows nothing.
  Vell::Ref<Vell::GameObject> loadingPrefab;
  std::shared_ptr<Qelua::LuaState> luaState;
  std::shared_ptr<LuaBundleLoader> luaLoader;
  Vell::Ref<Qelua::LuaLooper> looper;
  EntryFunctions entries;
  Vell::Event<> stopEvent;
  Vell::Event<> updateEvent;
  Vell::Subscription lowMemory;
  Phase phase = Phase::Waiting;
  float lowMemoryTimer = 0;      ///< Real time of the last low-memory report.
  bool startFixRequest = false;  ///< The countdown to the hot-fix query runs.
  int countDown = 0;             ///< Updates left before the hot-fix query.
};

}  // namespace Halcyra
