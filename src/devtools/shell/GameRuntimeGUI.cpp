#include "devtools/shell/GameRuntimeGUI.h"

#include <algorithm>

#include "devtools/shell/RuntimeGUIMgr.h"
#include "devtools/shell/RuntimeGUIStyle.h"
#include "devtools/shell/RuntimeViews.h"
#include "engine/gui/GuiLayout.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float barTop = 30;        ///< Pixels from the top of the screen.
constexpr float buttonWidth = 60;   ///< Pixels.
constexpr float buttonHeight = 23;  ///< Pixels.
constexpr float labelGap = 8;       ///< Pixels between the buttons and the build times.

}  // namespace

void GameRuntimeGUI::OnGUI() {
  RuntimeGUIMgr& manager = RuntimeGUIMgr::Instance();
  const std::string inUse = manager.GetCurUseSVNTime();
  const std::string latest = manager.GetNewSVNTime();
  const auto width = static_cast<float>(Screen::Width());
  const float middle = width / 2;
  if (Gui::Button({middle, barTop, buttonWidth, buttonHeight}, "GM调试")) {
    RuntimeViewMgr::Instance().OpenView(RuntimeViewName::GM);
  }
  if (Gui::Button({middle + buttonWidth, barTop, buttonWidth, buttonHeight}, "工具箱")) {
    RuntimeViewMgr::Instance().OpenView(RuntimeViewName::TOOL);
  }
  // The build times go beside the buttons: the top left corner is the console's button's and the memory inspector's.
  const float left = middle + 2 * buttonWidth + labelGap;
  // On a dark backing, as the buttons are, so that they read over a bright sky.
  GuiStyle backing = GuiSkin::Current().box;
  backing.margin = {};
  backing.padding = {4, 4, 0, 0};
  Rect times;
  GuiLayout::Area({left, barTop, std::max(width - left, 0.0F), 3 * buttonHeight}, [&] {
    GuiLayout::Horizontal([&] {
      times = GuiLayout::Vertical(
          [&] {
            GuiLayout::Label(inUse, {.stretchWidth = false}, RuntimeGUIStyle::GreenLabel());
            if (latest != inUse) GuiLayout::Label(latest, {.stretchWidth = false}, RuntimeGUIStyle::RedLabel());
          },
          {.stretchWidth = false}, backing);
      GuiLayout::FlexibleSpace();
    });
  });
  if (Gui::Pass() == GuiPass::Layout) return;
  const float bottom = std::max(barTop + buttonHeight, barTop + times.YMax());
  drawn = Rect::MinMax(middle, barTop, std::max(middle + 2 * buttonWidth, left + times.XMax()), bottom);
}

}  // namespace Halcyra
