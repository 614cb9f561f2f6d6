#pragma once

#include <string>

#include "engine/base/Rect.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// An older GM console: the toggle "显示控制台" at the top of the screen opens a fixed window with a restart button,
/// a command field sent to the scripts' GM entry, and preset buttons that fill the field. Nothing hosts it by itself:
/// a component that wants it calls `OnGUI` in its GUI pass.
class ConsoleRuntimeGUI {
 public:
  static void Describe(Vell::TypeBuilder<ConsoleRuntimeGUI>& type);

  void OnGUI();
  /// The window's contents.
  void ShowConsole(int windowid);
  /// Fills the command field with "/gm zhuanzhi:", the class change command, for the tester to finish.
  void ZhuanZhi() { GM = "/gm zhuanzhi:"; }
  /// Puts that text in the command field, replacing what was there; "发送命令" sends it.
  void SetGMbarStr(const std::string& gmContent) { GM = gmContent; }
  const std::string& GetGM() const { return GM; }
  bool IsConsoleShow() const { return isConsoleShow; }

  /// Hands each line of the field to the scripts' GM entry: a series button fills it with one command a line.
  static void SendCommands(const std::string& commands);

 private:
  Vell::Rect windowRect;
  bool isConsoleShow = false;
  std::string GM;
};

}  // namespace Halcyra
