/*
 * Registers the device counters for reflection, each under the name of its C++ member. The
 * optional per-core lists are registered as they are, so an unmeasured list stays distinct from an
 * empty one.
 */
#include "platform/monitors/RuntimeInfo.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void RuntimeInfo::Describe(TypeBuilder<RuntimeInfo>& type) {
  // A new counter needs an entry here besides its member in the struct.
  type.Constructor()
      .Property("NetworkIn", &RuntimeInfo::NetworkIn)
      .Property("NetworkOut", &RuntimeInfo::NetworkOut)
      .Property("PssInfo", &RuntimeInfo::PssInfo)
      .Property("Battery", &RuntimeInfo::Battery)
      .Property("Temperature", &RuntimeInfo::Temperature)
      .Property("CpuTemp", &RuntimeInfo::CpuTemp)
      .Property("GpuLoad", &RuntimeInfo::GpuLoad)
      .Property("CpuLoads", &RuntimeInfo::CpuLoads)
      .Property("CpuFreqs", &RuntimeInfo::CpuFreqs)
      .Property("LastCpuTicks", &RuntimeInfo::LastCpuTicks)
      .Property("GpuTime", &RuntimeInfo::GpuTime);
}

}  // namespace Halcyra
