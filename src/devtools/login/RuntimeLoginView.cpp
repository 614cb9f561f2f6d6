/*
 * Runs the developer login window from opening to game start. Opening restores the stored choices,
 * wipes the download state and asks the query endpoint; its answer supplies the address and
 * version from which the manifests, the Lua list and the build time are fetched. The list fills a
 * queue that the frame update drains, and `remainDownloadCount` together with `donwloadState`
 * decides when the login buttons react. Completions arrive later and compare a fence with the
 * current generation, so `Clear` has to come before a new query. Drawing writes the edited values
 * straight back into the members, and a login stores them before it calls the play callback.
 */
#include "devtools/login/RuntimeLoginView.h"

#include <filesystem>

#include "core/facade/WebCalls.h"
#include "core/startup/GameRoot.h"
#include "devtools/login/RuntimeGUIResMgr.h"
#include "devtools/login/ServerLists.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/application/Time.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/gui/GuiLayout.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The choices persist under these strings; a changed string leaves the value stored under the old
// one unread.
constexpr const char* QueryUrlKey = "local_windows_debug_exe_query_url";
constexpr const char* AgentIdKey = "local_windows_debug_exe_agent_id";
constexpr const char* SpeedKey = "local_windows_debug_exe_net_speed";
constexpr const char* LocalLuaKey = "is_local_windows_debug_exe_lua";
constexpr const char* LuaBundleDebugKey = "is_local_windows_debug_exe_lua_ab";
constexpr const char* CheckKey = "is_local_windows_debug_check";
constexpr const char* ProfilerKey = "is_local_windows_debug_exe_lua_profiler";
constexpr const char* LayoutKey = "is_local_windows_debug_exe_view_model_index";
constexpr const char* UserNameKey = "quick_login_user_name";
constexpr const char* ServerIdKey = "quick_login_server_id";
constexpr const char* QuickLoginKey = "is_quick_login";

constexpr double BuildTimePeriod = 10;
constexpr float RowSpace = 15;

/// The launch argument "developerQueryUrl=URL", which the sample's server prints; empty without one.
std::string LaunchQueryUrl() {
  constexpr std::string_view prefix = "developerQueryUrl=";
  // The first matching argument wins. One with nothing after the equals sign gives an empty
  // string, which the callers treat like no argument at all.
  for (const std::string& argument : Application::Info().arguments) {
    if (argument.starts_with(prefix)) return argument.substr(prefix.size());
  }
  return {};
}

/// The query endpoint of the build: the launch argument, else the setting.
std::string DefaultQueryUrl() {
  std::string launched = LaunchQueryUrl();
  return launched.empty() ? Settings::Get("developerQueryUrl", "") : launched;
}

// `RequestManifest` spells the same folder out in its table, so the two must change together.
std::string LuaCacheFolder() { return RuntimeLoginView::CacheFolder() + "/LuaAssetBundle"; }

/// Says that an answer came after a `Clear` and is dropped.
void NoteStale(std::string_view url) { Log::Info("an answer from before the last Clear is dropped, {}", url); }

/// A member's value in one piece of the answer: the member's quoted name and colon removed, the quotes too, escaped
/// slashes made plain.
std::string MemberValue(std::string_view piece, std::string_view member) {
  // The quoted name must be followed directly by its colon to be removed. For `update_url`, the
  // piece `"update_url":"a\/b"` becomes `"a\/b"`, then `a\/b`, then `a/b`.
  std::string value = Strings::Replace(piece, fmt::format("\"{}\":", member), "");
  value = Strings::Replace(value, "\"", "");
  value = Strings::Replace(value, "\\/", "/");
  return std::string(Strings::Trim(value));
}

bool Toggle(bool on, const char* label, const GuiSize& size = {}) { return GuiLayout::Toggle(on, label, size); }

}  // namespace

RuntimeLoginView::RuntimeLoginView() : RuntimeBaseView(RuntimeViewName::LOGIN), queryUrl(DefaultQueryUrl()) {
  isHadCloseBtn = false;
}

// Defined here because the header only declares `GameObject`, which `loginGameObj` refers to,
// while this file includes its full type.
RuntimeLoginView::~RuntimeLoginView() = default;

