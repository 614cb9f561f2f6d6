/*
 * Links the game with a portal window by means of values from the launch arguments. Init parses
 * them once and fills mallHwnd and curUserToken, which OnLogin and GameExit use later, so it has
 * to run first. Both send nothing while either window handle is zero. GameExit goes on to the
 * launcher whether or not a message was sent.
 */
#include "platform/lobbies/MsgVesskHandler.h"

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/DebugLog.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

MsgVesskHandler& MsgVesskHandler::Instance() { return PCIntegration::Instance<MsgVesskHandler>("MsgVesskHandler"); }

void MsgVesskHandler::Init() {
  if (std::exchange(isInit, true)) return;
  hWnd = Win32APIUtil::GetProcessWnd();
  mallHwnd = 0;
  const std::vector<std::string>& words = Application::Info().arguments;
  // The first word is the program's path, so fewer than two words means no argument; the check
  // also makes words[1] below valid.
  if (words.size() < 2) {
    Win32APIUtil::MessageBox("登录游戏失败，请关闭游戏后从Velnora中心或桌面游戏图标进入游戏", "");
    return Application::Quit();
  }
  std::string joined;
  for (size_t index = 1; index < words.size(); ++index) joined += words[index] + ";";
  LaunchRecords::Store(LaunchRecords::Morlen, joined);
  // The record holds all the arguments, but only the first is parsed. "winid=1234;token=abc" gives
  // the window 1234 and the token "abc".
  for (const std::string& part : Strings::Split(words[1], ";")) {
    const std::vector<std::string> pieces = Strings::Split(part, "=");
    if (pieces.size() != 2) continue;
    // Text that is no number becomes 0, the same as a missing "winid", and turns the messages off.
    if (pieces[0] == "winid") mallHwnd = Strings::ParseInt(pieces[1]).value_or(0);
    if (pieces[0] == "token") curUserToken = pieces[1];
  }
}

void MsgVesskHandler::OnLogin() {
  if (mallHwnd == 0 || hWnd == 0) return;
  Win32APIUtil::OnSendMessage(mallHwnd, hWnd, curUserToken, Win32APIUtil::FCMsg_SYNCTOKEN);
}

void MsgVesskHandler::GameExit() {
  Qelua::DebugLog::Info("Vessk GameExit");
  if (mallHwnd != 0 && hWnd != 0) Win32APIUtil::OnSendMessage(mallHwnd, hWnd, "", Win32APIUtil::FCMsg_SYNCTOKEN);
  StartLauncher();
}

void MsgVesskHandler::StartLauncher() const {
  // The program's own folder, never the command line's first word nor the current folder, which others may choose.
  const std::string path = (std::filesystem::path(Application::ExecutableFolder()) / LauncherFile).string();
  std::error_code error;
  // With an error code the check does not throw: a path that cannot be examined counts as a
  // missing file, and the exit goes on.
  if (!std::filesystem::is_regular_file(path, error)) {
    Qelua::DebugLog::Info("大厅文件没找到，路径=" + path);
    return;
  }
  // Started directly, with no shell: the one argument is the text the portal reads.
  if (!Win32APIUtil::StartProcess(path, {R"({"type":1})"})) Qelua::DebugLog::Error("打开exe出错" + path);
}

void MsgVesskHandler::Describe(TypeBuilder<MsgVesskHandler>& type) {
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Field("isInit", &MsgVesskHandler::isInit)
      .Field("hWnd", &MsgVesskHandler::hWnd)
      .Field("mallHwnd", &MsgVesskHandler::mallHwnd)
      .Field("m_pNativeObject", &MsgVesskHandler::m_pNativeObject)
      .Field("parentHandle", &MsgVesskHandler::parentHandle)
      .Method("Init", &MsgVesskHandler::Init)
      .Method("OnLogin", &MsgVesskHandler::OnLogin)
      .Method("GameExit", &MsgVesskHandler::GameExit);
}

}  // namespace Halcyra
