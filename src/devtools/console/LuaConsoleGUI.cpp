/*
 * Draws the shared output text above an input area and passes what is sent to the game root. Send
 * adds the text to the history and the output before the scripts run, and Recall steps an index
 * through that history to refill the input.
 */
#include "devtools/console/LuaConsoleGUI.h"

#include <algorithm>

#include "core/diagnostics/LuaConsole.h"
#include "core/startup/GameRoot.h"
#include "engine/base/Log.h"
#include "engine/gui/GuiLayout.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float endOfOutput = 9e9F;
/// What the window keeps besides the output: title, two tab rows, the input, four buttons and margins.
constexpr float aroundTheOutput = 24 + 2 * 44 + 100 + 4 * 34 + 60;
constexpr float shortestOutput = 100;

}  // namespace

void LuaConsoleGUI::Init() { LuaConsole::Content() = "不要在这里输入指令，这是输出内容"; }

void LuaConsoleGUI::OnDraw() {
  GuiLayout::Vertical([&] {
    // Taken anew in each pass, so what is typed into the output area is dropped.
    m_szContentText = LuaConsole::Content();
    // The other parts add up to 408, so a 1080 high screen leaves 672 at scale 1, and 1350 - 408 =
    // 942 at scale 0.8.
    GuiLayout::ScrollView(
        m_ContentScroll, [&] { m_szContentText = GuiLayout::TextArea(m_szContentText); },
        {.height = std::max(shortestOutput, static_cast<float>(Screen::Height()) / Gui::Scale().y - aroundTheOutput)});
    m_szInputText = GuiLayout::TextArea(m_szInputText, {.height = 100});
    if (GuiLayout::Button("Send")) Send();
    if (GuiLayout::Button("上一条")) Recall(-1);
    if (GuiLayout::Button("下一条")) Recall(1);
    if (GuiLayout::Button("清除输出历史(清不定时手动点一下，vell不允许文本过长)")) {
      LuaConsole::Content().clear();
      uodateKeyBoard();
    }
  });
}

void LuaConsoleGUI::Send() {
  if (m_szInputText.empty()) return;
  const std::string input = std::exchange(m_szInputText, {});
  m_TxtList.push_back(input);
  LuaConsole::Content() += "\n" + input;
  if (const GameRoot* root = GameRoot::Instance()) Guarded([&] { root->LuaConsoleGm(input); });
  // One past the newest entry, so with three texts sent the first step back goes from 3 to 2, the
  // newest.
  m_nCurTxtIndex = static_cast<int>(m_TxtList.size());
  uodateKeyBoard();
  m_ContentScroll = {0, endOfOutput};
}

void LuaConsoleGUI::Recall(int step) {
  if (m_TxtList.empty()) return;
  const int last = static_cast<int>(m_TxtList.size()) - 1;
  m_nCurTxtIndex = std::clamp(m_nCurTxtIndex + step, 0, last);
  m_szInputText = m_TxtList[static_cast<size_t>(m_nCurTxtIndex)];
  uodateKeyBoard();
}

void LuaConsoleGUI::uodateKeyBoard() {
  oldKeyboardControl = Gui::KeyboardFocus();
  Gui::SetKeyboardFocus(0);
}

}  // namespace Halcyra
