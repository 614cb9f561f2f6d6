#include "platform/pc/Win32APIUtil.h"

#include <algorithm>
#include <map>

#include "engine/application/Application.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"
#include "platform/host/DesktopWindowSystem.h"
#include "platform/host/PipeApi.h"

namespace Halcyra {
namespace {

WindowSystem& System() { return WindowSystem::Current(); }

/// The libraries loaded by name.
struct ApiState {
  std::map<std::string, void*> libraries;
};

ApiState& State() { return Vell::Singleton<ApiState>::Instance(); }

std::string Cut(std::string text, int32_t maxCount) {
  const auto count = static_cast<size_t>(std::max(maxCount, 0));
  if (text.size() > count) text.resize(count);
  return text;
}

}  // namespace

WindowHandle Win32APIUtil::GetProcessWnd() {
  WindowHandle found = 0;
  const bool stopped = !EnumWindows(
      [&found](WindowHandle window, intptr_t processId) {
        if (GetParent(window) != 0) return true;
        uint32_t owner = 0;
        GetWindowThreadProcessId(window, owner);
        if (owner != static_cast<uint32_t>(processId)) return true;
        found = window;
        SetLastError(0);
        return false;
      },
      GetCurrentProcessId());
  return stopped && GetLastError() == 0 ? found : 0;
}

void Win32APIUtil::SetWindowText(const std::string& title) {
  if (const WindowHandle window = GetProcessWnd()) System().SetTitle(window, title);
}

void Win32APIUtil::MessageBox(const std::string& message, const std::string& title) {
  System().MessageBox(message, title);
}

void Win32APIUtil::ForegroundWindow(WindowHandle window) {
  const WindowHandle foreground = GetForegroundWindow();
  const uint32_t current = WindowSystem::CurrentThreadId();
  Vell::Log::Error("dwCurID = :{0} ", current);
  uint32_t process = 0;
  const uint32_t foregroundThread = GetWindowThreadProcessId(foreground, process);
  AttachThreadInput(current, foregroundThread, true);
  ShowWindow(window, WindowSystem::Normal);
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  // On the game's own window: the earlier foreground one belongs to another program and is left alone.
  SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  SetForegroundWindow(window);
  AttachThreadInput(current, foregroundThread, false);
}

COPYDATASTRUCT Win32APIUtil::CopyDataFor(const std::string& content, int32_t messageId) {
  COPYDATASTRUCT data{.dwData = static_cast<uintptr_t>(messageId), .cbData = 1, .lpData = std::nullopt};
  if (content.empty()) return data;
  const auto units = static_cast<int32_t>(Vell::Utf::Length16(content));
  const Vell::Json payload =
      Vell::Json::Object({{"dwMsgID", messageId}, {"wszContent", content}, {"dwData", units + 1}});
  data.lpData = payload.Dump();
  // Bytes, not characters, so that text beyond ASCII arrives whole.
  data.cbData = static_cast<int32_t>(data.lpData->size()) + 1;
  return data;
}

void Win32APIUtil::OnSendMessage(WindowHandle target, WindowHandle sender, const std::string& content,
                                 int32_t messageId) {
  SendMessage(target, WM_COPYDATA, sender, CopyDataFor(content, messageId));
}

void Win32APIUtil::OnSendMessageLogin(WindowHandle target, WindowHandle sender, const std::string& content) {
  OnSendMessage(target, sender, content, FCMsg_SYNCTOKEN);
}

void Win32APIUtil::OnSendMessageExit(WindowHandle target, WindowHandle sender, const std::string& content) {
  OnSendMessage(target, sender, content, FCMsg_SHOWWND);
}

bool Win32APIUtil::ShowWindow(WindowHandle window, int32_t command) { return System().Show(window, command); }

bool Win32APIUtil::SetForegroundWindow(WindowHandle window) { return System().SetForeground(window); }

WindowHandle Win32APIUtil::GetForegroundWindow() { return System().Foreground(); }

WindowHandle Win32APIUtil::SetParent(WindowHandle child, WindowHandle parent) {
  return System().SetParent(child, parent);
}

WindowHandle Win32APIUtil::FindWindow(const std::string& className, const std::string& title) {
  return FindWindowEx(0, 0, className, title);
}

WindowHandle Win32APIUtil::FindWindowEx(WindowHandle parent, WindowHandle after, const std::string& className,
                                        const std::string& title) {
  bool passed = after == 0;
  for (const WindowHandle window : System().TopLevelWindows()) {
    if (!passed) {
      passed = window == after;
      continue;
    }
    const std::optional<WindowFacts> facts = System().Facts(window);
    if (!facts || facts->parent != parent) continue;
    if ((className.empty() || facts->className == className) && (title.empty() || facts->title == title)) {
      return window;
    }
  }
  return 0;
}

bool Win32APIUtil::EnableWindow(WindowHandle window, bool enable) { return System().Enable(window, enable); }

WindowHandle Win32APIUtil::SetFocus(WindowHandle window) { return System().SetFocus(window); }

uint32_t Win32APIUtil::GetWindowThreadProcessId(WindowHandle window, uint32_t& processId) {
  const std::optional<WindowFacts> facts = System().Facts(window);
  processId = facts ? facts->processId : 0;
  return facts ? facts->threadId : 0;
}

bool Win32APIUtil::AttachThreadInput(uint32_t /*thread*/, uint32_t /*toThread*/, bool /*attach*/) { return true; }

bool Win32APIUtil::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int32_t /*x*/, int32_t /*y*/,
                                int32_t /*width*/, int32_t /*height*/, uint32_t /*flags*/) {
  if (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) return System().Facts(window).has_value();
  return System().SetTopmost(window, insertAfter == HWND_TOPMOST);
}

