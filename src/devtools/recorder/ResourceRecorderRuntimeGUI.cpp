/*
 * Keeps a table of asset loads per bundle and a short list of the latest loads, both in one
 * process-wide singleton. Start registers LoadAction as the manager's load observer and Stop
 * removes it; in between, each reported load updates the table and then the list. OnGUI offers the
 * controls and draws the list, while Save writes the table. The drawing flags belong to the
 * instance, so they do not outlast it as the recording does.
 */
#include "devtools/recorder/ResourceRecorderRuntimeGUI.h"

#include <fmt/core.h>

#include "core/startup/GameRoot.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/gui/GuiLayout.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The recording, kept by the process across restarts.
struct Recording : Singleton<Recording> {
  bool isRecording = false;
  // Keyed by bundle name; its iteration order is the order of the lines that Save writes.
  OrderedMap<std::string, ResourceRecorderRuntimeGUI::Info> recordings;
  // Newest at the back; the entries are copies, not links into the table.
  std::deque<ResourceRecorderRuntimeGUI::Info> lastResources;
};

// Rounds down, so 12.9 seconds count as 12.
int SecondsSinceStart() { return Math::ToInt<int>(std::floor(Time::RealTime())); }

int MainRoleLevel() {
  const GameRoot* root = GameRoot::Instance();
  if (!root) return 0;
  // The 0 remains when the guarded call throws before it assigns a level.
  int level = 0;
  Guarded([&] { level = root->GetMainRoleLevel(); });
  return level;
}

}  // namespace

bool ResourceRecorderRuntimeGUI::IsRecording() { return Recording::Instance().isRecording; }

const OrderedMap<std::string, ResourceRecorderRuntimeGUI::Info>& ResourceRecorderRuntimeGUI::Recordings() {
  return Recording::Instance().recordings;
}

const std::deque<ResourceRecorderRuntimeGUI::Info>& ResourceRecorderRuntimeGUI::LastResources() {
  return Recording::Instance().lastResources;
}

void ResourceRecorderRuntimeGUI::Start() {
  Recording& recording = Recording::Instance();
  // A repeated start changes nothing. A start after a stop keeps the earlier table, so its counts
  // go on from where they were.
  if (recording.isRecording || !GameRoot::Instance()) return;
  recording.isRecording = true;
  RuntimeGUIMgr::Instance().SetLoadObjectCallback(&ResourceRecorderRuntimeGUI::LoadAction);
}

void ResourceRecorderRuntimeGUI::Stop() {
  // The table and the latest loads stay, so the result can still be saved after stopping.
  Recording::Instance().isRecording = false;
  RuntimeGUIMgr::Instance().SetLoadObjectCallback(nullptr);
}

void ResourceRecorderRuntimeGUI::Save() {
  // These three bytes are the UTF-8 byte-order mark, by which spreadsheet programs recognise the
  // encoding.
  std::string text =
      "\xEF\xBB\xBF"
      "BundleName,Level,FirstUseTimeStamp,UseCount\n";
  for (const auto& [bundle, info] : Recording::Instance().recordings) {
    // The closing comma makes an empty fifth column, as in "ui/main,12,95,3,". The asset name is
    // not written, since it changes with each load of the bundle.
    text += fmt::format("{},{},{},{},\n", info.bundleName, info.level, info.firstUseTimeStamp, info.useCount);
  }
  // The development tree that the data path names does not exist in a player; the file goes to the persistent data.
  Files::Write(Application::PersistentDataPath() + "/Resource Recordings.csv", text);
}

void ResourceRecorderRuntimeGUI::LoadAction(const std::string& bundleName, const std::string& assetName,
                                            const Ref<Object>& /*asset*/) {
  if (bundleName.empty() || assetName.empty()) return;
  Recording& recording = Recording::Instance();
  Info* info = recording.recordings.Find(bundleName);
  if (info) {
    // Level and time stay those of the first load; only the count and the asset name follow the
    // latest.
    ++info->useCount;
    info->assetName = assetName;
  } else {
    // Insert returns an iterator to the stored entry, so info points into the table on both
    // branches and can be copied below.
    info = &recording.recordings
                .insert({bundleName, Info{.bundleName = bundleName,
                                          .level = MainRoleLevel(),
                                          .firstUseTimeStamp = SecondsSinceStart(),
                                          .useCount = 1,
                                          .assetName = assetName}})
                .first->second;
  }
  // A snapshot with the count at this load: a bundle loaded three times appears with 1, 2 and 3.
  recording.lastResources.push_back(*info);
  // One load adds one entry, so removing one is enough to keep the limit: the 16th drops the
  // oldest.
  if (recording.lastResources.size() > latestKept) recording.lastResources.pop_front();
}

void ResourceRecorderRuntimeGUI::OnGUI() {
  if (!isShow) return;
  if (autoRecording) {
    // Cleared before the attempt, so recording is tried once, even when Start declines for want of
    // a game root.
    autoRecording = false;
    Start();
  }
  Recording& recording = Recording::Instance();
  GuiLayout::Horizontal([&] {
    if (recording.isRecording ? GuiLayout::Button("Stop") : GuiLayout::Button("Start")) {
      recording.isRecording ? Stop() : Start();
    }
    // Empties the table only; the latest loads stay listed, and a bundle loaded afterwards starts
    // again at 1 with a new level and time.
    if (GuiLayout::Button("Clean")) recording.recordings.clear();
  });
  if (GuiLayout::Button("Save")) Guarded(&Save);
  // Tested after the buttons, so pressing Stop hides the rest within the same pass.
  if (!recording.isRecording) return;
  GuiLayout::Space(10);
  GuiLayout::Label(fmt::format("游戏运行时间： {}", SecondsSinceStart()));
  GuiLayout::Space(10);
  showDetaile = GuiLayout::Toggle(showDetaile, "Detail");
  if (!showDetaile || recording.lastResources.empty()) return;
  GuiLayout::Vertical([&] {
    const auto row = [](const std::string& bundle, const std::string& asset, const std::string& count) {
      GuiLayout::Horizontal([&] {
        GuiLayout::Label(bundle, {.width = 100});
        GuiLayout::Label(asset, {.width = 140});
        GuiLayout::Label(count, {.width = 72});
      });
    };
    row("BundleName", "AssetName", "UseCount");
    // Walks from the back, so the newest load is on top.
    for (auto latest = recording.lastResources.rbegin(); latest != recording.lastResources.rend(); ++latest) {
      row(latest->bundleName, latest->assetName, std::to_string(latest->useCount));
    }
  });
}

void ResourceRecorderRuntimeGUI::Describe(TypeBuilder<ResourceRecorderRuntimeGUI>& type) {
  type.Method("ShowGUI", &ResourceRecorderRuntimeGUI::ShowGUI)
      .Static("Start", &Start)
      .Static("Stop", &Stop)
      .Static("Save", &Save)
      .StaticProperty("isRecording", &IsRecording);
}

}  // namespace Halcyra
