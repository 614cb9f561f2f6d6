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

  static void CopyTextToClipboard(const std::string& text);
  static std::string GetTextClipboard();
};

}  // namespace Halcyra
