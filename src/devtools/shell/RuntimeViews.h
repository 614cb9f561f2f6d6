#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/base/Rect.h"
#include "engine/base/Singleton.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The developer windows' names, which are also their titles.
struct RuntimeViewName {
  static constexpr std::string_view LOGIN = "登陆";
  static constexpr std::string_view TOOL = "工具栏";
  static constexpr std::string_view GM = "GM调试";
  static constexpr std::string_view SCENE_EDIT = "场景编辑";
  static constexpr std::string_view LUA_PROFILER = "luaProfiler";
};

/// The base of every developer window. A window registers itself under its name when it is made, and draws only while
/// it is open, at the rectangle `GetWindowRect` gives in each pass: it cannot be dragged.
class RuntimeBaseView {
 public:
  explicit RuntimeBaseView(std::string_view viewName);
  virtual ~RuntimeBaseView() = default;
  RuntimeBaseView(const RuntimeBaseView&) = delete;
  RuntimeBaseView& operator=(const RuntimeBaseView&) = delete;

  /// 700 by 400, centred as if it were 300 high.
  virtual Vell::Rect GetWindowRect();
  /// Draws the window's contents.
  virtual void OnReapintWindow(int /*windowid*/) {}
  virtual void OpenCallback() {}
  virtual void CloseCallback() {}
  virtual void OnGameStop() {}
  virtual void OnApplicationQuit() {}

  /// Open and `Close` change this window only, and only when its state differs.
  void Open();
  void Close();
  bool IsOpening() const { return isOpening; }
  const std::string& ViewName() const { return viewName; }
  /// Draws the window when it is open, and lays the input blocker under it.
  void OnGUI();
  /// What the window draws inside: its contents, then the close button.
  void OnWindowsFun(int windowid);

 protected:
  bool isBlock = true;        ///< Lays the input blocker under the window.
  bool isHadCloseBtn = true;  ///< Draws "关闭窗口" below the contents.
  int windowsId = 0;

 private:
  friend class RuntimeViewMgr;

  bool isOpening = false;
  std::string viewName;
};

/// The developer windows by name, in the order they were made; at most one is open when they are opened through it.
class RuntimeViewMgr final : public Vell::Singleton<RuntimeViewMgr> {
 public:
  static void Describe(Vell::TypeBuilder<RuntimeViewMgr>& type);

  /// Throws when the name is taken.
  void RegisterView(std::string_view viewName, RuntimeBaseView& view);
  RuntimeBaseView* GetView(std::string_view viewName);
  /// Closes every open window, then opens this one, even when it was the open one. Logs an unknown name.
  void OpenView(std::string_view viewName);
  /// Closes the window of that name; nothing for an unknown name.
  void CloseView(std::string_view viewName);
  /// Closes every developer window.
  void CloseAll();
  /// Takes the input blocker away, then draws each open window, which lays it again.
  void OnGUI();
  void OnGameStop();
  void OnApplicationQuit();

 private:
  friend class Vell::Singleton<RuntimeViewMgr>;
  RuntimeViewMgr() = default;

  Vell::OrderedMap<std::string, RuntimeBaseView*> viewDic;
};

}  // namespace Halcyra