WindowHandle Win32APIUtil::GetParent(WindowHandle window) {
  const std::optional<WindowFacts> facts = System().Facts(window);
  return facts ? facts->parent : 0;
}

bool Win32APIUtil::EnumWindows(const std::function<bool(WindowHandle, intptr_t)>& visit, intptr_t parameter) {
  for (const WindowHandle window : System().TopLevelWindows()) {
    if (!visit(window, parameter)) return false;
  }
  return true;
}

WindowHandle Win32APIUtil::GetTopWindow(WindowHandle window) {
  if (window != 0) return 0;
  const std::vector<WindowHandle> windows = System().TopLevelWindows();
  return windows.empty() ? 0 : windows.front();
}

WindowHandle Win32APIUtil::GetWindow(WindowHandle window, uint32_t command) {
  if (command != GW_HWNDNEXT) return 0;
  const std::vector<WindowHandle> windows = System().TopLevelWindows();
  const auto found = std::find(windows.begin(), windows.end(), window);
  return found == windows.end() || found + 1 == windows.end() ? 0 : *(found + 1);
}

bool Win32APIUtil::IsWindowVisible(WindowHandle window) {
  const std::optional<WindowFacts> facts = System().Facts(window);
  return facts && facts->visible;
}

std::string Win32APIUtil::GetClassName(WindowHandle window, int32_t maxCount) {
  const std::optional<WindowFacts> facts = System().Facts(window);
  return facts ? Cut(facts->className, maxCount) : "";
}

std::string Win32APIUtil::GetWindowText(WindowHandle window, int32_t maxCount) {
  const std::optional<WindowFacts> facts = System().Facts(window);
  return facts ? Cut(facts->title, maxCount) : "";
}

bool Win32APIUtil::GetWindowRect(WindowHandle window, RECT& rect) {
  if (!System().Facts(window)) return false;
  rect = {.Left = 0, .Top = 0, .Right = Vell::Screen::Width(), .Bottom = Vell::Screen::Height()};
  return true;
}

int32_t Win32APIUtil::GetSystemMetrics(int32_t index) {
  if (index == SM_CXSCREEN) return Vell::Screen::Width();
  if (index == SM_CYSCREEN) return Vell::Screen::Height();
  return 0;
}

uint32_t Win32APIUtil::GetCurrentProcessId() { return WindowSystem::CurrentProcessId(); }

// One last error for the window and the pipe functions.
uint32_t Win32APIUtil::GetLastError() { return PipeApi::GetLastError(); }

void Win32APIUtil::SetLastError(uint32_t error) { PipeApi::SetLastError(error); }

