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
  bool IsGUIOpening() const { return isForceOpenGui; }
  /// Sets up the debug console and finds the scene's input blocker.
  void Init();
  /// The login window's and the console's work of a frame, while the gate is open.
  void Update();
  /// Draws the top bar, the console and the open window, while the gate is open; and the resource recorder once it
  /// has been shown.
  void OnGUI();
  void OnGameStop();
  void OnApplicationQuit();
  /// Opens the login window, whose play button calls `playGameCallBack`.
  void ShowLoginWindow(Vell::Action playGameCallBack);
  /// Deletes the developer switches kept in the stored preferences.
  static void DelAllCache();
  /// The development tree beside the packaged files.
  static std::string GetDataPath();
  bool IsUseLocalLuaFile() const;
  bool IsDebugLuaAB() const;
  /// The first and the latest build time that the development server gave.
  std::string GetCurUseSVNTime() const;
  std::string GetNewSVNTime() const;
  /// 0 high, 1 middle, 2 low.
  int GetGameSpeed() const;
  void TryOpenLuaProfiler();
  void ShowResourceRecorderWindow();
  void SetLoadObjectCallback(LoadObjectCallback callback) { loadAssetCallback = std::move(callback); }
  const LoadObjectCallback& GetLoadObjectCallback() const { return loadAssetCallback; }
  /// Tells the load observer, if any, of a loaded asset.
  void OnLoadObject(const std::string& bundleName, const std::string& assetName, const Vell::Ref<Vell::Object>& object);
  DebugRuntimeGUI& GetDebugGUI() { return *debugRuntimeGUI; }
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
