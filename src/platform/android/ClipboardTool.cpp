/*
 * Passes text to and from the device's clipboard with one static Java call each, on the class that
 * `BridgeClass` finds on first use; the text is not kept, so each read asks Java again.
 */
#include "platform/android/ClipboardTool.h"

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"

namespace Halcyra {

using namespace Vell;

void ClipboardTool::CopyTextToClipboard(const std::string& text) {
  BridgeClass<ClipboardTool>().CallStatic("copyTextToClipboard", text);
}

std::string ClipboardTool::GetTextClipboard() {
  return BridgeClass<ClipboardTool>().CallStatic<std::string>("getTextClipboard");
}

void ClipboardTool::Describe(TypeBuilder<ClipboardTool>& type) {
  type.Static("CopyTextToClipboard", &CopyTextToClipboard).Static("GetTextClipboard", &GetTextClipboard);
}

}  // namespace Halcyra