std::string RuntimeLoginView::CacheFolder() { return Application::PersistentDataPath() + "/BundleCache"; }

Rect RuntimeLoginView::GetWindowRect() {
  // The vertical position is reckoned from a fixed 300, not from the real height, so the window
  // keeps its place when the developer mode changes the height. On a 1600 by 900 screen it sits at
  // 450, 300 in both cases.
  return {static_cast<float>(Screen::Width() - 700) / 2, static_cast<float>(Screen::Height() - 300) / 2, 700,
          isOpenDeveloperSwitch ? 400.0F : 280.0F};
}

void RuntimeLoginView::OpenCallback() {
  // Kept in a member because `Login` has to activate the same object again before the game starts.
  loginGameObj = GameObject::Find("Loading");
  if (loginGameObj) loginGameObj->SetActive(false);
  ReadSwitches();
  // A server named on the command line is the one meant now, whatever an earlier run stored.
  if (std::string launched = LaunchQueryUrl(); !launched.empty()) {
    queryUrl = std::move(launched);
  } else if (Preferences::HasKey(QueryUrlKey)) {
    queryUrl = Preferences::GetString(QueryUrlKey);
  }
  if (Preferences::HasKey(AgentIdKey)) agentId = Preferences::GetString(AgentIdKey);
  // Must precede `RequestQueryUrl`: it makes answers from an earlier opening stale and empties the
  // address and version, which the parser fills only when they are empty.
  Clear();
  user_name = Preferences::GetString(UserNameKey);
  server_id = Preferences::GetString(ServerIdKey);
  if (user_name.empty()) user_name = fmt::format("n{}", Random::Range(1, 100000000));
  if (server_id.empty()) server_id = "1";
  RequestQueryUrl();
  RefleshResolution();
}

void RuntimeLoginView::ReadSwitches() {
  // The stored switch is kept apart from the effective one, so that `SaveValue` can tell a choice
  // of the developer from one forced for this run.
  storedLocalLua = Preferences::GetInt(LocalLuaKey) == 1;
  isUseLocalLuaFile = storedLocalLua || localLuaForThisRun;
  isOpenCheck = Preferences::GetInt(CheckKey) == 1;
  isDebugLuaAB = Preferences::GetInt(LuaBundleDebugKey) == 1;
  isLuaProfiler = Preferences::GetInt(ProfilerKey) == 1;
  // Stored switches would be cleared by the first pass while the developer mode is off, so it starts on with them.
  isOpenDeveloperSwitch = isUseLocalLuaFile || isOpenCheck || isDebugLuaAB || isLuaProfiler;
  const int speed = Preferences::GetInt(SpeedKey);
  // The range is tested before the cast, so a stored 5 or -1 becomes `HIGH` instead of an enum
  // value without a name.
  gamSpeed = speed >= 0 && speed <= 2 ? static_cast<GameSpeed>(speed) : GameSpeed::HIGH;
  view_model_index = Preferences::GetInt(LayoutKey);
  const bool mobile = view_model_index == 1;
  toggle_mobile_model = mobile;
  toggle_windows_model = !mobile;
  // The size comes from the layout alone; edited width and height are not stored, so each opening
  // starts from one of these two pairs. `OpenCallback` applies them to the screen afterwards.
  screen_width = mobile ? "1334" : "1600";
  screen_height = mobile ? "768" : "900";
}

void RuntimeLoginView::Clear() {
  md5Dic.clear();
  waitDownloadQueue.clear();
  remainDownloadCount = 0;
  updateUrl.clear();
  version.clear();
  listInFlight = false;
  // Fences taken earlier hold the old number and no longer pass. `donwloadState` and the build
  // times keep their values here.
  ++generation;
}

void RuntimeLoginView::RequestQueryUrl() {
  // Without a development server the window works offline: nothing is asked, and login stays possible.
  if (queryUrl.empty()) return Log::Info("no development server is set, so nothing is fetched");
  const std::string url = fmt::format("{}?os=windows&plat={}", queryUrl, agentId);
  Log::Info("request query url, {}", url);
  WebCalls::RequestGet(url, [this, fence = MakeFence(), url](bool succ, const std::string& text) {
    // The closure holds a plain `this`, so the fence has to be checked before the answer touches a
    // member: the view may be gone by then.
    if (!Passes(fence)) return NoteStale(url);
    if (!succ) {
      Log::Error("request query url fail {}", url);
      return;
    }
    ParseQueryAnswer(text);
  });
}

