#include "platform/android/AssetManagerBridge.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "platform/host/JavaBridge.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The read array's size when a stream cannot tell how much it holds.
constexpr int32_t SmallestRead = 16 * 1024;

std::shared_ptr<JavaObject> FindAssetManager() {
  std::shared_ptr<JavaObject> activity;
  try {
    activity =
        JavaClass::Find(AssetManagerBridge::PlayerClassName)->GetStatic<std::shared_ptr<JavaObject>>("currentActivity");
  } catch (const JavaError&) {
    // No player class, or none with an activity: both leave the asset manager out of reach.
  }
  if (!activity) {
    Log::Error("Can not get method: currentActivity");
    return nullptr;
  }
  std::shared_ptr<JavaObject> assetManager;
  try {
    assetManager = activity->Call<std::shared_ptr<JavaObject>>("getAssets");
  } catch (const JavaError&) {
    // An activity that cannot give one is one without it.
  }
  if (!assetManager) Log::Error("Can not get assetManager.");
  return assetManager;
}

struct Found : Singleton<Found> {
  std::shared_ptr<JavaObject> assetManager = FindAssetManager();
};

std::string ReadToEnd(JavaObject& stream) {
  const auto buffer = std::make_shared<std::vector<uint8_t>>(std::max(stream.Call<int32_t>("available"), SmallestRead));
  std::string bytes;
  for (;;) {
    const int32_t count = stream.Call<int32_t>("read", buffer);
    if (count <= 0) return bytes;  // -1 at the end.
    if (static_cast<size_t>(count) > buffer->size()) {
      throw JavaError("java.io.IOException: read answered {} bytes for an array of {}", count, buffer->size());
    }
    bytes.append(reinterpret_cast<const char*>(buffer->data()), static_cast<size_t>(count));
  }
}

}  // namespace

bool AssetManagerBridge::HasAssetManager() { return Found::Instance().assetManager != nullptr; }

std::string AssetManagerBridge::ReadAllBytes(const std::string& filePath) {
  const std::shared_ptr<JavaObject>& assetManager = Found::Instance().assetManager;
  if (!assetManager) throw Error("There is no asset manager to read the packaged file {} with", filePath);
  const auto stream = assetManager->Call<std::shared_ptr<JavaObject>>("open", filePath);
  if (!stream) throw JavaError("java.io.FileNotFoundException: {}", filePath);
  std::string bytes;
  try {
    bytes = ReadToEnd(*stream);
  } catch (const Error&) {
    try {
      stream->Call("close");
    } catch (const JavaError&) {
      // The read's failure is the one to report.
    }
    throw;
  }
  stream->Call("close");
  return bytes;
}

std::vector<std::string> AssetManagerBridge::List(const std::string& dir) {
  const std::shared_ptr<JavaObject>& assetManager = Found::Instance().assetManager;
  if (!assetManager) return {};
  const JavaStrings names = assetManager->Call<JavaStrings>("list", dir);
  return names ? *names : std::vector<std::string>();
}

}  // namespace Halcyra
