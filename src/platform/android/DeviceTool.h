#pragma once

#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Device facts and control from the Java side; every member is one static call on its Java class, whose errors
/// pass to the caller. Main thread only.
class DeviceTool {
 public:
  static void Describe(Vell::TypeBuilder<DeviceTool>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.DeviceTool";

  /// The id by which the channel and the hot-fix query know this device.
  static std::string GetDeviceID();
};

}  // namespace Halcyra
