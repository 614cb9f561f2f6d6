#include "platform/lobbies/ToveskSDK.h"

#include "engine/application/Application.h"
#include "engine/application/Settings.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/DebugLog.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr const char* LibraryFile = "ToveskGameLauncher.dll";

/// The launcher's entry point, looked up again for each call as the launcher expects; null when it is missing.
template <class Function>
Function* EntryPoint(const char* name) {
  void* library = Win32APIUtil::GetModuleHandle(LibraryFile);
  if (!library) library = Win32APIUtil::LoadLibrary(LibraryFile);
  return reinterpret_cast<Function*>(Win32APIUtil::GetProcAddress(library, name));
}

}  // namespace

std::string ToveskLobby::GameId() const { return Settings::Get<std::string>(GameIdSetting(), ""); }

void ToveskLobby::Init() {
  if (std::exchange(isInit, true)) return;
  const std::vector<std::string>& words = Application::Info().arguments;
  if (words.size() < 2) {
    Win32APIUtil::MessageBox("登录游戏失败，请关闭游戏后重新进入游戏", "");
    return Application::Quit();
  }
  std::string joined;
  for (size_t index = 1; index < words.size(); ++index) {
    joined += words[index] + "&";
    const std::vector<std::string> pieces = Strings::Split(words[index], "=");
    if (userId.empty() && Strings::Contains(words[index], "userId") && pieces.size() == 2) userId = pieces[1];
  }
  LaunchRecords::Store(LaunchRecords::Morlen, joined);
  loginArguments = joined;
  int32_t answer = 0;
  if (auto* authenticate = EntryPoint<int32_t(intptr_t, const char*, const char*)>("Tovesk_UserAuthentic")) {
    const WindowHandle window = Win32APIUtil::GetProcessWnd();
    answer = authenticate(window, GameId().c_str(), userId.c_str());
    if (answer == 1) {
      Win32APIUtil::EnableWindow(window, true);
      Win32APIUtil::SetFocus(window);
    }
  }
  // Only a plain refusal quits; the launcher may answer other values and let the game go on.
  if (answer == 0) Application::Quit();
}

void ToveskLobby::Pay(const std::string& url) {
  if (auto* open = EntryPoint<void(const char*, const char*)>("Tovesk_OpenPayUrl")) open(url.c_str(), userId.c_str());
}

void ToveskLobby::ReportHeartBeat() {
  auto* beat = EntryPoint<void(const char*, const char*)>("Tovesk_Heartbeat");
  if (!beat) return Qelua::DebugLog::Info("heartBeatIntp为空");
  beat(GameId().c_str(), userId.c_str());
}

void ToveskLobby::ReportPlayGame() {
  if (auto* play = EntryPoint<void(const char*, const char*, const char*)>("Tovesk_PlayGame")) {
    play(GameId().c_str(), nullptr, userId.c_str());
  }
}

void ToveskLobby::Report(int32_t actionType, const std::string& parameter) {
  if (auto* report = EntryPoint<void(const char*, const char*, int32_t, const char*)>("Tovesk_Report")) {
    report(GameId().c_str(), userId.c_str(), actionType, parameter.c_str());
  }
}

template <class T>
void ToveskLobby::DescribeLobby(TypeBuilder<T>& type) {
  // The registered integration, made and registered on first use.
  type.StaticProperty("Instance", [] { return &T::Instance(); })
      .Field("isInit", &T::isInit)
      .Field("userId", &T::userId)
      .Property("GAME_ID", &T::GameId)
      .Method("Init", &T::Init)
      .Method("Pay", &T::Pay)
      .Method("ReportHeartBeat", &T::ReportHeartBeat)
      .Method("ReportPlayGame", &T::ReportPlayGame)
      .Method("Report", &T::Report);
}

ToveskSDK& ToveskSDK::Instance() { return PCIntegration::Instance<ToveskSDK>("ToveskSDK"); }

void ToveskSDK::Describe(TypeBuilder<ToveskSDK>& type) { DescribeLobby(type); }

Tovesk2SDK& Tovesk2SDK::Instance() { return PCIntegration::Instance<Tovesk2SDK>("Tovesk2SDK"); }

void Tovesk2SDK::Describe(TypeBuilder<Tovesk2SDK>& type) {
  DescribeLobby(type);
  type.Method("GetLoginArguments", &Tovesk2SDK::GetLoginArguments);
}

}  // namespace Halcyra