void RuntimeLoginView::ParseQueryAnswer(const std::string& text) {
  // The outer braces go first, so that neither the first nor the last member keeps one.
  std::string_view body = Strings::Trim(text);
  if (body.starts_with('{')) body.remove_prefix(1);
  if (body.ends_with('}')) body.remove_suffix(1);
  // The answer is cut at each comma and not parsed as nested JSON, so a value must not contain a
  // comma. `{"update_url":"a\/b","lua_version":"42"}` gives two pieces, and from them the address
  // `a/b` and the version `42`.
  for (const std::string& piece : Strings::Split(body, ',')) {
    if (Strings::Contains(piece, "update_url")) {
      // The first value found wins. One left from an earlier answer would win too, which is why
      // the callers here run `Clear` before they ask.
      if (updateUrl.empty()) updateUrl = MemberValue(piece, "update_url");
    } else if (Strings::Contains(piece, "lua_version")) {
      // When this member closes a nested object, its piece still ends with that object's brace:
      // `42}` becomes `42`.
      if (version.empty()) version = Strings::Replace(MemberValue(piece, "lua_version"), "}", "");
    }
  }
  // An empty address is left empty; with the folder appended it would get past the check for a
  // missing address below.
  if (GameRoot::Instance() && GameRoot::IsNewEngine() && !updateUrl.empty()) {
    updateUrl = fmt::format("{}/AssetBundleNew/AssetBundle", updateUrl);
  }
  // The version only fills the `version` parameter of the addresses. Cached bundles are named by
  // digest, so a random number here does not make them count as missing.
  if (version.empty()) version = std::to_string(Random::Range(0, 10000000));
  if (updateUrl.empty()) {
    Log::Error("解析query.php失败, {}, {}", updateUrl, version);
    return;
  }
  Log::Info("解析query.php成功, {}, {}", updateUrl, version);
  // Address and version must be final at this point, since the loader and the three requests below
  // build their addresses from them.
  RuntimeGUIResMgr::Instance().SetUpdateUrl(updateUrl);
  RequestManifest();
  DownloadLua();
  RequestBuildTime();
}

void RuntimeLoginView::RequestManifest() {
  struct Manifest {
    const char* address;
    const char* startLog;
    const char* cached;  ///< Below the persistent data folder.
    const char* completeLog;
  };
  static constexpr std::array manifests = {
      Manifest{"{}/AssetBundle.lua?version={}", "start download AssetBundle.lua, {}", "BundleCache/AssetBundle.lua",
               "download AssetBundle.lua complete, {} {}"},
      Manifest{"{}/LuaAssetBundle/LuaAssetBundle.lua?version={}", "start download LuaAssetBundle.lua, {}",
               "BundleCache/LuaAssetBundle/LuaAssetBundle.lua", "download LuaAssetBundle.lua complete, {} {}"}};
  for (const Manifest& manifest : manifests) {
    // Counted before the request goes out, so that a completion finds its own download in the
    // count. With two manifests the count rises by 2.
    ++remainDownloadCount;
    const std::string url = fmt::vformat(manifest.address, fmt::make_format_args(updateUrl, version));
    Log::Info(fmt::vformat(manifest.startLog, fmt::make_format_args(url)));
    // The manifests carry no digest: they are stored as fetched, and the script lookup reads them as data only.
    WebCalls::Download(url, Application::PersistentDataPath() + "/" + manifest.cached,
                       [this, fence = MakeFence(), url, log = manifest.completeLog](bool succ, const std::string&) {
                         if (!Passes(fence)) return NoteStale(url);
                         const std::string_view result = succ ? "True" : "False";
                         Log::Info(fmt::vformat(log, fmt::make_format_args(url, result)));
                         // Only a success lowers the count. A failed manifest stays counted and so
                         // keeps `FINISH` away until a `Clear` resets the count.
                         if (succ) --remainDownloadCount;
                       });
  }
}

