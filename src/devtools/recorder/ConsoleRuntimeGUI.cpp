/*
 * Redraws the whole console on each GUI pass: the version labels, the toggle and, while that is
 * on, a window whose body is ShowConsole. The command field's text, GM, links the parts: presets
 * and the reflected methods overwrite it, the text field edits it, and the send button passes it
 * to SendCommands. From there each command reaches the scripts through the game root, so without a
 * root nothing is sent.
 */
#include "devtools/recorder/ConsoleRuntimeGUI.h"

#include <array>
#include <span>
#include <string_view>

#include "core/startup/GameRoot.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "devtools/shell/RuntimeGUIStyle.h"
#include "engine/base/Log.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Both views point into string literals, which live as long as the program; a view of a temporary
// string would dangle.
struct Preset {
  std::string_view label;
  std::string_view command;
};

constexpr std::array row1 = {Preset{"Gmlist", "/cmd gmlist 4"}, Preset{"GmAdditem", "/gm additem:101 1 0"},
                             Preset{"GmActiveNextState", "/gm activitynextstate:5"},
                             Preset{"GM获得", "/cmd quickitem"}};
constexpr std::array row2 = {
    Preset{"清空货币", "/gm decmoney:9999999999"}, Preset{"设置VIP", "/gm setvip:12"},
    Preset{"加钱", "/gm addmoney:9999999999"},     Preset{"充值", "/gm addchongzhi:9999999999"},
    Preset{"清空背包", "/gm clearbag:"},           Preset{"增加攻击力", "/gm changegongji:9999999999"}};
// The space that ends the second command goes into the field too, so an argument typed after it is
// already separated.
constexpr std::array row3 = {Preset{"转职", "/gm zhuanzhi:"}, Preset{"热执行代码", "/cmd InsertLua "}};
constexpr std::array row4 = {Preset{"加等级", "/gm setrolelevel:300"},  Preset{"加科技点", "/gm xingchen:1 1000"},
                             Preset{"加科技币", "/gm xingchen:2 1000"}, Preset{"resetdaycount", "/gm resetdaycount:"},
                             Preset{"addday", "/gm addday:"},           Preset{"服务器热更新", "/gm hotupdate:"}};
// The series fill the field with one command a line.
constexpr std::array row5 = {
    Preset{"男职业一键获取15阶装备",
           "/gm zhuanzhi:\n/gm additem:189 1 0\n/gm additem:1189 1 0\n/gm additem:2189 1 0\n/gm additem:3189 1 0\n"
           "/gm additem:4189 1 0\n/gm additem:5189 1 0\n/gm additem:6189 1 0\n/gm additem:7189 1 0\n"
           "/gm additem:8189 1 0\n/gm additem:9189 1 0"},
    Preset{"女职业一键获取15阶装备",
           "/gm zhuanzhi:\n/gm additem:389 1 0\n/gm additem:1389 1 0\n/gm additem:2389 1 0\n/gm additem:3389 1 0\n"
           "/gm additem:4389 1 0\n/gm additem:5389 1 0\n/gm additem:6189 1 0\n/gm additem:7189 1 0\n"
           "/gm additem:8189 1 0\n/gm additem:9189 1 0"},
    Preset{"跳任务", "/gm jumptotrunk:1880"},
    Preset{"添加6件神兽装备",
           "/gm additem:22544 1 0\n/gm additem:22550 1 0\n/gm additem:22556 1 0\n/gm additem:22562 1 0\n"
           "/gm additem:22568 1 0\n/gm additem:23626 1 0"},
};

}  // namespace

void ConsoleRuntimeGUI::OnGUI() {
  RuntimeGUIMgr& manager = RuntimeGUIMgr::Instance();
  GuiLayout::Vertical([&] {
    const std::string inUse = manager.GetCurUseSVNTime();
    GuiLayout::Label(inUse, {}, RuntimeGUIStyle::GreenLabel());
    const std::string latest = manager.GetNewSVNTime();
    // The second label appears only when the two version texts differ; equal versions show the
    // green one alone.
    if (latest != inUse) GuiLayout::Label(latest, {}, RuntimeGUIStyle::RedLabel());
  });
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  isConsoleShow = Gui::Toggle({(width - 30) / 2, 30, 120, 23}, isConsoleShow, "显示控制台");
  if (!isConsoleShow) {
    // Undoes the ShowRect below; it runs on every pass with the console closed, so switching the
    // toggle off needs no separate handling.
    manager.GetGUIBlock().HideRect();
    return;
  }
  // Recomputed on each pass, so the window stays centred when the screen size changes: on 1280 by
  // 720 its corner is at (290, 210).
  windowRect = {(width - 700) / 2, (height - 300) / 2, 700, 300};
  Gui::Window(0, windowRect, "控制台", [this] { ShowConsole(0); });
  manager.GetGUIBlock().ShowRect(windowRect, 1);
}

void ConsoleRuntimeGUI::ShowConsole(int /*windowid*/) {
  GuiLayout::Horizontal([&] {
    if (GuiLayout::Button("重新登陆", {.height = 40})) {
      if (GameRoot* root = GameRoot::Instance()) root->Restart();
    }
    GuiLayout::Space(10);
    // The field returns the edited text, which must be stored back or typing would be lost at the
    // next pass. The send button after it therefore sees this pass's edit.
    GM = GuiLayout::TextField(GM, {.height = 40, .minWidth = 1});
    if (GuiLayout::Button("发送命令", {.width = 100, .height = 40})) SendCommands(GM);
  });
  GuiLayout::Space(10);
  // The rows are arrays of different lengths and so of different types; spans let one loop walk
  // them all without copying.
  for (const std::span<const Preset> row :
       {std::span<const Preset>(row1), std::span<const Preset>(row2), std::span<const Preset>(row3),
        std::span<const Preset>(row4), std::span<const Preset>(row5)}) {
    GuiLayout::Horizontal([&] {
      for (const Preset& preset : row) {
        // Only replaces the field's text. Nothing runs until the send button is pressed, so a
        // preset can be completed or changed first.
        if (GuiLayout::Button(preset.label)) GM = preset.command;
      }
    });
  }
  GuiLayout::Space(10);
  GuiLayout::Horizontal([&] {
    if (GuiLayout::Button("跑新手资源")) RuntimeGUIMgr::Instance().ShowResourceRecorderWindow();
  });
}

void ConsoleRuntimeGUI::SendCommands(const std::string& commands) {
  const GameRoot* root = GameRoot::Instance();
  if (!root) return;
  // Text without a line break is handed over as it stands, even when empty, whereas empty lines
  // within a series are skipped.
  if (commands.find('\n') == std::string::npos) {
    Guarded([&] { root->ExecuteGm(commands); });
    return;
  }
  size_t start = 0;
  while (start <= commands.size()) {
    // Without a further line break, find returns npos and min cuts it to the text's size, so the
    // last line needs no line break. For "a\nb", size 3, the lines are [0, 1) and [2, 3), then
    // start becomes 4 and the loop ends. A line break at the very end yields one empty line, which
    // is skipped.
    const size_t end = std::min(commands.find('\n', start), commands.size());
    const std::string line = commands.substr(start, end - start);
    if (!line.empty()) Guarded([&] { root->ExecuteGm(line); });
    start = end + 1;
  }
}

void ConsoleRuntimeGUI::Describe(TypeBuilder<ConsoleRuntimeGUI>& type) {
  type.Method("ZhuanZhi", &ConsoleRuntimeGUI::ZhuanZhi).Method("SetGMbarStr", &ConsoleRuntimeGUI::SetGMbarStr);
}

}  // namespace Halcyra
