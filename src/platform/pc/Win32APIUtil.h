#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/WindowSystem.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The copy-data record of a window message.
struct COPYDATASTRUCT {
  static void Describe(Vell::TypeBuilder<COPYDATASTRUCT>& type);

  uintptr_t dwData = 0;               ///< The message's kind, such as `FCMsg_SYNCTOKEN`.
  int32_t cbData = 0;                 ///< Bytes of `lpData`, with its terminating zero.
  std::optional<std::string> lpData;  ///< The payload text; nil for a message without content.
};

/// The payload that the PC portal reads from a copy-data message, sent as its JSON text.
struct FCDATASTRUCT {
  static void Describe(Vell::TypeBuilder<FCDATASTRUCT>& type);

  int32_t dwMsgID = 0;     ///< The message's kind, such as `FCMsg_SYNCTOKEN`.
  std::string wszContent;  ///< The text handed over, such as the login token.
  int32_t dwData = 0;      ///< The content's length in 16-bit units, plus 1.
};

/// A window's rectangle in screen pixels.
struct RECT {
  static void Describe(Vell::TypeBuilder<RECT>& type);

  int32_t Left = 0;    ///< The x of the left edge.
  int32_t Top = 0;     ///< The y of the top edge; y grows downwards.
  int32_t Right = 0;   ///< The x just past the right edge: `Right - Left` is the width.
  int32_t Bottom = 0;  ///< The y just past the bottom edge: `Bottom - Top` is the height.
};

/// The thin static layer over the window, process and library functions that every PC lobby uses, by their system
/// names, over `WindowSystem::Current`. No wrapper throws: failure shows as a zero handle or false. Main thread only;
/// `MessageBox` and `SendMessage` hold it until the user, or the target window, answers.
class Win32APIUtil {
 public:
  static void Describe(Vell::TypeBuilder<Win32APIUtil>& type);

  static constexpr uint32_t SWP_NOSIZE = 1;           ///< A `SetWindowPos` flag: keep the window's size.
  static constexpr uint32_t SWP_NOMOVE = 2;           ///< A `SetWindowPos` flag: keep the window's place.
  static constexpr WindowHandle HWND_TOPMOST = -1;    ///< For `SetWindowPos`: keep the window above all others.
  static constexpr WindowHandle HWND_NOTOPMOST = -2;  ///< For `SetWindowPos`: end a window's staying on top.
  static constexpr uint32_t WM_COPYDATA = 0x4A;       ///< The message that hands another window a copy-data record.
  static constexpr int32_t FCMsg_SHOWWND = 1;         ///< A portal message's kind: show the portal's window.
  static constexpr int32_t FCMsg_SYNCTOKEN = 2;       ///< A portal message's kind: the login token; empty at exit.
  static constexpr int32_t GWL_STYLE = -16;           ///< The index of a window's style bits.
  static constexpr int32_t WS_BORDER = 0x00800000;    ///< The style bit of a thin border.
  static constexpr int32_t WS_SIZEBOX = 0x00040000;   ///< The style bit of a border that resizes the window.
  static constexpr int32_t SM_CXSCREEN = 0;
  static constexpr int32_t SM_CYSCREEN = 1;
  static constexpr uint32_t GW_HWNDNEXT = 2;

  /// The game's own top-level window: the first parentless one of this process; 0 when there is none.
  static WindowHandle GetProcessWnd();
  /// Sets the title of the game's window; nothing when there is none.
  static void SetWindowText(const std::string& title);
  /// A box with one OK button and no owner; it returns once the user closes it, and at once without a display.
  static void MessageBox(const std::string& message, const std::string& title);
  /// Shows the window, puts it above all others and back, and gives it the foreground. It does not stay topmost, and
  /// the earlier foreground window, another program's, is left alone.
  static void ForegroundWindow(WindowHandle window);
  /// A copy-data message that hands the portal the login token.
  static void OnSendMessageLogin(WindowHandle target, WindowHandle sender, const std::string& content);
  /// A copy-data message that asks the portal to show its window.
  static void OnSendMessageExit(WindowHandle target, WindowHandle sender, const std::string& content);
  /// Sends the content as an `FCDATASTRUCT`'s JSON text in a copy-data message, and waits for the target.
  static void OnSendMessage(WindowHandle target, WindowHandle sender, const std::string& content, int32_t messageId);
  /// The copy-data record that `OnSendMessage` sends.
  static COPYDATASTRUCT CopyDataFor(const std::string& content, int32_t messageId);

  static bool ShowWindow(WindowHandle window, int32_t command);
  static bool SetForegroundWindow(WindowHandle window);
  static WindowHandle GetForegroundWindow();
  static WindowHandle SetParent(WindowHandle child, WindowHandle parent);
  /// The first top-level window of that class, and of that title unless it is empty; 0 when none.
  static WindowHandle FindWindow(const std::string& className, const std::string& title);
  static WindowHandle FindWindowEx(WindowHandle parent, WindowHandle after, const std::string& className,
                                   const std::string& title);
  static bool EnableWindow(WindowHandle window, bool enable);
  static WindowHandle SetFocus(WindowHandle window);
  /// The window's thread; `processId` gets its process. 0 for no such window.
  static uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t& processId);
  /// Input queues are the desktop's own affair here: this always succeeds.
  static bool AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach);
  /// Only the stacking of `insertAfter` (topmost or not) is followed; the window keeps its place and size.
  static bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int32_t x, int32_t y, int32_t width,
                           int32_t height, uint32_t flags);
  static WindowHandle GetParent(WindowHandle window);
  /// Calls `visit` for each top-level window, front to back, until it answers false; false when it was stopped.
  static bool EnumWindows(const std::function<bool(WindowHandle window, intptr_t parameter)>& visit,
                          intptr_t parameter);
  static WindowHandle GetTopWindow(WindowHandle window);
  static WindowHandle GetWindow(WindowHandle window, uint32_t command);
  static bool IsWindowVisible(WindowHandle window);
  /// At most `maxCount` characters of the window's class name; empty for no such window.
  static std::string GetClassName(WindowHandle window, int32_t maxCount);
  static std::string GetWindowText(WindowHandle window, int32_t maxCount);
  static bool GetWindowRect(WindowHandle window, RECT& rect);
  static int32_t GetSystemMetrics(int32_t index);
  static uint32_t GetCurrentProcessId();
  static uint32_t GetLastError();
  static void SetLastError(uint32_t error);
  /// The program itself for an empty name; else a library already loaded through `LoadLibrary`; else null.
  static void* GetModuleHandle(const std::string& name);
  /// A shared library from the program's folder; null when it cannot be loaded.
  static void* LoadLibrary(const std::string& fileName);
  static void* LoadLibraryEx(const std::string& fileName, intptr_t file, uint32_t flags);
  static void* GetProcAddress(void* library, const std::string& name);
  /// A copy-data message is the only message the desktop delivers; others answer 0.
  static intptr_t SendMessage(WindowHandle target, uint32_t message, WindowHandle wordParameter,
                              const COPYDATASTRUCT& data);
  /// Starts a program directly, without a shell.
  static bool StartProcess(const std::string& path, const std::vector<std::string>& arguments);

  /// The engine player's window of this process, by its class name; else by class and product name.
  static WindowHandle FindVellWindow(const std::string& targetClassName, const std::string& prefixWindowText);
  static WindowHandle FindVellPlayerWindow();
  /// The first parentless top-level window of that process; 0 when none.
  static WindowHandle FinWindowProcessId(uint32_t processID);
};

}  // namespace Halcyra
