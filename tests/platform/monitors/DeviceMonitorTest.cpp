#include "platform/monitors/KyrnAndroidHardwareTrackManager.h"

#include "engine/application/Settings.h"
#include "engine/base/Files.h"
#include "engine/gui/Gui.h"
#include "engine/window/Screen.h"
#include "platform/Register.h"
#include "platform/monitors/KyrnCoreUtils.h"
#include "support/Pixels.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using Vell::Files::Path;

/// A device monitor over a thermal tree of the test's own making.
class DeviceMonitorTest : public Testing::ScriptTest {
 protected:
  DeviceMonitorTest() {
    RegisterPlatform();
    Vell::Settings::Set("thermalRoot", root.string());
  }

  /// Writes a zone's file in the primary form, or in the fallback one.
  void Zone(int zone, std::string_view text, bool fallback = false) {
    const char* form = fallback ? "sys/devices/virtual/thermal" : "sys/class/thermal";
    Vell::Files::Write(root / form / fmt::format("thermal_zone{}", zone) / "temp", text);
  }

  const RuntimeInfo& Info() const { return monitor->GetRuntimeInfo(); }

  Path root = Path(folder.Path("thermal"));
  KyrnAndroidHardwareTrackManager* monitor = &NewWith<KyrnAndroidHardwareTrackManager>();
};

TEST_F(DeviceMonitorTest, EachZoneIsReadInItsOwnUnitAndTheCountedOnesAveraged) {
  const std::pair<const char*, float> zones[] = {
      {"45000", 45000}, {"450\n", 450}, {"45", 45}, {"100", 100}, {"1000", 1000}, {"0", 0},
      {"-5", -5},       {"1\n2", -1},   {"", -1},   {"\n", -1},   {"hot", -1},    {"33.5", 33.5F},
  };
  for (size_t zone = 0; zone < std::size(zones); ++zone) Zone(static_cast<int>(zone), zones[zone].first);
  Zone(std::size(zones) + 1, "50");  // Beyond the first missing zone: never read.
  monitor->SampleTemperature();

  std::vector<float> expected;
  for (const auto& [text, raw] : zones) expected.push_back(raw);
  EXPECT_THAT(Info().CpuTemp, ElementsAreArray(expected));
  EXPECT_FLOAT_EQ(Info().Temperature, (45 + 45 + 45 + 33.5F) / 4);
}

TEST_F(DeviceMonitorTest, TheFallbackFormServesWhenThePrimaryHasNoZoneZero) {
  Zone(1, "60000");  // Without zone 0 the primary form is not taken.
  Zone(0, "40000", true);
  Zone(1, "50000", true);
  monitor->SampleTemperature();
  EXPECT_THAT(Info().CpuTemp, ElementsAre(40000, 50000));
  EXPECT_FLOAT_EQ(Info().Temperature, 45);

  Zone(0, "oops", true);
  Zone(1, "1000", true);
  monitor->SampleTemperature();
  EXPECT_THAT(Info().CpuTemp, ElementsAre(-1, 1000));
  EXPECT_FLOAT_EQ(Info().Temperature, 45) << "with nothing counted, the last mean stands";
}

TEST_F(DeviceMonitorTest, WithoutThermalFilesNothingIsMeasured) {
  Step(200);
  EXPECT_THAT(Info().CpuTemp, IsEmpty());
  EXPECT_EQ(Info().Temperature, -1);
  EXPECT_EQ(Info().NetworkIn, -1);
  EXPECT_EQ(Info().Battery, -1);
  EXPECT_FALSE(Info().CpuLoads.has_value());
}

TEST_F(DeviceMonitorTest, SamplesComeEveryIntervalAndTheScriptsMayChangeIt) {
  Zone(0, "30000");
  Step(50);
  EXPECT_EQ(Info().Temperature, -1) << "the first sample comes about one interval after the start";
  Step(15);
  EXPECT_FLOAT_EQ(Info().Temperature, 30);

  SetGlobal("monitor", Vell::Ref<KyrnAndroidHardwareTrackManager>(monitor));
  Run("assert(monitor.interTime == 1) monitor.interTime = 0");
  Zone(0, "31000");
  Step();
  EXPECT_FLOAT_EQ(Info().Temperature, 31);
  Zone(0, "32000");
  Step();
  EXPECT_FLOAT_EQ(Info().Temperature, 32) << "an interval of 0 samples every frame";
  EXPECT_TRUE(Eval<bool>("monitor._runtimeInfo.Temperature == 32 and monitor._runtimeInfo.CpuTemp[1] == 32000"));
}

TEST_F(DeviceMonitorTest, ASceneSetsTheIntervalOfItsMonitor) {
  Zone(0, "36000");
  Vell::GameObject& device = Spawn(R"({"components": [{"type": "KyrnAndroidHardwareTrackManager", "interTime": 0}]})");
  Step();
  EXPECT_FLOAT_EQ(device.GetComponent<KyrnAndroidHardwareTrackManager>()->GetRuntimeInfo().Temperature, 36);
}

TEST_F(DeviceMonitorTest, AFakeThermalTreeChangesTheDrawnTemperatureLine) {
  Vell::Screen::SetResolution(480, 300, false);
  monitor->SetInterTime(0);
  Step();
  EXPECT_THAT(Vell::Gui::Labels(), Contains("温度 (-1.00 摄氏度)"));
  const Vell::Bitmap before = Testing::ScreenPixels();
  const Matcher<Vell::Color> lineColour = Testing::IsColor({0, 0, 0.5F}, 40);
  EXPECT_GT(Testing::CountPixels(before, lineColour), 30);

  Zone(0, "38250");
  Zone(1, "39750");
  Step(2);
  EXPECT_THAT(Vell::Gui::Labels(), Contains("温度 (39.00 摄氏度)"));
  const Vell::Bitmap after = Testing::ScreenPixels();
  EXPECT_GT(Testing::CountPixels(after, lineColour), 30);
  EXPECT_GT(Testing::LargestDifference(before, after), 64);
  Testing::SavePicture(after, "temperature-line");
}

TEST_F(DeviceMonitorTest, ReadingAllLinesPassesErrorsOn) {
  EXPECT_THAT(KyrnCoreUtils::ReadAllLinesFromFile(folder.Write("lines.txt", "one\r\ntwo\n\nthree")),
              ElementsAre("one", "two", "", "three"));
  EXPECT_THAT(ErrorOf("KyrnCoreUtils.ReadAllLinesFromFile('/no/such/file')"), HasSubstr("/no/such/file"));
}

}  // namespace
}  // namespace Halcyra
