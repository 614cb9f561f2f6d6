/*
 * Answers window queries from an in-memory map and applies changes to it. A changing call is
 * written to `calls` before the handle is looked up, so a call on an unknown window leaves a line
 * as well, then answers false or 0. Tests may edit the public maps and lists directly to set up a
 * situation.
 */
#include "platform/host/RecordingWindowSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Testing {

using Halcyra::WindowHandle;

RecordingWindowSystem::RecordingWindowSystem() {
  // One above this process's id, so this window never passes for the game's own.
  windows[Other] = {.processId = CurrentProcessId() + 1, .threadId = 7, .className = "Lobby", .title = "Lobby"};
  windows[Game] = {.processId = CurrentProcessId(),
                   .threadId = CurrentThreadId(),
                   .className = "VellPlayerWindow",
                   .title = "Halcyra"};
  order = {Other, Game};
}

RecordingWindowSystem& RecordingWindowSystem::Install() {
  auto system = std::make_unique<RecordingWindowSystem>();
  // Taken before the move: ownership changes hands but the object stays at its address, so the
  // reference remains good.
  RecordingWindowSystem& installed = *system;
  WindowSystem::Install(std::move(system));
  return installed;
}

std::optional<Halcyra::WindowFacts> RecordingWindowSystem::Facts(WindowHandle window) const {
  const auto found = windows.find(window);
  return found == windows.end() ? std::nullopt : std::optional(found->second);
}

bool RecordingWindowSystem::SetTitle(WindowHandle window, const std::string& title) {
  calls.push_back(fmt::format("SetTitle {} {}", window, title));
  if (!windows.contains(window)) return false;
  windows[window].title = title;
  return true;
}

bool RecordingWindowSystem::Show(WindowHandle window, int32_t command) {
  calls.push_back(fmt::format("Show {} {}", window, command));
  if (!windows.contains(window)) return false;
  // Answers whether the window was visible before, not whether the call worked: hiding a visible
  // window gives true, hiding it again false.
  return std::exchange(windows[window].visible, command != Hide);
}

bool RecordingWindowSystem::SetForeground(WindowHandle window) {
  calls.push_back(fmt::format("SetForeground {}", window));
  if (!windows.contains(window)) return false;
  foreground = window;
  // Without the erase the window would be listed twice; {200, 100} becomes {100, 200} when 100
  // comes to the front.
  std::erase(order, window);
  order.insert(order.begin(), window);
  return true;
}

WindowHandle RecordingWindowSystem::SetFocus(WindowHandle window) {
  calls.push_back(fmt::format("SetFocus {}", window));
  return windows.contains(window) ? std::exchange(focus, window) : 0;
}

bool RecordingWindowSystem::SetTopmost(WindowHandle window, bool topmost) {
  calls.push_back(fmt::format("SetTopmost {} {}", window, topmost ? 1 : 0));
  if (!windows.contains(window)) return false;
  windows[window].topmost = topmost;
  return true;
}

bool RecordingWindowSystem::Enable(WindowHandle window, bool enabled) {
  calls.push_back(fmt::format("Enable {} {}", window, enabled ? 1 : 0));
  // True when the window was disabled before the call. The `contains` test comes first because
  // `operator[]` would create an unknown window.
  return windows.contains(window) && !std::exchange(windows[window].enabled, enabled);
}

WindowHandle RecordingWindowSystem::SetParent(WindowHandle child, WindowHandle parent) {
  calls.push_back(fmt::format("SetParent {} {}", child, parent));
  // Only the child has to be known; the parent is stored as given.
  return windows.contains(child) ? std::exchange(windows[child].parent, parent) : 0;
}

void RecordingWindowSystem::MessageBox(const std::string& text, const std::string& title) {
  messageBoxes.push_back({text, title});
}

intptr_t RecordingWindowSystem::SendCopyData(WindowHandle target, WindowHandle sender,
                                             const Halcyra::CopyData& payload) {
  copyData.push_back({target, sender, payload});
  return windows.contains(target) ? 1 : 0;
}

bool RecordingWindowSystem::StartProcess(const std::string& path, const std::vector<std::string>& arguments) {
  processes.push_back({path, arguments});
  return true;
}

void* RecordingWindowSystem::LoadLibrary(const std::string& fileName) {
  // Names are compared exactly, so a test must list the spelling the lobby passes, with or without
  // its extension.
  return missingLibraries.contains(fileName) ? nullptr : WindowSystem::LoadLibrary(fileName);
}

}  // namespace Testing