void* Win32APIUtil::GetModuleHandle(const std::string& name) {
  if (name.empty()) return &State();
  const auto found = State().libraries.find(name);
  return found == State().libraries.end() ? nullptr : found->second;
}

void* Win32APIUtil::LoadLibrary(const std::string& fileName) {
  void* library = System().LoadLibrary(fileName);
  if (library) State().libraries[fileName] = library;
  return library;
}

void* Win32APIUtil::LoadLibraryEx(const std::string& fileName, intptr_t /*file*/, uint32_t /*flags*/) {
  return LoadLibrary(fileName);
}

void* Win32APIUtil::GetProcAddress(void* library, const std::string& name) {
  return System().FindSymbol(library, name);
}

intptr_t Win32APIUtil::SendMessage(WindowHandle target, uint32_t message, WindowHandle wordParameter,
                                   const COPYDATASTRUCT& data) {
  if (message != WM_COPYDATA) return 0;
  return System().SendCopyData(target, wordParameter, {.tag = data.dwData, .size = data.cbData, .data = data.lpData});
}

bool Win32APIUtil::StartProcess(const std::string& path, const std::vector<std::string>& arguments) {
  return System().StartProcess(path, arguments);
}

WindowHandle Win32APIUtil::FindVellWindow(const std::string& targetClassName, const std::string& prefixWindowText) {
  for (WindowHandle window = GetTopWindow(0); window != 0; window = GetWindow(window, GW_HWNDNEXT)) {
    uint32_t process = 0;
    GetWindowThreadProcessId(window, process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)) continue;
    if (GetClassName(window, 1024) != targetClassName) continue;
    if (prefixWindowText.empty() || GetWindowText(window, 1024).starts_with(prefixWindowText)) return window;
  }
  return 0;
}

WindowHandle Win32APIUtil::FindVellPlayerWindow() {
  const std::string className = DesktopWindowSystem::GameWindowClass;
  const WindowHandle window = FindVellWindow(className, "");
  return window != 0 ? window : FindWindow(className, Vell::Application::ProductName());
}

WindowHandle Win32APIUtil::FinWindowProcessId(uint32_t processID) {
  for (const WindowHandle window : System().TopLevelWindows()) {
    const std::optional<WindowFacts> facts = System().Facts(window);
    if (facts && facts->parent == 0 && facts->processId == processID) return window;
  }
  return 0;
}

void COPYDATASTRUCT::Describe(Vell::TypeBuilder<COPYDATASTRUCT>& type) {
  type.Constructor()
      .PublicField("dwData", &COPYDATASTRUCT::dwData)
      .PublicField("cbData", &COPYDATASTRUCT::cbData)
      .PublicField("lpData", &COPYDATASTRUCT::lpData);
}

void FCDATASTRUCT::Describe(Vell::TypeBuilder<FCDATASTRUCT>& type) {
  type.Constructor()
      .PublicField("dwMsgID", &FCDATASTRUCT::dwMsgID)
      .PublicField("wszContent", &FCDATASTRUCT::wszContent)
      .PublicField("dwData", &FCDATASTRUCT::dwData);
}

void RECT::Describe(Vell::TypeBuilder<RECT>& type) {
  type.Constructor()
      .PublicField("Left", &RECT::Left)
      .PublicField("Top", &RECT::Top)
      .PublicField("Right", &RECT::Right)
      .PublicField("Bottom", &RECT::Bottom);
}

void Win32APIUtil::Describe(Vell::TypeBuilder<Win32APIUtil>& type) {
  type.Constant("SWP_NOSIZE", SWP_NOSIZE)
      .Constant("SWP_NOMOVE", SWP_NOMOVE)
      .Constant("HWND_TOPMOST", HWND_TOPMOST)
      .Constant("HWND_NOTOPMOST", HWND_NOTOPMOST)
      .Constant("WM_COPYDATA", WM_COPYDATA)
      .Constant("FCMsg_SHOWWND", FCMsg_SHOWWND)
      .Constant("FCMsg_SYNCTOKEN", FCMsg_SYNCTOKEN)
      .Constant("GWL_STYLE", GWL_STYLE)
      .Constant("WS_BORDER", WS_BORDER)
      .Constant("WS_SIZEBOX", WS_SIZEBOX);
}

}  // namespace Halcyra
