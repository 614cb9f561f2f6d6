/*
 * Keeps an ordered list of named windows with one selected, and builds nested bars from
 * slash-separated names. Init must come before any registration, and Destroy undoes it, after
 * which updates do nothing. The list of names mirrors the list of windows index by index, so an
 * index picked from the names finds its window.
 */
#include "devtools/console/DebugWindowTabbar.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace Halcyra {

void DebugWindowTabbar::Init() {
  debugWindows.clear();
  debuggerWindowNames.clear();
  selectIndex = 0;
  isVaild = true;
}

void DebugWindowTabbar::Destroy() {
  // Taken out first: a tab's Destroy may reach back into the console.
  const auto windows = std::exchange(debugWindows, {});
  for (const auto& [name, window] : windows) window->Destroy();
  debuggerWindowNames.clear();
  selectIndex = 0;
  isVaild = false;
}

void DebugWindowTabbar::Update() {
  if (!isVaild) return;
  if (const std::shared_ptr<IDebugWindow> selected = SelectWindow()) selected->Update();
}

void DebugWindowTabbar::RegisterWindow(std::string_view name, std::shared_ptr<IDebugWindow> window) {
  if (!isVaild) {
    Vell::Log::Error("[DebugWindowTabbar] is invalid.");
    return;
  }
  if (name.empty()) throw std::invalid_argument("name is invalid.");

  const size_t slash = name.find('/');
  // A slash at the very end does not split: "A/" is kept whole as a tab's name. Otherwise
  // "其他/Lua控制台" makes the bar "其他", and a later "其他/设置" finds that bar and adds to it.
  if (slash != std::string_view::npos && slash + 1 < name.size()) {
    const std::string_view head = name.substr(0, slash);
    const std::string_view rest = name.substr(slash + 1);
    if (const std::shared_ptr<IDebugWindow> found = InternalGetDebuggerWindow(head)) {
      auto* nested = dynamic_cast<DebugWindowTabbar*>(found.get());
      if (!nested) throw std::invalid_argument("重复注册窗口！ " + std::string(head));
      nested->RegisterWindow(rest, std::move(window));
      return;
    }
    auto nested = std::make_shared<DebugWindowTabbar>();
    // A new bar is invalid until this call and would refuse the registration below.
    nested->Init();
    debugWindows.emplace_back(head, nested);
    RefreshDebuggerWindowNames();
    nested->RegisterWindow(rest, std::move(window));
    return;
  }
  if (InternalGetDebuggerWindow(name)) throw std::invalid_argument("重复注册窗口！ " + std::string(name));
  debugWindows.emplace_back(name, std::move(window));
  RefreshDebuggerWindowNames();
}

std::shared_ptr<IDebugWindow> DebugWindowTabbar::SelectWindow() const {
  // The range is tested at each read, so an empty bar gives null even at index 0.
  if (selectIndex < 0 || selectIndex >= std::ssize(debugWindows)) return nullptr;
  return debugWindows[static_cast<size_t>(selectIndex)].second;
}

void DebugWindowTabbar::RefreshDebuggerWindowNames() {
  debuggerWindowNames.clear();
  for (const auto& [name, window] : debugWindows) debuggerWindowNames.push_back(name);
}

std::shared_ptr<IDebugWindow> DebugWindowTabbar::InternalGetDebuggerWindow(std::string_view name) const {
  for (const auto& [known, window] : debugWindows) {
    if (known == name) return window;
  }
  return nullptr;
}

bool DebugWindowTabbar::InternalSelectDebuggerWindow(std::string_view name) {
  // The selection moves without OnLeave or OnEnter, and stays where it was when no name matches.
  for (int index = 0; index < std::ssize(debugWindows); ++index) {
    if (debugWindows[static_cast<size_t>(index)].first == name) {
      selectIndex = index;
      return true;
    }
  }
  return false;
}

}  // namespace Halcyra
