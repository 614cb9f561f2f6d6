/*
 * Averages the readings of the kernel's thermal zone files and draws the mean on screen. Frame
 * time adds up in OnUpdate until a sample is due, then SampleTemperature writes the raw readings
 * and the mean into the base class's _runtimeInfo, from which OnGUI takes the mean. OnCreate
 * resets that record, so the label shows −1.00 until a sample has a reading that counts.
 */
#include "platform/monitors/KyrnAndroidHardwareTrackManager.h"

#include "engine/application/Settings.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"
#include "platform/monitors/KyrnCoreUtils.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A zone's file in one path form, below the thermal root.
std::string ZoneFile(const char* form, int zone) {
  const std::string path = Format(form, zone);
  const std::string root = Settings::Get("thermalRoot", "");
  // The leading slash has to go: joining an absolute path to the root would replace the root
  // instead of extending it.
  return root.empty() ? path : (Files::Path(root) / path.substr(1)).string();
}

/// A raw reading in degrees: kernels report degrees, tenths or thousandths. Nothing for one that does not count.
std::optional<float> Degrees(float reading) {
  // The size of the number decides its unit: 45 stays 45, 452 becomes 45.2 and 45000 becomes 45.
  if (reading > 0 && reading < 100) return reading;
  if (reading > 100 && reading < 1000) return reading / 10;
  if (reading > 1000) return reading / 1000;
  return std::nullopt;
}

}  // namespace

void KyrnAndroidHardwareTrackManager::OnCreate() { InitWithConfig({}); }

void KyrnAndroidHardwareTrackManager::OnUpdate() {
  updateTime += Time::DeltaTime();
  if (updateTime < interTime) return;
  SampleTemperature();
  updateTime = 0;
}

void KyrnAndroidHardwareTrackManager::SampleTemperature() {
  std::vector<float>& readings = _runtimeInfo.CpuTemp;
  readings.clear();
  // Zone 0 decides which path form serves the whole walk. With neither form present, CpuTemp stays
  // empty and Temperature keeps its last value.
  const char* form = nullptr;
  for (const char* candidate : {tempPathFormat, tempPathFormat2}) {
    if (Files::Exists(ZoneFile(candidate, 0))) {
      form = candidate;
      break;
    }
  }
  if (!form) return;

  float sum = 0;
  int counted = 0;
  for (int zone = 0;; ++zone) {
    const std::string file = ZoneFile(form, zone);
    if (!Files::Exists(file)) break;
    // The entry is added before the read, so an index in CpuTemp is the zone's number even when
    // the read fails.
    float& entry = readings.emplace_back(-1);
    try {
      const std::vector<std::string> lines = KyrnCoreUtils::ReadAllLinesFromFile(file);
      if (lines.size() != 1 || lines[0].empty()) continue;
      const std::optional<float> reading = Strings::ParseFloat(Strings::Trim(lines[0]));
      if (!reading) continue;
      // The raw value is kept even when it does not count: 45000, 0 and 47000 are all listed, but
      // the mean is 46.
      entry = *reading;
      if (const std::optional<float> degrees = Degrees(*reading)) {
        sum += *degrees;
        ++counted;
      }
    } catch (const Error&) {
      // An unreadable zone keeps −1, and the walk goes on.
    }
  }
  if (counted > 0) _runtimeInfo.Temperature = sum / static_cast<float>(counted);
}

void KyrnAndroidHardwareTrackManager::OnGUI() {
  const int width = Screen::Width();
  const int height = Screen::Height();
  GuiStyle style = GuiSkin::Current().label;
  style.fontSize = height / 15;
  style.alignment = TextAnchor::UpperLeft;
  style.normal.textColor = Color(0, 0, 0.5F, 1);
  style.clipping = TextClipping::Overflow;  // The line is lower than its font.
  const Rect area(0, 0, static_cast<float>(width), static_cast<float>(height / 50));
  Gui::Label(area, Format("温度 ({0:0.00} 摄氏度)", _runtimeInfo.Temperature), style);
}

void KyrnAndroidHardwareTrackManager::Describe(TypeBuilder<KyrnAndroidHardwareTrackManager>& type) {
  type.Field("interTime", &KyrnAndroidHardwareTrackManager::interTime)
      .Property("interTime", &KyrnAndroidHardwareTrackManager::InterTime,
                &KyrnAndroidHardwareTrackManager::SetInterTime)
      .Method("SampleTemperature", &KyrnAndroidHardwareTrackManager::SampleTemperature);
}

}  // namespace Halcyra
