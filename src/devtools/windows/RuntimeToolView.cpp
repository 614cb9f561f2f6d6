#include "devtools/windows/RuntimeToolView.h"

#include "core/facade/WebCalls.h"
#include "core/startup/GameRoot.h"
#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/gui/GuiLayout.h"
#include "lua/LuaState.h"
#include "scene/optimiser/SceneOptimizeMgr.h"

namespace Halcyra {

using namespace Vell;

namespace {

Qelua::LuaState* GameLuaState() {
  const GameRoot* root = GameRoot::Instance();
  return root ? root->GetLuaState() : nullptr;
}

}  // namespace

void RuntimeToolView::OpenCallback() {
  m_CullDistanceFactor = Format("{0}", SceneOptimizeMgr::GetCullDistanceFactor());
  isCullEnable = SceneOptimizeMgr::GetCullEnable();
}

void RuntimeToolView::RunRemoteLua() {
  const std::string url = Settings::Get("devRemoteLuaUrl", "");
  const std::string digest = Settings::Get("devRemoteLuaMd5", "");
  if (url.empty() || digest.empty() || !GameLuaState()) return;
  WebCalls::RequestGet(url, [url, digest](bool succ, const std::string& text) {
    if (!succ) return Log::Error("RemoteLua {} failed: {}", url, text);
    if (Md5::Of(text).ToString() != Strings::ToLower(digest)) {
      return Log::Error("RemoteLua {}: its MD5 is not {}, so it does not run", url, digest);
    }
    // The state may have gone with a restart while the request ran.
    if (Qelua::LuaState* state = GameLuaState()) Guarded([&] { state->DoString(text, "LuaState"); });
  });
}

void RuntimeToolView::RunLocalLua() {
  Qelua::LuaState* state = GameLuaState();
  if (!state) return;
  const std::string path = Settings::Get("devLocalLuaPath", "D:/lua/test.lua");
  const std::optional<std::string> code = Files::TryRead(path);
  if (!code) return Log::Error("LocalLua: cannot read {}", path);
  Guarded([&] { state->DoString(*code, "@" + path); });
}

void RuntimeToolView::OnReapintWindow(int /*windowid*/) {
  GuiLayout::Space(15);
  GuiLayout::Horizontal([] {
    if (GuiLayout::Button("场景编辑")) RuntimeViewMgr::Instance().OpenView(RuntimeViewName::SCENE_EDIT);
    if (GuiLayout::Button("LuaProfiler")) RuntimeViewMgr::Instance().OpenView(RuntimeViewName::LUA_PROFILER);
    if (GuiLayout::Button("RemoteLua")) RunRemoteLua();
    if (GuiLayout::Button("LocalLua")) RunLocalLua();
  });
  GuiLayout::Horizontal([this] {
    GuiLayout::Label("裁剪因子:");
    m_CullDistanceFactor = GuiLayout::TextField(m_CullDistanceFactor);
    if (GuiLayout::Button("设置场景裁剪因子")) {
      if (const std::optional<double> factor = Strings::ParseDouble(m_CullDistanceFactor)) {
        SceneOptimizeMgr::SetCullDistanceFactor(static_cast<float>(*factor));
      }
    }
    if (GuiLayout::Button(isCullEnable ? "关闭场景裁剪" : "打开场景裁剪")) {
      isCullEnable = !isCullEnable;
      SceneOptimizeMgr::SetCullEnable(isCullEnable, false);
    }
  });
}

}  // namespace Halcyra
