#include "devtools/shell/GameRuntimeGUI.h"

#include "devtools/shell/RuntimeGUIMgr.h"
#include "devtools/shell/RuntimeGUIStyle.h"
#include "devtools/shell/RuntimeViews.h"
#include "engine/gui/GuiLayout.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

void GameRuntimeGUI::OnGUI() {
  RuntimeGUIMgr& manager = RuntimeGUIMgr::Instance();
  const std::string inUse = manager.GetCurUseSVNTime();
  const std::string latest = manager.GetNewSVNTime();
  GuiLayout::Vertical([&] {
    GuiLayout::Label(inUse, {}, RuntimeGUIStyle::GreenLabel());
    if (latest != inUse) GuiLayout::Label(latest, {}, RuntimeGUIStyle::RedLabel());
  });
  const float middle = static_cast<float>(Screen::Width()) / 2;
  if (Gui::Button({middle, 30, 60, 23}, "GM调试")) RuntimeViewMgr::Instance().OpenView(RuntimeViewName::GM);
  if (Gui::Button({middle + 60, 30, 60, 23}, "工具箱")) RuntimeViewMgr::Instance().OpenView(RuntimeViewName::TOOL);
}

}  // namespace Halcyra
