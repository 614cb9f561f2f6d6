#include "platform/Register.h"

#include "core/Register.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/android/AudioPlayer.h"
#include "platform/android/AudioRecorder.h"
#include "platform/android/AudioVoCara.h"
#include "platform/android/ChannelAgent.h"
#include "platform/android/ChannelUserInfo.h"
#include "platform/android/ClipboardTool.h"
#include "platform/android/DeviceTool.h"
#include "platform/android/DialogManager.h"
#include "platform/android/ImagePicker.h"
#include "platform/android/ImageTool.h"
#include "platform/android/LocalNotification.h"
#include "platform/android/NetWorkState.h"
#include "platform/android/SdkScheduler.h"
#include "platform/android/WebView.h"
#include "platform/host/DesktopJavaHost.h"
#include "platform/host/JavaBridge.h"
#include "platform/lobbies/ArgumentLobbies.h"
#include "platform/lobbies/LogMgr.h"
#include "platform/lobbies/MsgVesskHandler.h"
#include "platform/lobbies/OrvoSDK.h"
#include "platform/lobbies/SelvikSDK.h"
#include "platform/lobbies/SocketMsg.h"
#include "platform/lobbies/ToveskSDK.h"
#include "platform/lobbies/VantorSDK.h"
#include "platform/lobbies/WebLoginLobbies.h"
#include "platform/monitors/KyrnAndroidHardwareTrackManager.h"
#include "platform/monitors/KyrnCoreUtils.h"
#include "platform/monitors/RuntimeInfo.h"
#include "platform/pc/PCPlatform.h"
#include "platform/pc/Win32APIUtil.h"
#include "platform/pipe/NamedPipeClient.h"
#include "platform/webview/EmbedWebView.h"
#include "platform/webview/ExternalInterface.h"
#include "platform/webview/WebViewObject.h"

namespace Halcyra {

using namespace Vell;

void RegisterPlatform() {
  RegisterCore();
  RegisterType<SdkScheduler>();
  RegisterType<ChannelUserInfo>();
  RegisterType<ChannelAgent>();
  RegisterType<DeviceTool>();
  RegisterType<ClipboardTool>();
  RegisterType<DialogManager>();
  RegisterType<ImagePicker>();
  RegisterType<ImageTool>();
  RegisterType<NetWorkState>();
  RegisterType<WebView>();
  RegisterType<AudioPlayer>();
  RegisterType<AudioRecorder>();
  RegisterType<AudioVoCaraListener>();
  RegisterType<AudioVoCara>();
  RegisterType<LocalNotification>();
  RegisterType<RuntimeInfo>();
  RegisterType<KyrnHardwareTrackManager>();
  RegisterType<KyrnAndroidHardwareTrackManager>();
  RegisterType<KyrnCoreUtils>();
  RegisterType<COPYDATASTRUCT>();
  RegisterType<FCDATASTRUCT>();
  RegisterType<RECT>();
  RegisterType<Win32APIUtil>();
  RegisterType<PCPlatform>();
  RegisterType<NamedPipeClient>();
  RegisterType<OrvoSDK>();
  RegisterType<OrvoWmqSDK>();
  RegisterType<SelvikSDKHelper>();
  RegisterType<SelvikSDK>();
  RegisterType<ToveskSDK>();
  RegisterType<Tovesk2SDK>();
  RegisterType<VantorSDK>();
  RegisterType<SocketMsg>();
  RegisterType<MsgVesskHandler>();
  RegisterType<PCQe38>();
  RegisterType<PCWpz>();
  RegisterType<PCWbx>();
  RegisterType<PCW58>();
  RegisterType<PCWje>();
  RegisterType<PCWn1>();
  RegisterType<PCWn4>();
  RegisterType<LogMgr>();
  RegisterType<WebViewObject>();
  RegisterType<WebSizeParam>();
  RegisterOpenEnum<EmbedWebView::ResizeMode>(
      {{"Scale", EmbedWebView::ResizeMode::Scale}, {"Fix", EmbedWebView::ResizeMode::Fix}});
  RegisterType<EmbedWebView>();
  RegisterType<LoginData>();
  RegisterType<ExternalInterface>();
  // The lobbies' integrations, by the names through which the PC channel reaches them.
  OrvoSDK::Instacne();
  OrvoWmqSDK::Instacne();
  SelvikSDK::Instance();
  ToveskSDK::Instance();
  Tovesk2SDK::Instance();
  VantorSDK::Instance();
  SocketMsg::Instance();
  MsgVesskHandler::Instance();
  PCQe38::Instance();
  PCWpz::Instance();
  PCWbx::Instance();
  PCW58::Instance();
  PCWje::Instance();
  PCWn1::Instance();
  PCWn4::Instance();
  EmbedWebView::Instance();
}

void StartPlatform() {
  InstallDesktopJavaHost();
  SdkScheduler::Instance();
  try {
    ChannelAgent::GetChannelID();
    DeviceTool::GetDeviceID();
  } catch (const JavaError& error) {
    throw Error("The Java side cannot start the game: {}", error.what());
  }
}

}  // namespace Halcyra
