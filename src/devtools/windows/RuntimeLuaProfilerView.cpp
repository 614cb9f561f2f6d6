#include "devtools/windows/RuntimeLuaProfilerView.h"

#include "core/startup/GameRoot.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/gui/GuiLayout.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr std::string_view ViewerHost = "127.0.0.1";
constexpr int DefaultViewerPort = 2333;

/// The game's Lua state, shared with the profiler but never owned by it.
std::shared_ptr<Qelua::LuaState> GameLuaState() {
  const GameRoot* root = GameRoot::Instance();
  return root ? root->GetSharedLuaState() : nullptr;
}

}  // namespace

void RuntimeLuaProfilerView::TryOpenLuaProfiler() {
  if (Preferences::GetInt(std::string(switchKey)) != 1 || isOpening) return;
  if (!client.Open(GameLuaState())) return;
  isOpening = true;
  isConnecting = true;
  client.Connect(std::string(ViewerHost), Settings::Get<int>("luaProfilerPort", DefaultViewerPort));
}

void RuntimeLuaProfilerView::TryCloseLuaProfiler() {
  if (!isOpening) return;
  isOpening = false;
  if (client.HasState()) client.CloseState();
  client.Close();
}

void RuntimeLuaProfilerView::TryConnect() {
  if (!isOpening || isConnecting) return;
  isConnecting = true;
  client.Connect(std::string(ViewerHost), Settings::Get<int>("luaProfilerPort", DefaultViewerPort));
}

void RuntimeLuaProfilerView::TryDisconnect() {
  if (!isOpening || !isConnecting) return;
  isConnecting = false;
  client.Close();
}

void RuntimeLuaProfilerView::SwitchAndRestart(int on) {
  Preferences::SetInt(std::string(switchKey), on);
  TryCloseLuaProfiler();
  if (GameRoot* root = GameRoot::Instance()) root->Restart();
}

void RuntimeLuaProfilerView::OnReapintWindow(int /*windowid*/) {
  GuiLayout::Horizontal([this] {
    if (GuiLayout::Button("开始调试(须重启)")) SwitchAndRestart(1);
    if (GuiLayout::Button("停止调试(须重启)")) SwitchAndRestart(0);
    if (!isOpening) return;
    if (isConnecting) {
      if (GuiLayout::Button("暂停调试")) TryDisconnect();
    } else if (GuiLayout::Button("继续调试")) {
      TryConnect();
    }
  });
}

}  // namespace Halcyra
