/*
 * Runs the life of the developer windows: each registers its address with the manager on
 * construction, and the manager then passes opening, closing, drawing and the stop and quit events
 * on to them. The open flag sits in the window itself, and `OnGUI` reads it in each pass. A
 * drawing pass first hides the shared input blocker and then lets the open windows that block lay
 * it again, so the blocked area follows what is open now.
 */
#include "devtools/shell/RuntimeViews.h"

#include <stdexcept>

#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/base/Log.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Halcyra {

using namespace Vell;

// Only the address is stored, as the derived part is not built yet. The registry has no way to
// remove an entry, so a window must outlive every use of the registry.
RuntimeBaseView::RuntimeBaseView(std::string_view viewName) : viewName(viewName) {
  RuntimeViewMgr::Instance().RegisterView(viewName, *this);
}

Rect RuntimeBaseView::GetWindowRect() {
  // On a 1920 by 1080 screen this gives x 610 and y 390, with the bottom edge at 790.
  return {static_cast<float>(Screen::Width() - 700) / 2, static_cast<float>(Screen::Height() - 300) / 2, 700, 400};
}

void RuntimeBaseView::Open() {
  if (isOpening) return;
  isOpening = true;
  OpenCallback();
}

void RuntimeBaseView::Close() {
  if (!isOpening) return;
  isOpening = false;
  CloseCallback();
}

void RuntimeBaseView::OnGUI() {
  if (!isOpening) return;
  const Rect rect = GetWindowRect();
  const Rect drawn = GuiLayout::Window(windowsId, rect, viewName, [this] { OnWindowsFun(windowsId); });
  // The window stays where `GetWindowRect` puts it, but the blocker covers all that it draws: contents taller than
  // that rectangle grow it, and a touch on them must not reach the game either.
  if (isBlock) RuntimeGUIMgr::Instance().GetGUIBlock().ShowRect({rect.x, rect.y, drawn.width, drawn.height}, 1);
}

void RuntimeBaseView::OnWindowsFun(int windowid) {
  OnReapintWindow(windowid);
  // The click closes the window in the middle of its own drawing: `OnGUI` has tested the flag
  // already, so the next pass is the first to skip it.
  if (isHadCloseBtn && GuiLayout::Button("关闭窗口", {.minWidth = 0, .maxHeight = 50})) {
    RuntimeViewMgr::Instance().CloseView(viewName);
  }
}

void RuntimeViewMgr::RegisterView(std::string_view viewName, RuntimeBaseView& view) {
  if (!viewDic.try_emplace(std::string(viewName), &view).second) {
    throw std::invalid_argument(fmt::format("A window named {} is registered already", viewName));
  }
}

RuntimeBaseView* RuntimeViewMgr::GetView(std::string_view viewName) {
  RuntimeBaseView** view = viewDic.Find(std::string(viewName));
  return view ? *view : nullptr;
}

void RuntimeViewMgr::OpenView(std::string_view viewName) {
  RuntimeBaseView* view = GetView(viewName);
  if (!view) {
    Log::Error("找不到窗口 {}", viewName);
    return;
  }
  // The name has been looked up by now, so an unknown one leaves the open window alone. A window
  // that was open gets `CloseCallback` here and `OpenCallback` below, so reopening runs both.
  CloseAll();
  view->isOpening = true;
  view->OpenCallback();
}

void RuntimeViewMgr::CloseView(std::string_view viewName) {
  if (RuntimeBaseView* view = GetView(viewName)) view->Close();
}

void RuntimeViewMgr::CloseAll() {
  for (auto& [name, view] : viewDic) view->Close();
}

void RuntimeViewMgr::OnGUI() {
  RuntimeGUIMgr::Instance().GetGUIBlock().HideRect();
  for (auto& [name, view] : viewDic) view->OnGUI();
}

void RuntimeViewMgr::OnGameStop() {
  for (auto& [name, view] : viewDic) view->OnGameStop();
}

void RuntimeViewMgr::OnApplicationQuit() {
  for (auto& [name, view] : viewDic) view->OnApplicationQuit();
}

void RuntimeViewMgr::Describe(TypeBuilder<RuntimeViewMgr>& type) {
  // The registry of developer windows, made at the first use.
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Method("OpenView", [](RuntimeViewMgr& self, const std::string& name) { self.OpenView(name); })
      .Method("CloseView", [](RuntimeViewMgr& self, const std::string& name) { self.CloseView(name); })
      .Method("CloseAll", &RuntimeViewMgr::CloseAll);
}

}  // namespace Halcyra