void RuntimeLoginView::DownloadLua() {
  donwloadState = DownloadState::WAIT;
  md5Dic.clear();
  const std::string url = fmt::format("{}/LuaAssetBundle/lua_md5_list.txt?version={}", updateUrl, version);
  Log::Info("download md5 list file, {}", url);
  // While the list is under way, the number of bundles is unknown. Both manifests may arrive first
  // and bring the count from 2 to 0; without this flag `Update` would then declare everything
  // finished.
  listInFlight = true;
  WebCalls::Download(url, LuaCacheFolder() + "/lua_md5_list.txt",
                     [this, fence = MakeFence(), url](bool succ, const std::string&) {
                       // Checked before the flag is lowered, or a stale answer would end the wait
                       // for a newer list.
                       if (!Passes(fence)) return NoteStale(url);
                       Log::Info("download md5 list file finish, {}", succ ? "True" : "False");
                       listInFlight = false;
                       // A list that an earlier run stored serves when this download failed.
                       ReadLuaList();
                     });
}

void RuntimeLoginView::ReadLuaList() {
  const std::string folder = LuaCacheFolder();
  const std::string packaged = Application::DataPath() + "/AssetBundle";
  // A missing file reads as empty text, so the first run without a server list goes on instead of
  // failing here.
  const std::string text = Files::TryRead(folder + "/lua_md5_list.txt").value_or("");
  for (const auto& [name, digest] : ReadServerList(text, "lua_md5_list.txt")) {
    md5Dic.insert_or_assign(name, digest);
    // These names are entered among the digests but are not queued for download.
    if (name.starts_with("luajit/")) continue;
    // The digest is part of the file name, so a bundle whose digest changed is looked for under a
    // new name, and the old copy no longer counts as cached.
    const std::string file = fmt::format("{}-{}", name, digest);
    if (!Files::Exists(folder + "/" + file) && !Files::Exists(packaged + "/" + file)) waitDownloadQueue.push_back(name);
  }
  // Adds the length of the whole queue, which therefore has to be empty on entry, as `Clear`
  // leaves it. With one manifest outstanding and three bundles queued the count becomes 4 and the
  // state `ING`; with nothing outstanding or queued it is `FINISH` at once.
  remainDownloadCount += static_cast<int>(waitDownloadQueue.size());
  donwloadState = remainDownloadCount <= 0 ? DownloadState::FINISH : DownloadState::ING;
}

void RuntimeLoginView::Update() {
  if (nextReqBuildTime > 0 && Time::PreciseRealTime() > nextReqBuildTime) {
    // Zero means that no poll is due. It is set before the request, or each frame until the answer
    // would send another one.
    nextReqBuildTime = 0;
    RequestBuildTime();
  }
  // The build-time poll above goes on behind a closed window, while queued downloads wait until it
  // is open again.
  if (!IsOpening()) return;
  UpdateDownload();
  // This also serves the offline window: nothing was ever counted, so the first update while it is
  // open moves the state to `FINISH` and login becomes possible.
  if (remainDownloadCount <= 0 && donwloadState != DownloadState::FINISH && !listInFlight) {
    Log::Info("all download finish!");
    donwloadState = DownloadState::FINISH;
  }
}

void RuntimeLoginView::UpdateDownload() {
  // One download starts per call and none is waited for, so several may run at once. An empty
  // queue means that all have started, not that all have arrived.
  if (waitDownloadQueue.empty()) return;
  const std::string name = std::move(waitDownloadQueue.front());
  waitDownloadQueue.pop_front();
  DownloadOneLua(name);
}

