#include "app/DeveloperLoginPilot.h"

#include "devtools/login/RuntimeLoginView.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/base/Log.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/gui/Gui.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Frames that the ready window is drawn before the picture, so that it shows its last state.
constexpr int SettleFrames = 2;

}  // namespace

void DeveloperLoginPilot::Update() {
  RuntimeGUIMgr& manager = RuntimeGUIMgr::Instance();
  const RuntimeLoginView& login = manager.GetLoginView();
  if (!manager.IsGUIOpening() || !login.IsOpening() ||
      login.GetDownloadState() != RuntimeLoginView::DownloadState::FINISH) {
    readyFrames = 0;
    return;
  }
  if (++readyFrames != SettleFrames) return;
  ScreenCapture::ToFile(capturePath);
  Log::Info("The developer login window is in {}", capturePath);
  if (!Gui::Press("正常登陆")) Log::Warning("The developer login window shows no \"正常登陆\"");
}

}  // namespace Halcyra
