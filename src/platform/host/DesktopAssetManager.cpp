/*
 * Serves the packed game's folder to the bridges in the shape of Android's asset manager, built
 * from closures over shared state. A caller goes from the static `currentActivity` to its assets
 * and opens a path, whose bytes are read whole into memory before a stream over them is handed
 * back. From then on the stream no longer touches the disk. Failures to open or read leave as a
 * JavaError that names the Java exception.
 */
#include "platform/host/DesktopAssetManager.h"

#include "platform/host/DesktopDeviceHost.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "platform/android/AssetManagerBridge.h"
#include "platform/host/DesktopDeviceHost.h"
#include "platform/host/JavaBridge.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The packed game's file at a path from outside, or nothing when the path leads out of it.
std::optional<Files::Path> Packaged(const std::string& path) {
  // The check comes before the join, because joining an absolute path would replace the data
  // folder instead of extending it.
  if (!Files::IsSafeRelativePath(path)) return std::nullopt;
  return Files::Path(Application::DataPath()) / path;
}

/// A file's bytes, handed out from the front.
std::shared_ptr<JavaObject> MakeInputStream(std::string bytes) {
  struct State {
    std::string bytes;
    size_t next = 0;
    bool closed = false;
  };
  auto state = std::make_shared<State>(State{std::move(bytes)});
  auto stream = std::make_shared<JavaObject>("android.content.res.AssetManager$AssetInputStream");
  // "available" and "read" reach the state through this check and so throw after a close; "close"
  // takes the state directly, so closing twice throws nothing.
  const auto open = [state] {
    if (state->closed) throw JavaError("java.io.IOException: Stream closed");
    return state;
  };
  stream->Define("available", [open](const JavaArgs&) {
    const auto& file = open();
    return JavaValue(static_cast<int32_t>(std::min<size_t>(file->bytes.size() - file->next, INT32_MAX)));
  });
  stream->Define("read", [open](const JavaArgs& args) {
    const auto& file = open();
    const JavaBytes& array = args.Get<JavaBytes>(0);
    if (!array) throw JavaError("java.lang.NullPointerException: read into a null array");
    const int32_t offset = args.Count() > 1 ? args.Get<int32_t>(1) : 0;
    const int32_t count = args.Count() > 1 ? args.Get<int32_t>(2) : static_cast<int32_t>(array->size());
    // The signs are tested first, since a negative number cast to size_t would turn huge; adding
    // in size_t keeps a large offset and count from overflowing int32_t.
    if (offset < 0 || count < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > array->size()) {
      throw JavaError("java.lang.IndexOutOfBoundsException: {} bytes from {} in an array of {}", count, offset,
                      array->size());
    }
    // This must precede the end test below: an empty read gives 0 even at the end of the file, not
    // -1.
    if (count == 0) return JavaValue(int32_t{0});
    // A 10-byte file read through a 4-byte array gives 4, 4, 2 and then -1.
    const size_t moved = std::min(file->bytes.size() - file->next, static_cast<size_t>(count));
    if (moved == 0) return JavaValue(int32_t{-1});
    std::copy_n(file->bytes.begin() + static_cast<std::ptrdiff_t>(file->next), moved,
                array->begin() + static_cast<std::ptrdiff_t>(offset));
    file->next += moved;
    return JavaValue(static_cast<int32_t>(moved));
  });
  stream->Define("close", [state](const JavaArgs&) {
    state->closed = true;
    return JavaValue();
  });
  return stream;
}

std::shared_ptr<JavaObject> MakeAssetManager() {
  auto assetManager = std::make_shared<JavaObject>("android.content.res.AssetManager");
  assetManager->Define("open", [](const JavaArgs& args) {
    const std::string path = args.Text(0);
    const std::optional<Files::Path> file = Packaged(path);
    std::optional<std::string> bytes = file && Files::Exists(*file) ? Files::TryRead(*file) : std::nullopt;
    if (!bytes) throw JavaError("java.io.FileNotFoundException: {}", path);
    return JavaValue(MakeInputStream(std::move(*bytes)));
  });
  assetManager->Define("list", [](const JavaArgs& args) {
    const std::string dir = args.Text(0);
    auto names = std::make_shared<std::vector<std::string>>();
    const std::optional<Files::Path> folder = dir.empty() ? Files::Path(Application::DataPath()) : Packaged(dir);
    // With an error code, a folder that is not there yields an empty loop instead of an exception.
    std::error_code missing;
    if (folder) {
      for (const auto& entry : std::filesystem::directory_iterator(*folder, missing)) {
        names->push_back(entry.path().filename().string());
      }
    }
    // Directory iteration has no specified order, so sorting makes the listing repeatable.
    std::ranges::sort(*names);
    return JavaValue(names);
  });
  return assetManager;
}

}  // namespace

void InstallDesktopAssetManager() {
  if (JavaClass::IsRegistered(AssetManagerBridge::PlayerClassName)) return;
  auto activity = std::make_shared<JavaObject>("com.vell.player.VellPlayerActivity");
  activity->Define("getAssets",
                   [assetManager = MakeAssetManager()](const JavaArgs&) { return JavaValue(assetManager); });
  activity->Define("getApplication",
                   [application = MakeDesktopApplication()](const JavaArgs&) { return JavaValue(application); });
  JavaClass::Register(AssetManagerBridge::PlayerClassName)->SetField("currentActivity", activity);
}

}  // namespace Halcyra
