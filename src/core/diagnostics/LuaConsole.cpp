/*
 * Holds the console's text in one process-wide string, which scripts may read, replace whole or
 * extend by a line.
 */
#include "core/diagnostics/LuaConsole.h"

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {
namespace {

struct ConsoleText : Vell::Singleton<ConsoleText> {
  std::string content = "Lua";
};

}  // namespace

std::string& LuaConsole::Content() { return ConsoleText::Instance().content; }

// Only records the text and runs nothing: "Lua" followed by "x=1" becomes "Lua\nx=1".
void LuaConsole::SendLuaCmdToHost(std::string_view szCmd) { Content().append("\n").append(szCmd); }

void LuaConsole::Describe(Vell::TypeBuilder<LuaConsole>& type) {
  type.StaticProperty("szContent", &Content, [](std::string text) { Content() = std::move(text); })
      .Static("SendLuaCmdToHost", &SendLuaCmdToHost);
}

}  // namespace Halcyra
