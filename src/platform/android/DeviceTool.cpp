#include "platform/android/DeviceTool.h"

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/host/JavaBridge.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The handle to the Java class, made on first use.
struct DeviceClass : Singleton<DeviceClass> {
  JavaClass& Get() {
    if (!handle) handle = JavaClass::Find(DeviceTool::JavaClassName);
    return *handle;
  }

  std::shared_ptr<JavaClass> handle;
};

}  // namespace

std::string DeviceTool::GetDeviceID() { return DeviceClass::Instance().Get().CallStatic<std::string>("getDeviceID"); }

void DeviceTool::Describe(TypeBuilder<DeviceTool>& type) { type.Static("GetDeviceID", &GetDeviceID); }

}  // namespace Halcyra
