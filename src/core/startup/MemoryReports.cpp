#include "core/startup/MemoryReports.h"

#include <filesystem>

#include "core/scheduler/Scheduler.h"
#include "core/startup/DeveloperGate.h"
#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/application/DateTime.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/SceneManager.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int64_t BytesPerMegabyte = 1048576;
constexpr double KilobytesPerMegabyte = 1024;

/// Whole megabytes, written with one decimal as the reports always were.
std::string Megabytes(int64_t bytes) { return fmt::format("{:.1f}", static_cast<double>(bytes / BytesPerMegabyte)); }

std::string SceneName(const SceneManager::SceneRef& scene) { return scene ? scene->Name() : std::string(); }

/// Makes the folder and writes the file; a failure of either is logged with the given prefix, and the write is tried
/// even when the folder could not be made.
void WriteReport(std::string_view folderName, const std::string& fileName, const std::string& text,
                 std::string_view failure) {
  const std::filesystem::path folder = std::filesystem::path(Application::PersistentDataPath()) / folderName;
  try {
    std::filesystem::create_directories(folder);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{} {}", failure, error.what()));
  }
  try {
    Files::Write(folder / fileName, text);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{} {}", failure, error.what()));
  }
}

}  // namespace

std::string MemoryReports::Snapshot(bool forceCollect) const {
  const DeveloperGate& gate = DeveloperGate::Instance();
  const GameRoot* root = GameRoot::Instance();
  const std::string luaMemory =
      root ? fmt::format("{:.1f}MB", root->Collectgarbage("count") / KilobytesPerMegabyte) : std::string("0");
  std::string text = fmt::format("游戏运行时间：{}\n", Time::RealTime());
  text += fmt::format("当前Scene：{}\t已进入场景时间:{}\n", SceneName(SceneManager::ActiveScene()),
                      Time::TimeSinceSceneLoad());
  text += gate.GetGraphicMemoryInfo(forceCollect) + "\n";
  text += fmt::format("Lua内存：{}\n", luaMemory);
  text += fmt::format("AllReserved:{}MB Allocated:{}MB Heap:{}MB HeapReserved:{}MB\n",
                      Megabytes(Application::ResidentMemory()), Megabytes(Application::AllocatedMemory()),
                      Megabytes(Application::AllocatedMemory()), Megabytes(Application::ReservedMemory()));
  return text;
}

void MemoryReports::CollectMemoryInfo(const std::string& fileName, bool reportFrettle) {
  if (isCollectGraphicMem) return DoCollectMemoryInfo(fileName, reportFrettle);
  isCollectGraphicMem = true;
  Scheduler::Delay(
      [fileName, reportFrettle] {
        MemoryReports& reports = Instance();
        reports.isCollectGraphicMem = false;
        reports.DoCollectMemoryInfo(fileName, reportFrettle);
      },
      1);
}

void MemoryReports::DoCollectMemoryInfo(const std::string& fileName, bool reportFrettle) const {
  const std::string snapshot = Snapshot(false);
  if (reportFrettle) Log::Error(snapshot);
  WriteReport("MemoryInfo", fmt::format("{}_{}.txt", fileName, DateTime::Now().ToString("HH_mm_ss")), snapshot,
              "[CollectMemoryInfo] Fail");
}

void MemoryReports::PrintSceneMemoryLog(bool reportFrettle, bool writeLocal) const {
  if (!sceneLogQueue) return;
  std::string joined;
  for (const std::string& entry : *sceneLogQueue) joined += entry + "\n";
  if (reportFrettle) Log::Error("ChangeSceneMemoryLog:" + joined);
  if (writeLocal) {
    WriteReport("ChangeSceneMemoryInfo", fmt::format("SceneMemoryLog_{}.txt", DateTime::Now().ToString("HH_mm_ss")),
                joined, "[PrintSceneMemoryLog] Fail");
  }
}

void MemoryReports::SetIsChangeSceneColllect(bool value, int maxCount) {
  isChangeSceneColllect = value;
  maxSceneLogCount = maxCount;
  levelChanged.Reset();
  if (!value) return;
  levelChanged = SceneManager::ActiveSceneChanged().Add(
      [this](const SceneManager::SceneRef& from, const SceneManager::SceneRef& to) {
        OnLevelChanged(SceneName(from), SceneName(to));
      });
  sceneLogQueue.emplace();
}

void MemoryReports::OnLevelChanged(const std::string& oldScene, const std::string& newScene) {
  if (newScene == "empytscene") return;
  sceneLogQueue->push_back(fmt::format("{} => {}\n{}", oldScene, newScene, Snapshot(true)));
  if (std::ssize(*sceneLogQueue) > maxSceneLogCount) sceneLogQueue->pop_front();
}

}  // namespace Halcyra
