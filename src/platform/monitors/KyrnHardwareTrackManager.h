#pragma once

#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "platform/monitors/RuntimeInfo.h"

namespace Halcyra {

/// The base of the device monitors: it owns the device counters.
class KyrnHardwareTrackManager : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnHardwareTrackManager>& type);

  /// Starts a fresh record. The settings are taken and not read.
  void InitWithConfig(const std::map<std::string, std::string>& config);

  /// The latest readings of the device's sensors, filled as the manager polls them.
  const RuntimeInfo& GetRuntimeInfo() const { return _runtimeInfo; }

 protected:
  RuntimeInfo _runtimeInfo;  // NOLINT(readability-identifier-naming): the name that scripts and tools know.
};

}  // namespace Halcyra
