#pragma once

#include <string>

#include "platform/monitors/KyrnHardwareTrackManager.h"

namespace Halcyra {

/// Samples the device's temperature from the kernel's thermal zones every `interTime` seconds, and shows the mean at
/// the top of the screen. The zone files lie below the setting `thermalRoot` (empty: the file system's root), so that
/// a test or a desktop can stand in a tree of its own.
class KyrnAndroidHardwareTrackManager final : public KyrnHardwareTrackManager {
 public:
  static void Describe(Vell::TypeBuilder<KyrnAndroidHardwareTrackManager>& type);

  /// The primary and the fallback form of a zone's file; {0} is the zone's number.
  static constexpr const char* tempPathFormat = "/sys/class/thermal/thermal_zone{0}/temp";
  static constexpr const char* tempPathFormat2 = "/sys/devices/virtual/thermal/thermal_zone{0}/temp";

  float InterTime() const { return interTime; }
  void SetInterTime(float value) { interTime = value; }

  /// Reads every zone once: fills `CpuTemp` and, when any reading counts, `Temperature`.
  void SampleTemperature();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnGUI() override;

  float interTime = 1;   ///< Seconds between samples.
  float updateTime = 0;  ///< Seconds since the last sample.
};

}  // namespace Halcyra
