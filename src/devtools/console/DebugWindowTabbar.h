#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devtools/console/IDebugWindow.h"

namespace Halcyra {

/// A row of tabs, each a window registered under a name. A slash in a name makes a nested row: "其他/设置" is the tab
/// "设置" of the tab bar "其他". Only the selected path of tabs is updated and drawn.
class DebugWindowTabbar final : public IDebugWindow {
 public:
  /// Starts empty, valid, with the first entry selected.
  void Init() override;
  /// Destroys every entry in registration order and becomes invalid and empty.
  void Destroy() override;
  /// The selected entry's work of a frame.
  void Update() override;

  /// Throws "name is invalid." for an empty name and "重复注册窗口！ " and the name for one taken on its level; on an
  /// invalid tab bar it logs an error and registers nothing. The window's own `Init` is the caller's.
  void RegisterWindow(std::string_view name, std::shared_ptr<IDebugWindow> window);

  /// The selected entry, or null.
  std::shared_ptr<IDebugWindow> SelectWindow() const;
  int SelectIndex() const { return selectIndex; }
  void SetSelectIndex(int index) { selectIndex = index; }
  const std::vector<std::string>& GetDebuggerWindowNames() const { return debuggerWindowNames; }
  void RefreshDebuggerWindowNames();
  /// The first entry of that name, or null.
  std::shared_ptr<IDebugWindow> InternalGetDebuggerWindow(std::string_view name) const;
  /// Selects the first entry of that name; false when there is none.
  bool InternalSelectDebuggerWindow(std::string_view name);
  bool IsValid() const { return isVaild; }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<IDebugWindow>>> debugWindows;
  int selectIndex = 0;
  std::vector<std::string> debuggerWindowNames;
  bool isVaild = false;
};

}  // namespace Halcyra
