#include "platform/Register.h"

#include "core/Register.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/android/ChannelAgent.h"
#include "platform/android/ChannelUserInfo.h"
#include "platform/android/DeviceTool.h"
#include "platform/android/SdkScheduler.h"
#include "platform/host/DesktopJavaHost.h"
#include "platform/host/JavaBridge.h"
#include "platform/monitors/KyrnAndroidHardwareTrackManager.h"
#include "platform/monitors/KyrnCoreUtils.h"
#include "platform/monitors/RuntimeInfo.h"

namespace Halcyra {

using namespace Vell;

void RegisterPlatform() {
  RegisterCore();
  RegisterType<SdkScheduler>();
  RegisterType<ChannelUserInfo>();
  RegisterType<ChannelAgent>();
  RegisterType<DeviceTool>();
  RegisterType<RuntimeInfo>();
  RegisterType<KyrnHardwareTrackManager>();
  RegisterType<KyrnAndroidHardwareTrackManager>();
  RegisterType<KyrnCoreUtils>();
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
