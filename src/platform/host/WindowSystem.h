#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/ChildProcess.h"

namespace Halcyra {

/// A top-level or child window of the desktop; 0 is none.
using WindowHandle = std::intptr_t;

/// What the window system knows of one window.
struct WindowFacts {
  WindowHandle parent = 0;
  uint32_t processId = 0;
  uint32_t threadId = 0;
  bool visible = true;
  bool enabled = true;
  bool topmost = false;
  std::string className;
  std::string title;
};

/// The payload of a synchronous copy-data message. A null `data` is sent as a null pointer with `size` bytes.
struct CopyData {
  uintptr_t tag = 0;  ///< The message's own number.
  int32_t size = 0;   ///< Bytes the receiver may read, counting the terminating zero.
  std::optional<std::string> data;
};

/// The window, process and library functions that the PC lobbies call: the far side of the PC edition, behind one
/// narrow interface. `Current` is the desktop's, over the engine's window; a test installs a recording one. A port
/// replaces the desktop implementation. No operation throws: failures show in the results, as zero or false.
class WindowSystem {
 public:
  /// How `Show` changes a window.
  enum ShowCommand : int32_t { Hide = 0, Normal = 1, Restore = 5 };

  WindowSystem() = default;
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;
  virtual ~WindowSystem() = default;

  /// The desktop's window system unless another was installed; it ends with the engine.
  static WindowSystem& Current();
  static void Install(std::unique_ptr<WindowSystem> system);

  /// The top-level windows, front to back.
  virtual std::vector<WindowHandle> TopLevelWindows() const = 0;
  /// Nothing for a window that does not exist.
  virtual std::optional<WindowFacts> Facts(WindowHandle window) const = 0;

  virtual bool SetTitle(WindowHandle window, const std::string& title) = 0;
  /// Returns whether the window was visible before.
  virtual bool Show(WindowHandle window, int32_t command) = 0;
  virtual WindowHandle Foreground() const = 0;
  virtual bool SetForeground(WindowHandle window) = 0;
  /// Gives the window the keyboard; returns the window that had it.
  virtual WindowHandle SetFocus(WindowHandle window) = 0;
  virtual bool SetTopmost(WindowHandle window, bool topmost) = 0;
  /// Returns whether the window was disabled before.
  virtual bool Enable(WindowHandle window, bool enabled) = 0;
  /// Returns the earlier parent.
  virtual WindowHandle SetParent(WindowHandle child, WindowHandle parent) = 0;

  /// A modal box with one OK button. It returns once the user closes it; without a display it returns at once.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
  /// Hands the payload to the target window and returns its answer once it has handled it; 0 for no such window.
  virtual intptr_t SendCopyData(WindowHandle target, WindowHandle sender, const CopyData& payload) = 0;

  /// Loads a shared library by file name from the program's folder (a path is taken as it stands). The desktop takes a
  /// Windows name ("name.dll", or "name" with no extension) for the shared object "name.so". Null on failure.
  virtual void* LoadLibrary(const std::string& fileName);
  /// The library's entry point of that name, or null.
  virtual void* FindSymbol(void* library, const std::string& name);
  /// Starts a program directly, with no shell, and does not wait for it. False when it cannot start.
  virtual bool StartProcess(const std::string& path, const std::vector<std::string>& arguments);
  /// The same, without a window, reading the program's output: each line goes to `onLine` on the main thread. Null
  /// when it cannot start.
  virtual std::shared_ptr<ChildProcess> StartProcessReadingOutput(const std::string& path,
                                                                  const std::vector<std::string>& arguments,
                                                                  ChildProcess::LineHandler onLine);

  static uint32_t CurrentProcessId();
  static uint32_t CurrentThreadId();
};

}  // namespace Halcyra