void RuntimeLoginView::DownloadOneLua(const std::string& name) {
  const std::string* digest = md5Dic.Find(name);
  if (!digest) return;
  const std::string url = fmt::format("{}/LuaAssetBundle/{}?version={}", updateUrl, name, version);
  const std::string target = fmt::format("{}/{}-{}", LuaCacheFolder(), name, *digest);
  // A half-written or rejected file never stands under the name that counts as cached.
  const std::string partial = target + ".download";
  WebCalls::Download(
      url, partial, [this, fence = MakeFence(), url, target, partial, digest = *digest](bool succ, const std::string&) {
        std::error_code ignored;
        const std::optional<std::string> bytes = succ ? Files::TryRead(partial) : std::nullopt;
        // The tests run from cheap to costly, and the digest is computed only for a file that was
        // read and still belongs to the current generation. Upper and lower case hexadecimal
        // digits count as equal.
        const bool accepted = bytes && Passes(fence) && Strings::EqualsIgnoreCase(Md5::Of(*bytes).ToString(), digest);
        if (!accepted) {
          // The partial file goes in each rejected case, a stale answer included. The count stays
          // as it is, because this bundle is still outstanding.
          std::filesystem::remove(partial, ignored);
          if (!Passes(fence)) return NoteStale(url);
          if (succ) Log::Error("update lua rejected, digest mismatch, {}", url);
          return;
        }
        // Both names lie in the same folder, so the checked file only changes its name. The count
        // falls after this has worked, not when the bytes arrive.
        std::filesystem::rename(partial, target, ignored);
        if (ignored) {
          Log::Error("update lua failed, {}: {}", target, ignored.message());
          std::filesystem::remove(partial, ignored);
          return;
        }
        Log::Info("update lua, {}", url);
        --remainDownloadCount;
      });
}

void RuntimeLoginView::RequestBuildTime() {
  const std::string url = updateUrl + "/auto_build_time.txt";
  WebCalls::RequestGet(url, [this, life = std::weak_ptr<int>(life)](bool succ, const std::string& text) {
    // Only the life of the view is tested, not the generation, so a build time asked for before a
    // `Clear` is still taken.
    if (life.expired()) return;
    buildTime = text;
    // A failure shows only as the build time; the times received so far stay, and the poll goes on.
    if (succ && text.empty()) return;
    if (succ) {
      // Without a comma `find` gives `npos` and the whole text is taken; `1200,abc` gives `1200`.
      const std::string time(Strings::Trim(text.substr(0, text.find(','))));
      newSvnTime = time;
      if (curUseSvnTime.empty()) curUseSvnTime = time;
    }
    // The period runs from the arrival of the answer, not from the request, so a slow server is
    // asked less often.
    nextReqBuildTime = Time::PreciseRealTime() + BuildTimePeriod;
  });
}

void RuntimeLoginView::RefleshResolution() {
  const std::optional<int> width = Strings::ParseInt(Strings::Trim(screen_width));
  const std::optional<int> height = Strings::ParseInt(Strings::Trim(screen_height));
  // Text that is no number, a zero or a negative size leaves the screen as it is.
  if (width && height && *width > 0 && *height > 0) Screen::SetResolution(*width, *height, false);
}

void RuntimeLoginView::SaveValue() {
  // An address from the command line is stored as well, so a later run without the argument starts
  // with it.
  Preferences::SetString(QueryUrlKey, queryUrl);
  Preferences::SetString(AgentIdKey, agentId);
  Preferences::SetInt(SpeedKey, static_cast<int>(gamSpeed));
  // With the switch forced on for this run and still on, the earlier stored value is written back:
  // stored 0 stays 0. If the developer turned it off in the window, 0 is written even where 1 was
  // stored.
  const bool keptLocalLua = localLuaForThisRun && isUseLocalLuaFile ? storedLocalLua : isUseLocalLuaFile;
  Preferences::SetInt(LocalLuaKey, keptLocalLua ? 1 : 0);
  Preferences::SetInt(LuaBundleDebugKey, isDebugLuaAB ? 1 : 0);
  Preferences::SetInt(CheckKey, isOpenCheck ? 1 : 0);
  Preferences::SetInt(ProfilerKey, isLuaProfiler ? 1 : 0);
  Preferences::SetInt(LayoutKey, view_model_index);
}

