#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/console/IDebugWindow.h"
#include "engine/base/Vector2.h"

namespace Halcyra {

/// The console's Lua tab: what is typed goes to the scripts' console entry, and the shared text `LuaConsole.szContent`,
/// to which the scripts append their answers, is shown above it. The texts sent can be called back one by one.
class LuaConsoleGUI final : public IDebugWindow {
 public:
  /// Puts the greeting into the shared text.
  void Init() override;
  void OnDraw() override;

  /// Remembers which control had the keyboard and takes it from all of them.
  void uodateKeyBoard();

  const std::vector<std::string>& History() const { return m_TxtList; }
  int HistoryIndex() const { return m_nCurTxtIndex; }
  const std::string& Input() const { return m_szInputText; }
  /// Fills the input area, as typing would.
  void SetInput(std::string text) { m_szInputText = std::move(text); }

 private:
  void Send();
  void Recall(int step);

  Vell::Vector2 m_ContentScroll;
  std::string m_szContentText;
  std::string m_szInputText;
  std::vector<std::string> m_TxtList;
  int m_nCurTxtIndex = 0;
  uint64_t oldKeyboardControl = 0;
};

}  // namespace Halcyra
