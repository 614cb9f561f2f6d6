/*
 * Owns the developer windows and forwards the program's life cycle to them: set-up, updates, GUI
 * passes, game stop and quit. ForceOpenGUI opens the gate that Update and most of OnGUI depend on;
 * the resource recorder is drawn outside that gate. Windows opened by name go through
 * RuntimeViewMgr, while the console, the top bar and the recorder are drawn directly. The
 * rectangles remembered while drawing are what ClaimedScreen later reports.
 */
#include "devtools/shell/RuntimeGUIMgr.h"

#include <algorithm>
#include <array>

#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/login/RuntimeLoginView.h"
#include "devtools/recorder/ResourceRecorderRuntimeGUI.h"
#include "devtools/scene/RuntimeSceneView.h"
#include "devtools/shell/RuntimeGUIStyle.h"
#include "devtools/shell/RuntimeViews.h"
#include "devtools/windows/RuntimeGmView.h"
#include "devtools/windows/RuntimeLuaProfilerView.h"
#include "devtools/windows/RuntimeToolView.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/gui/GuiLayout.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

RuntimeGUIMgr::RuntimeGUIMgr()
    : loginView(std::make_unique<RuntimeLoginView>()),
      toolView(std::make_unique<RuntimeToolView>()),
      gmView(std::make_unique<RuntimeGmView>()),
      sceneView(std::make_unique<RuntimeSceneView>()),
      luaProfilerView(std::make_unique<RuntimeLuaProfilerView>()),
      resourceRecorderRumtimeGUI(std::make_unique<ResourceRecorderRuntimeGUI>()),
      debugRuntimeGUI(std::make_unique<DebugRuntimeGUI>()) {}

// Defined here, where the views' full types are included, because destroying a std::unique_ptr
// needs a complete type.
RuntimeGUIMgr::~RuntimeGUIMgr() = default;

void RuntimeGUIMgr::ForceOpenGUI() {
  // Later calls return at once, so the styles are not set up again from here.
  if (isForceOpenGui) return;
  isForceOpenGui = true;
  RuntimeGUIStyle::Init();
}

void RuntimeGUIMgr::Init() {
  debugRuntimeGUI->Init();
  // The blocker reads IsGUIOpening during this call and keeps the answer, so the GUI has to be
  // opened beforehand for the blocker to work.
  guiBlockRuntimeGUI.Init();
}

void RuntimeGUIMgr::Update() {
  if (!isForceOpenGui) return;
  loginView->Update();
  debugRuntimeGUI->Update();
}

void RuntimeGUIMgr::OnGUI() {
  // The recorder draws once a script or a button has asked for it, gate or no gate; its flag is the only cost.
  if (resourceRecorderRumtimeGUI->IsShown()) DrawResourceRecorder();
  if (!isForceOpenGui) return;
  gameRuntimeGUI.OnGUI();
  debugRuntimeGUI->OnGUI();
  RuntimeViewMgr::Instance().OnGUI();
}

void RuntimeGUIMgr::DrawResourceRecorder() {
  // Below the console's button, and narrow enough to stay left of a panel centred on a 1280 x 720 screen: the centred
  // windows cover it while they are open.
  const auto height = static_cast<float>(Screen::Height());
  // Kept at 80 pixels or lower down the screen, and always 4 pixels clear of the icon: an icon
  // ending at 40 gives 80, and one ending at 90 gives 94.
  const Vector2 corner(10, std::max(80.0F, debugRuntimeGUI->StartingIconBottom() + 4));
  // On a panel of its own, as wide and tall as what it shows, so that the game does not read through its rows.
  Rect panel;
  // The area leaves 10 pixels free at the bottom: on a 720-pixel screen with the corner at 80 it
  // is 630 high. The panel inside takes only the size of its contents.
  GuiLayout::Area({corner.x, corner.y, 360, height - corner.y - 10}, [&] {
    panel = GuiLayout::Vertical([this] { resourceRecorderRumtimeGUI->OnGUI(); }, {.stretchWidth = false},
                                GuiSkin::Current().box);
  });
  // A layout pass only measures, so its rectangle is not kept and the last drawn one stays. The
  // panel's position is relative to the area, hence the corner is added to get screen pixels.
  if (Gui::Pass() != GuiPass::Layout) recorderDrawn = {corner + panel.Position(), panel.Size()};
}

// Lists the screen parts that the developer GUI occupies, as they were last drawn. Windows opened
// through RuntimeViewMgr are not in the list.
std::vector<Rect> RuntimeGUIMgr::ClaimedScreen() const {
  std::vector<Rect> claimed;
  if (isForceOpenGui) {
    claimed.push_back(gameRuntimeGUI.drawn);
    // The full window is the one that the developer opened over everything, and closes it again.
    if (!debugRuntimeGUI->ShowFullWindow()) claimed.push_back(debugRuntimeGUI->IconScreenRect());
  }
  if (resourceRecorderRumtimeGUI->IsShown()) claimed.push_back(recorderDrawn);
  // Drops rectangles without an area, such as that of a part that is shown but has not been drawn
  // yet.
  std::erase_if(claimed, [](const Rect& rect) { return rect.width <= 0 || rect.height <= 0; });
  return claimed;
}

void RuntimeGUIMgr::OnGameStop() {
  debugRuntimeGUI->Destroy();
  RuntimeViewMgr::Instance().OnGameStop();
}

