#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/shell/GameRuntimeGUI.h"
#include "devtools/shell/RuntimeGUIBlock.h"
#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {
class Object;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

class DebugRuntimeGUI;
class ResourceRecorderRuntimeGUI;
class RuntimeGmView;
class RuntimeLoginView;
class RuntimeLuaProfilerView;
class RuntimeSceneView;
class RuntimeToolView;

/// The developer GUI: its windows, the top bar, the debug console and the input blocker, made once for the process.
/// All of it stays inert until a script opens the gate, which then stays open for the life of the process; the next
/// start of the game's root shows the developer login.
class RuntimeGUIMgr final : public Vell::Singleton<RuntimeGUIMgr> {
 public:
  using LoadObjectCallback =
      Vell::Callback<void(const std::string& bundleName, const std::string& assetName, const Vell::Ref<Vell::Object>&)>;

  static void Describe(Vell::TypeBuilder<RuntimeGUIMgr>& type);

  ~RuntimeGUIMgr();

  /// Opens the gate; once open, it stays so.
  void ForceOpenGUI();
  /// Whether a script has opened the developer gate.
  bool IsGUIOpening() const { return isForceOpenGui; }
  /// Sets up the debug console and finds the scene's input blocker.
  void Init();
  /// The login window's and the console's work of a frame, while the gate is open.
  void Update();
  /// Draws the top bar, the console and the open window, while the gate is open; and the resource recorder once it
  /// has been shown.
  void OnGUI();
  /// Closes the debug console's tabs and tells every window that the game stopped; the Lua profiler disconnects.
  void OnGameStop();
  /// Tells every window that the process is ending; the Lua profiler disconnects.
  void OnApplicationQuit();
  /// Opens the login window, whose play button calls `playGameCallBack`.
  void ShowLoginWindow(Vell::Action playGameCallBack);
  /// Deletes the developer switches kept in the stored preferences.
  static void DelAllCache();
  /// The development tree beside the packaged files.
  static std::string GetDataPath();
  /// Whether scripts load from the loose development tree, as the login window's "使用本地Lua" switch says.
  bool IsUseLocalLuaFile() const;
  /// Whether scripts load from the "Lua" folder under persistent data, as the login window's Lua debugging switch says.
  bool IsDebugLuaAB() const;
  /// The first build time that the development server gave this run; empty until one came.
  std::string GetCurUseSVNTime() const;
  /// The latest build time that the development server gave; empty until one came.
  std::string GetNewSVNTime() const;
  /// 0 high, 1 middle, 2 low.
  int GetGameSpeed() const;
  /// Connects the game's Lua state to the profiler viewer on this machine, at the setting `luaProfilerPort`, when the
  /// login window's profiler switch is stored on and it is not connected yet.
  void TryOpenLuaProfiler();
  /// From now on draws the resource recorder, gate or no gate.
  void ShowResourceRecorderWindow();
  /// What hears of every asset loaded through the developer tools, with its bundle and name; none hears nothing.
  void SetLoadObjectCallback(LoadObjectCallback callback) { loadAssetCallback = std::move(callback); }
  const LoadObjectCallback& GetLoadObjectCallback() const { return loadAssetCallback; }
  /// Tells the load observer, if any, of a loaded asset.
  void OnLoadObject(const std::string& bundleName, const std::string& assetName, const Vell::Ref<Vell::Object>& object);
  /// The debug console: its floating button and tabbed window.
  DebugRuntimeGUI& GetDebugGUI() { return *debugRuntimeGUI; }
  /// The input blocker that lies under the open developer windows.
  RuntimeGUIBlock& GetGUIBlock() { return guiBlockRuntimeGUI; }
  ResourceRecorderRuntimeGUI& GetResourceRecorder() { return *resourceRecorderRumtimeGUI; }
  RuntimeLoginView& GetLoginView() { return *loginView; }
  RuntimeToolView& GetToolView() { return *toolView; }
  RuntimeGmView& GetGmView() { return *gmView; }
  RuntimeSceneView& GetSceneView() { return *sceneView; }
  RuntimeLuaProfilerView& GetLuaProfilerView() { return *luaProfilerView; }
  /// The screen rectangles, in pixels, of what the developer GUI keeps drawn whichever window is open: the top bar
  /// and the console's button while the gate is open, and the recorder once shown, as each was last drawn. A tool
  /// that opens over the game keeps clear of them.
  std::vector<Vell::Rect> ClaimedScreen() const;
  /// Deactivates the scene object "Loading", when there is one.
  static void HideLoadingView();

 private:
  friend class Vell::Singleton<RuntimeGUIMgr>;
  RuntimeGUIMgr();

  void DrawResourceRecorder();

  bool isForceOpenGui = false;
  // Made in this order: the windows register themselves as they are made.
  std::unique_ptr<RuntimeLoginView> loginView;
  std::unique_ptr<RuntimeToolView> toolView;
  std::unique_ptr<RuntimeGmView> gmView;
  std::unique_ptr<RuntimeSceneView> sceneView;
  std::unique_ptr<RuntimeLuaProfilerView> luaProfilerView;
  GameRuntimeGUI gameRuntimeGUI;
  std::unique_ptr<ResourceRecorderRuntimeGUI> resourceRecorderRumtimeGUI;
  std::unique_ptr<DebugRuntimeGUI> debugRuntimeGUI;
  RuntimeGUIBlock guiBlockRuntimeGUI;
  LoadObjectCallback loadAssetCallback;
  Vell::Rect recorderDrawn;  ///< The recorder's panel, in screen pixels, as last drawn.
};

}  // namespace Halcyra