void RuntimeLoginView::OnReapintWindow(int /*windowid*/) {
  GuiLayout::Space(RowSpace);
  GuiLayout::Horizontal([&] {
    user_name = GuiLayout::TextField(user_name, {.width = 300});
    server_id = GuiLayout::TextField(server_id, {.width = 120});
  });
  GuiLayout::Space(RowSpace);
  GuiLayout::Label(fmt::format("{}?plat={}&version={}", queryUrl, agentId, version));
  // The hint follows the queue, so it disappears once the last download has started, though some
  // may still be running.
  const bool updating =
      !waitDownloadQueue.empty() && (donwloadState == DownloadState::WAIT || donwloadState == DownloadState::ING);
  GuiLayout::Horizontal([&] {
    GuiLayout::Label(buildTime);
    GuiLayout::Label(updating ? "(正在更新Lua...)" : "");
  });
  GuiLayout::Space(RowSpace);
  DrawLayoutToggles();
  GuiLayout::Space(RowSpace);
  DrawButtons();
  if (!IsOpening()) return;  // A login closed the window in this pass.
  GuiLayout::Space(RowSpace);
  GuiLayout::Horizontal([&] {
    screen_width = GuiLayout::TextField(screen_width, {.width = 100});
    screen_height = GuiLayout::TextField(screen_height, {.width = 100});
    if (GuiLayout::Button("设置分辨率")) RefleshResolution();
    if (GuiLayout::Button("一键宽屏")) {
      screen_width = "1664";
      screen_height = "768";
      RefleshResolution();
    }
  });
  GuiLayout::Space(RowSpace);
  DrawDeveloperSwitches();
  GuiLayout::Space(RowSpace);
  DrawSpeed();
}

void RuntimeLoginView::ApplyLayout(int index) {
  const bool mobile = index == 1;
  toggle_mobile_model = mobile;
  toggle_windows_model = !mobile;
  // A toggle that is on reports true in each pass, so this runs again and again with the same
  // index. The comparison keeps those calls from overwriting a size typed by hand.
  if (view_model_index != index) {
    screen_width = mobile ? "1334" : "1600";
    screen_height = mobile ? "768" : "900";
    RefleshResolution();
  }
  view_model_index = index;
}

void RuntimeLoginView::DrawLayoutToggles() {
  GuiLayout::Horizontal([&] {
    // Clicking the active toggle returns false and changes nothing, so one layout stays chosen. A
    // click on the other one calls `ApplyLayout`, which turns this one off.
    if (Toggle(toggle_mobile_model, "【手机端】界面模式")) ApplyLayout(1);
    if (Toggle(toggle_windows_model, "【pc端】界面模式")) ApplyLayout(0);
  });
}

void RuntimeLoginView::DrawButtons() {
  GuiLayout::Horizontal([&] {
    if (GuiLayout::Button("清理缓存")) {
      std::error_code ignored;
      std::filesystem::remove_all(CacheFolder(), ignored);
      // Removes all preferences, not just the keys of this window. The members keep their values,
      // and the next login stores the switches again.
      Preferences::DeleteAll();
    }
    // The button comes first in the condition so that it is drawn in any state; a press simply has
    // no effect before `FINISH`.
    if (GuiLayout::Button("正常登陆") && donwloadState == DownloadState::FINISH) Login(false);
    // A normal login in the same pass has closed the window by now, so this test stops a second
    // button from being drawn and a second login from starting.
    if (IsOpening() && GuiLayout::Button("快速登陆") && donwloadState == DownloadState::FINISH) Login(true);
  });
}

void RuntimeLoginView::Login(bool quick) {
  if (quick) {
    // Only a quick login stores the name and the server; after a normal one the next opening shows
    // those stored before.
    Preferences::SetString(UserNameKey, user_name);
    Preferences::SetString(ServerIdKey, server_id);
  }
  // The choices have to be stored before the callback runs, so that a game started by it finds the
  // current ones.
  SaveValue();
  Preferences::SetString(QuickLoginKey, quick ? "1" : "0");
  // A normal login closes the window before the game starts; a quick one lets the game start under it.
  if (!quick) Close();
  if (loginGameObj) loginGameObj->SetActive(true);
  // A copy, so that the window may be given a new callback while this one runs.
  const Action play = playGameCallBack;
  if (play) play();
  if (quick) Close();
}

