#pragma once

#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The device's clipboard, through the Java side. Main thread only.
class ClipboardTool {
 public:
  static void Describe(Vell::TypeBuilder<ClipboardTool>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.ClipboardTool";

  /// Puts the text on the clipboard, in place of what was there.
  static void CopyTextToClipboard(const std::string& text);
  /// The text on the clipboard; empty when it holds none.
  static std::string GetTextClipboard();
};

}  // namespace Halcyra
