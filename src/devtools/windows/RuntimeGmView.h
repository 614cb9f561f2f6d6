#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/shell/RuntimeViews.h"
#include "engine/base/Vector2.h"

namespace Halcyra {

/// One button of the configured GM list.
struct GMItem {
  std::string btnName;
  std::vector<std::string> gmList;  ///< The commands, in order.
  bool autoExecute = false;         ///< Runs all the commands when the button is pressed.
};

/// The window "GM调试": a command field whose text goes to the scripts' GM entry, quick buttons, and a command list
/// from the scripts' module "config/gm_command_list" or, failing that, a built-in one. "/cmd luadebug" unpacks the
/// cached Lua bundles into loose files under "Lua" in the persistent data folder.
class RuntimeGmView final : public RuntimeBaseView {
 public:
  static constexpr std::string_view luaDebugCommand = "/cmd luadebug";

  RuntimeGmView() : RuntimeBaseView(RuntimeViewName::GM) {}

  void OnReapintWindow(int windowid) override;
  /// Reads the configured list once, and draws it while "是否使用外部命令" is on; false when it drew nothing.
  bool TryReadGmCommandFile();
  /// The built-in buttons.
  void OldVersionGm();
  /// Writes every script of the cached Lua bundles whose digest matches, below "Lua" in the persistent data folder.
  static void ReadLuaAssetBundle();
  void SetGMbarStr(std::string gmContent) { this->gmContent = std::move(gmContent); }
  void ZhuanZhi() { gmContent = "/gm zhuanzhi:"; }

  const std::string& GmContent() const { return gmContent; }
  bool IsUseFileGM() const { return isUseFileGM; }
  void SetUseFileGM(bool value) { isUseFileGM = value; }
  const std::optional<std::map<int, GMItem>>& GmItems() const { return gmItemDir; }
  int CurGmIndex() const { return curGmIndex; }

 private:
  /// Hands a command to the scripts' GM entry.
  static void Execute(const std::string& command);
  void ExecuteAndClose(const std::string& command);

  std::string gmContent;
  bool isUseFileGM = false;
  Vell::Vector2 gmCommandListScoll;
  std::optional<std::map<int, GMItem>> gmItemDir;
  bool isGMCommandFileInit = false;
  int curGmIndex = -1;
};

}  // namespace Halcyra