void RuntimeLoginView::DrawDeveloperSwitches() {
  isOpenDeveloperSwitch = Toggle(isOpenDeveloperSwitch, "开发者模式(研发人员专用)");
  if (!isOpenDeveloperSwitch) {
    // Runs in each pass while the mode is off, so turning it on again starts with these switches
    // off, and a login in the meantime stores the saved ones among them as off.
    isUseLocalLuaFile = isOpenCheck = isLuaProfiler = isSwitchQueryUrl = isDebugLuaAB = false;
    return;
  }
  GuiLayout::Horizontal([&] {
    isUseLocalLuaFile = Toggle(isUseLocalLuaFile, "使用本地Lua(研发人员专用)");
    isOpenCheck = Toggle(isOpenCheck, "开启检查");
    isLuaProfiler = Toggle(isLuaProfiler, "开启LuaProfiler(性能调试专用)");
    isSwitchQueryUrl = Toggle(isSwitchQueryUrl, "设置QueryUrl");
  });
  if (isSwitchQueryUrl) {
    GuiLayout::Horizontal([&] {
      queryUrl = GuiLayout::TextField(queryUrl, {.width = 420});
      agentId = GuiLayout::TextField(agentId, {.width = 120});
      // Edits to the two fields send no request until this button is pressed, and a press counts
      // only when no download is outstanding.
      if (GuiLayout::Button("应用") && donwloadState == DownloadState::FINISH) {
        Clear();
        RequestQueryUrl();
      }
    });
  }
  GuiLayout::Horizontal([&] {
    isDebugLuaAB = Toggle(isDebugLuaAB, "开启外网Lua调试(外网查Bug专用)");
    if (isDebugLuaAB) {
      const std::string folder = Application::PersistentDataPath() + "/Lua";
      // The label only reports whether the folder exists; the switch stays on either way.
      GuiLayout::Label(Files::FolderExists(folder) ? folder : "找不到调试代码");
    }
  });
}

void RuntimeLoginView::DrawSpeed() {
  GuiLayout::Horizontal([&] {
    GuiLayout::Label("游戏速度:", {.width = 60});
    // The three toggles act as one choice because each is drawn from `gamSpeed`. Going from `HIGH`
    // to `LOW`, the first still reports true and sets `HIGH`, then the third sets `LOW`, which
    // stands. A click on the active one assigns nothing.
    if (Toggle(gamSpeed == GameSpeed::HIGH, "高速", {.width = 50})) gamSpeed = GameSpeed::HIGH;
    if (Toggle(gamSpeed == GameSpeed::MIN, "中速", {.width = 50})) gamSpeed = GameSpeed::MIN;
    if (Toggle(gamSpeed == GameSpeed::LOW, "低速", {.width = 50})) gamSpeed = GameSpeed::LOW;
  });
}

void RuntimeLoginView::Describe(TypeBuilder<RuntimeLoginView>& type) {
  // The registered names are plain strings, so renaming a method in C++ does not rename it for
  // those who look it up by name.
  type.Method("Clear", &RuntimeLoginView::Clear)
      .Method("RequestQueryUrl", &RuntimeLoginView::RequestQueryUrl)
      .Method("RequestManifest", &RuntimeLoginView::RequestManifest)
      .Method("DownloadLua", &RuntimeLoginView::DownloadLua)
      .Method("UpdateDownload", &RuntimeLoginView::UpdateDownload)
      .Method("RequestBuildTime", &RuntimeLoginView::RequestBuildTime)
      .Method("RefleshResolution", &RuntimeLoginView::RefleshResolution)
      .Method("SaveValue", &RuntimeLoginView::SaveValue)
      .Method("SetPlayGameCallback", &RuntimeLoginView::SetPlayGameCallback)
      .Method("IsUseLocalLuaFile", &RuntimeLoginView::IsUseLocalLuaFile)
      .Method("IsDebugLuaAB", &RuntimeLoginView::IsDebugLuaAB)
      .Method("GetCurUseSVNTime", &RuntimeLoginView::GetCurUseSVNTime)
      .Method("GetNewSvnTime", &RuntimeLoginView::GetNewSvnTime)
      .Method("GetGameSpeed", &RuntimeLoginView::GetGameSpeed);
}

}  // namespace Halcyra
