/*
 * Asks Android through the Java bridge how much memory the process uses and draws the answer as a
 * label. The query goes from the current activity to the application, its activity service and the
 * record for this process. `OnGUI` adds up frame times and repeats the query after more than a
 * second; in between it draws the stored answer.
 */
#include "devtools/memory/pss.h"

#include "engine/application/Time.h"
#include "engine/base/Format.h"
#include "engine/gui/Gui.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"
#include "platform/android/AssetManagerBridge.h"
#include "platform/host/JavaBridge.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int KilobytesPerMegabyte = 1024;
constexpr float SecondsBetweenQueries = 1;

/// A Java object that a step needs; null is as much a failure as an exception.
std::shared_ptr<JavaObject> Required(std::shared_ptr<JavaObject> object, std::string_view what) {
  // Throws what a failed Java call throws, so the single catch in `GetUsedPssMemory` covers both.
  if (!object) throw JavaError("java.lang.NullPointerException: {}", what);
  return object;
}

}  // namespace

int pss::GetUsedPssMemory() {
  try {
    // Every Java object goes with its last handle, at the end of this call at the latest.
    const auto activity = Required(
        JavaClass::Find(AssetManagerBridge::PlayerClassName)->GetStatic<std::shared_ptr<JavaObject>>("currentActivity"),
        "currentActivity");
    const auto application = Required(activity->Call<std::shared_ptr<JavaObject>>("getApplication"), "getApplication");
    const auto manager = Required(
        application->Call<std::shared_ptr<JavaObject>>("getSystemService", std::string("activity")), "activity");
    const auto pid = JavaClass::Find("android.os.Process")->CallStatic<int32_t>("myPid");
    // The arguments reach the vector's count and value constructor: one element that holds the
    // pid, not the two elements 1 and pid.
    const auto infos =
        manager->Call<JavaObjects>("getProcessMemoryInfo", std::make_shared<std::vector<int32_t>>(1, pid));
    if (!infos || infos->empty()) return -1;
    // Whole-number division drops the rest: 1535 kilobytes give 1.
    return Required(infos->front(), "getProcessMemoryInfo")->Call<int32_t>("getTotalPss") / KilobytesPerMegabyte;
  } catch (const JavaError&) {
    return -1;
  }
}

void pss::OnGUI() {
  deltaTime += Time::DeltaTime();
  // No query runs in the first second, so the label shows -1 until then.
  if (deltaTime > SecondsBetweenQueries) {
    memory = GetUsedPssMemory();
    deltaTime = 0;
  }
  GuiStyle style = GuiSkin::Current().label;
  style.alignment = TextAnchor::UpperLeft;
  // Multiplied before it is divided, in whole numbers: a height of 1080 gives 72.
  style.fontSize = Screen::Height() * 2 / 30;
  style.normal.textColor = Color(0, 0, 0.5F, 1);
  Gui::Label(Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height() * 2 / 100)),
             Format("pss is {0}", memory), style);
}

void pss::Describe(TypeBuilder<pss>& type) {
  type.Static("GetUsedPssMemory", &GetUsedPssMemory)
      .Field("deltaTime", &pss::deltaTime)
      .Field("memory", &pss::memory)
      .Property("deltaTime", &pss::DeltaTime)
      .Property("memory", &pss::Memory);
}

}  // namespace Halcyra
