/*
 * Resets and exposes the device record that derived monitors fill. Reflection gets only a getter
 * for it, so writing stays with the C++ classes.
 */
#include "platform/monitors/KyrnHardwareTrackManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void KyrnHardwareTrackManager::InitWithConfig(const std::map<std::string, std::string>& /*config*/) {
  _runtimeInfo = {};
}

void KyrnHardwareTrackManager::Describe(TypeBuilder<KyrnHardwareTrackManager>& type) {
  type.Method("InitWithConfig", &KyrnHardwareTrackManager::InitWithConfig)
      .Property("_runtimeInfo", &KyrnHardwareTrackManager::GetRuntimeInfo);
}

}  // namespace Halcyra