void RuntimeGUIMgr::OnApplicationQuit() { RuntimeViewMgr::Instance().OnApplicationQuit(); }

// Sets the styles up itself, so it can be called before ForceOpenGUI. This class still updates and
// draws the view only once the gate is open. The callback is stored before the view opens, so it
// is in place when the view first appears.
void RuntimeGUIMgr::ShowLoginWindow(Action playGameCallBack) {
  RuntimeGUIStyle::Init();
  loginView->SetPlayGameCallback(std::move(playGameCallBack));
  RuntimeViewMgr::Instance().OpenView(RuntimeViewName::LOGIN);
}

// Deletes just these saved preferences; all others stay.
void RuntimeGUIMgr::DelAllCache() {
  static constexpr std::array keys = {"is_local_windows_debug_exe_quick_login",
                                      "is_local_windows_debug_exe_lua",
                                      "local_windows_debug_exe_net_speed",
                                      "local_windows_debug_exe_query_url",
                                      "local_windows_debug_exe_agent_id",
                                      "is_local_windows_debug_exe_lua_ab",
                                      "is_local_windows_debug_check"};
  for (const char* key : keys) Preferences::DeleteKey(key);
}

// Climbs four folders from the data path and enters Assets there: "/w/a/b/c/d" leads to
// "/w/Assets". The dots stay in the returned string, which is not normalised or checked for
// existence.
std::string RuntimeGUIMgr::GetDataPath() { return Application::DataPath() + "/../../../../Assets"; }

bool RuntimeGUIMgr::IsUseLocalLuaFile() const { return loginView->IsUseLocalLuaFile(); }
bool RuntimeGUIMgr::IsDebugLuaAB() const { return loginView->IsDebugLuaAB(); }
std::string RuntimeGUIMgr::GetCurUseSVNTime() const { return loginView->GetCurUseSVNTime(); }
std::string RuntimeGUIMgr::GetNewSVNTime() const { return loginView->GetNewSvnTime(); }
int RuntimeGUIMgr::GetGameSpeed() const { return loginView->GetGameSpeed(); }
void RuntimeGUIMgr::TryOpenLuaProfiler() { luaProfilerView->TryOpenLuaProfiler(); }
// Works with the gate closed too, since OnGUI tests the recorder before the gate.
void RuntimeGUIMgr::ShowResourceRecorderWindow() { resourceRecorderRumtimeGUI->ShowGUI(); }

void RuntimeGUIMgr::OnLoadObject(const std::string& bundleName, const std::string& assetName,
                                 const Ref<Object>& object) {
  // The callback is optional; without one the notice is dropped.
  if (loadAssetCallback) loadAssetCallback(bundleName, assetName, object);
}

void RuntimeGUIMgr::HideLoadingView() {
  if (GameObject* loading = GameObject::Find("Loading")) loading->SetActive(false);
}

// Registers the class for access by name. The static functions are wrapped in lambdas that take an
// unused instance, so they are called like the other methods. The console and the blocker are
// returned as pointers, so a caller works on the manager's own objects, which live as long as it
// does.
void RuntimeGUIMgr::Describe(TypeBuilder<RuntimeGUIMgr>& type) {
  type.Alias("Halcyra.Singleton_RuntimeGUIMgr")
      // The developer GUI of the process, made at the first use.
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("ForceOpenGUI", &RuntimeGUIMgr::ForceOpenGUI)
      .Method("IsGUIOpening", &RuntimeGUIMgr::IsGUIOpening)
      .Method("Init", &RuntimeGUIMgr::Init)
      .Method("Update", &RuntimeGUIMgr::Update)
      .Method("OnGUI", &RuntimeGUIMgr::OnGUI)
      .Method("OnGameStop", &RuntimeGUIMgr::OnGameStop)
      .Method("OnApplicationQuit", &RuntimeGUIMgr::OnApplicationQuit)
      .Method("ShowLoginWindow", &RuntimeGUIMgr::ShowLoginWindow)
      .Method("DelAllCache", [](RuntimeGUIMgr& /*self*/) { DelAllCache(); })
      .Method("GetDataPath", [](RuntimeGUIMgr& /*self*/) { return GetDataPath(); })
      .Method("IsUseLocalLuaFile", &RuntimeGUIMgr::IsUseLocalLuaFile)
      .Method("IsDebugLuaAB", &RuntimeGUIMgr::IsDebugLuaAB)
      .Method("GetCurUseSVNTime", &RuntimeGUIMgr::GetCurUseSVNTime)
      .Method("GetNewSVNTime", &RuntimeGUIMgr::GetNewSVNTime)
      .Method("GetGameSpeed", &RuntimeGUIMgr::GetGameSpeed)
      .Method("TryOpenLuaProfiler", &RuntimeGUIMgr::TryOpenLuaProfiler)
      .Method("ShowResourceRecorderWindow", &RuntimeGUIMgr::ShowResourceRecorderWindow)
      .Method("SetLoadObjectCallback", &RuntimeGUIMgr::SetLoadObjectCallback)
      .Method("OnLoadObject", &RuntimeGUIMgr::OnLoadObject)
      .Method("GetDebugGUI", [](RuntimeGUIMgr& self) { return &self.GetDebugGUI(); })
      .Method("GetGUIBlock", [](RuntimeGUIMgr& self) { return &self.GetGUIBlock(); });
}

}  // namespace Halcyra
