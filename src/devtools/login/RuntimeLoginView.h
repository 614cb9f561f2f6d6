#pragma once

#include <deque>
#include <memory>
#include <string>

#include "devtools/shell/RuntimeViews.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"

namespace Vell {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// The developer login "登陆". It picks the user, the layout, the resolution, the game speed and the developer
/// switches that steer the script lookup; it asks the development server's query endpoint for the update address and
/// the Lua version, fetches the manifests, the Lua list and every Lua bundle that is neither cached nor packaged, and
/// lets the developer log in once nothing is outstanding. It also polls the server's build time every 10 seconds.
///
/// Whatever the server sends is checked before it reaches the disk: a list line with an absolute or climbing name, or a
/// digest that is not 32 hexadecimal digits, is skipped; a Lua bundle is kept only when its MD5 matches its line.
class RuntimeLoginView final : public RuntimeBaseView {
 public:
  enum class GameSpeed { HIGH = 0, MIN = 1, LOW = 2 };
  enum class DownloadState { WAIT = 0, ING = 1, FINISH = 2 };

  static void Describe(Vell::TypeBuilder<RuntimeLoginView>& type);

  RuntimeLoginView();
  ~RuntimeLoginView() override;

  /// Its own height: 400 with the developer mode on, 280 without.
  Vell::Rect GetWindowRect() override;
  void OnReapintWindow(int windowid) override;
  /// Hides "Loading", reads the stored switches and asks the query endpoint again from nothing.
  void OpenCallback() override;

  /// A frame's work while the gate is open: the build-time poll, and while the window is open one more Lua download.
  void Update();
  /// What the play button calls after the choices are stored; none starts nothing.
  void SetPlayGameCallback(Vell::Action callback) { playGameCallBack = std::move(callback); }
  /// Forgets the digests, the queue, the count, the update address and the version. Answers to requests sent before
  /// change nothing afterwards.
  void Clear();
  /// Asks the query address for the update address and Lua version, then fetches the manifests, the Lua bundles and the
  /// build time. Without a query address nothing is asked.
  void RequestQueryUrl();
  /// Fetches "AssetBundle.lua" and "LuaAssetBundle/LuaAssetBundle.lua" into the cache.
  void RequestManifest();
  /// Fetches "lua_md5_list.txt" and queues the Lua bundles that are neither cached nor packaged.
  void DownloadLua();
  /// Starts the next queued Lua download.
  void UpdateDownload();
  /// Asks for "auto_build_time.txt" at the update address; the time before its first comma becomes the newest build
  /// time, and the first one received stays the one in use.
  void RequestBuildTime();
  /// Applies the resolution fields, windowed, when both are integers.
  void RefleshResolution();
  /// Stores the switches, the speed, the layout and the query address.
  void SaveValue();

  /// Has every opening of this run start with the developer mode and "使用本地Lua" on, without storing that switch:
  /// how a developer run of a source folder reaches its loose scripts. The window can still turn it off.
  void UseLocalLuaForThisRun() { localLuaForThisRun = true; }

  /// Whether scripts load from the loose development tree ("使用本地Lua") instead of bundles.
  bool IsUseLocalLuaFile() const { return isUseLocalLuaFile; }
  /// Whether scripts load from the "Lua" folder under persistent data, for chasing a fault in a released build.
  bool IsDebugLuaAB() const { return isDebugLuaAB; }
  /// The first build time that the server gave this run; empty until one came.
  const std::string& GetCurUseSVNTime() const { return curUseSvnTime; }
  /// The latest build time that the server gave; empty until one came.
  const std::string& GetNewSvnTime() const { return newSvnTime; }
  /// The chosen network speed: 0 high, 1 middle, 2 low.
  int GetGameSpeed() const { return static_cast<int>(gamSpeed); }

  // What the window shows, for tests and the tools that look at it.
  DownloadState GetDownloadState() const { return donwloadState; }
  int RemainDownloadCount() const { return remainDownloadCount; }
  const std::string& UpdateUrl() const { return updateUrl; }
  const std::string& Version() const { return version; }
  const std::string& QueryUrl() const { return queryUrl; }
  const std::string& UserName() const { return user_name; }
  const std::string& ServerId() const { return server_id; }
  const std::string& BuildTime() const { return buildTime; }
  const Vell::OrderedMap<std::string, std::string>& Md5Dic() const { return md5Dic; }
  size_t QueuedDownloads() const { return waitDownloadQueue.size(); }

  /// The persistent folder "BundleCache".
  static std::string CacheFolder();

 private:
  /// What a completion checks before it touches the window: the view is alive and no `Clear` came since.
  struct Fence {
    std::weak_ptr<int> life;
    int generation;
  };

  Fence MakeFence() const { return {life, generation}; }
  bool Passes(const Fence& fence) const { return !fence.life.expired() && fence.generation == generation; }
  void ReadSwitches();
  void ParseQueryAnswer(const std::string& text);
  void ReadLuaList();
  void DownloadOneLua(const std::string& name);
  void DrawLayoutToggles();
  void DrawButtons();
  void DrawDeveloperSwitches();
  void DrawSpeed();
  void Login(bool quick);
  void ApplyLayout(int index);

  bool isOpenDeveloperSwitch = false;
  Vell::Ref<Vell::GameObject> loginGameObj;
  std::string user_name;
  std::string server_id = "1";
  bool isUseLocalLuaFile = false;
  bool storedLocalLua = false;  ///< The stored switch, which `SaveValue` keeps when this run turned it on.
  bool localLuaForThisRun = false;
  bool isSwitchQueryUrl = false;
  bool isOpenCheck = false;
  bool isDebugLuaAB = false;
  bool isLuaProfiler = false;
  std::string queryUrl;
  std::string agentId = "dev";
  std::string updateUrl;
  std::string version;
  std::string screen_width = "1366";
  std::string screen_height = "768";
  GameSpeed gamSpeed = GameSpeed::HIGH;
  Vell::Action playGameCallBack;
  std::string buildTime;
  std::string curUseSvnTime;
  std::string newSvnTime;
  Vell::OrderedMap<std::string, std::string> md5Dic;
  std::deque<std::string> waitDownloadQueue;
  DownloadState donwloadState = DownloadState::WAIT;
  int remainDownloadCount = 0;
  double nextReqBuildTime = 0;
  int view_model_index = 1;
  bool toggle_mobile_model = true;
  bool toggle_windows_model = false;

  bool listInFlight = false;  ///< The Lua list is being fetched: the state may not reach `FINISH` yet.
  int generation = 0;         ///< Raised by every `Clear`.
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace Halcyra
