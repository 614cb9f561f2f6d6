#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// What start-up, the script loader and the memory reports ask of the developer GUI and its memory inspector, which
/// live in a higher module. app/Wiring.cpp fills the slots; an empty one gives the neutral answer: a switch is off, a
/// text is empty and a step does nothing.
struct DeveloperGate : Vell::Singleton<DeveloperGate> {
  /// Whether the scripts have switched the developer GUI on; it survives restarts.
  bool IsGUIOpening() const { return isOpen(); }
  /// Sets up the developer console and its input blocker.
  void Init() const { init(); }
  /// Opens the login window, whose play button calls `playGameCallBack`. Without a window the game starts at once.
  void ShowLoginWindow(const Vell::Action& playGameCallBack) const;
  /// Deletes the developer switches kept in the stored preferences.
  void DelAllCache() const { deleteSwitches(); }
  /// The login window's switches: scripts from loose files, or from unpacked script bundles.
  bool IsUseLocalLuaFile() const { return useLocalLua(); }
  bool IsDebugLuaAB() const { return debugLuaBundles(); }
  /// The development tree, used when the run names no source folder.
  std::string GetDataPath() const { return dataPath(); }
  /// The developer GUI's work of a frame. Its drawing is no part of start-up: app/ hosts it in each GUI pass.
  void Update() const { update(); }
  /// The memory inspector's one-line summary of graphic resources; it counts them first when asked to force it.
  std::string GetGraphicMemoryInfo(bool forceCollect) const { return graphicMemoryInfo(forceCollect); }
  /// The memory inspector's counting step of a frame, and its window.
  void TextureWindowUpdate() const { textureWindowUpdate(); }
  void TextureWindowOnGUI() const { textureWindowOnGUI(); }

  Vell::Callback<bool()> isOpen;
  Vell::Action init;
  Vell::Callback<void(Vell::Action play)> showLoginWindow;
  Vell::Action deleteSwitches;
  Vell::Callback<bool()> useLocalLua;
  Vell::Callback<bool()> debugLuaBundles;
  Vell::Callback<std::string()> dataPath;
  Vell::Action update;
  Vell::Callback<std::string(bool forceCollect)> graphicMemoryInfo;
  Vell::Action textureWindowUpdate;
  Vell::Action textureWindowOnGUI;
};

inline void DeveloperGate::ShowLoginWindow(const Vell::Action& playGameCallBack) const {
  showLoginWindow ? showLoginWindow(playGameCallBack) : playGameCallBack();
}

}  // namespace Halcyra
