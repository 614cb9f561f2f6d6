/*
 * Gathers small helpers for scripts under one class: a cache of values by key, file checks, Base64
 * pictures and timing. `Describe` also publishes the web calls and screenshots here, which other
 * classes carry out. The cache is the only state kept in this code; the other helpers work from
 * their arguments alone or pass them on.
 */
#include "core/facade/UtilVx.h"

#include <chrono>
#include <exception>
#include <limits>
#include <unordered_map>

#include "core/facade/Screenshots.h"
#include "core/facade/WebCalls.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

namespace {

// One store shared by all callers, so two scripts that use the same key overwrite each other's
// value. Nothing here limits its size: an entry stays until it is replaced or deleted by key.
struct Cache : Singleton<Cache> {
  std::unordered_map<std::string, Value> cacheDataDic;
};

}  // namespace

void UtilVx::CacheData(const std::string& key, Value value) { Cache::Instance().cacheDataDic[key] = std::move(value); }

void UtilVx::DelCacheData(const std::string& key) { Cache::Instance().cacheDataDic.erase(key); }

Value UtilVx::GetCacheData(const std::string& key) {
  const auto& values = Cache::Instance().cacheDataDic;
  const auto found = values.find(key);
  // A missing key gives an empty value, which looks the same as an empty value stored on purpose.
  // The lookup uses `find`, so reading does not create an entry.
  return found == values.end() ? Value() : found->second;
}

void UtilVx::SetFilterLogType(LogKind type) { Log::SetFilter(type); }

void UtilVx::DeleteFile(const std::string& path) {
  if (Files::Exists(path)) Files::Remove(path);
}

// Gives 0 when the file is within the limit, 1 when its size cannot be had, and 2 when it is too
// long. With a limit of 100, a file of 100 bytes gives 0 and one of 101 gives 2.
int UtilVx::IsFileInfoLimit(const std::string& path, int length) {
  const std::optional<uint64_t> size = Files::Size(path);
  if (!size) return 1;
  // The negative test must come first: cast to unsigned, -1 would become a huge limit that every
  // file meets.
  return length < 0 || *size > static_cast<uint64_t>(length) ? 2 : 0;
}

int UtilVx::GetFileInfoLength(const std::string& path) {
  const std::optional<uint64_t> size = Files::Size(path);
  if (!size) return -1;
  // Whole units of 1024 bytes, rounded down: 1023 bytes give 0 and 2048 give 2. The cap keeps a
  // huge size from overflowing `int`, where it could be mistaken for the -1 of a missing file.
  return static_cast<int>(std::min<uint64_t>(*size / 1024, std::numeric_limits<int>::max()));
}

std::string UtilVx::GetGameObjectFullPath(const GameObject* gameObject) {
  return gameObject ? gameObject->GetTransform().Path() : std::string();
}

Ref<Texture2D> UtilVx::Base64StringToTexture(const std::string& base64, int width, int height) {
  // Declared outside the `try` so that the handler can release a texture that was made before the
  // failure.
  Ref<Texture2D> texture;
  try {
    // Text without either prefix passes through unchanged, so bare Base64 works too.
    const std::string text =
        Strings::Replace(Strings::Replace(base64, "data:image/png;base64,", ""), "data:image/jpg,", "");
    const std::optional<std::string> bytes = FromBase64(text);
    if (!bytes) throw Error("the text is no Base64");
    texture = Texture2D::New(width, height);
    if (!texture->LoadImage(*bytes)) throw Error("the bytes are neither PNG nor JPEG");
    return texture;
  } catch (const std::exception& exception) {
    if (texture) DestroyImmediate(texture);
    Log::Error("Base64StringToTexture Fail {}", exception.what());
    return nullptr;
  }
}

// Runs the action on the calling thread and gives its time in milliseconds. If the action throws,
// the exception goes on to the caller and nothing is logged.
float UtilVx::WatchFunRunTime(const Action& action, float log_time, const std::string& label) {
  // A steady clock does not jump when the system time is changed.
  const auto start = std::chrono::steady_clock::now();
  action();
  // The cast drops fractions, so 1.9 ms counts as 1 and a limit of 1.5 would not log it. A limit
  // of 0 logs every run.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  const auto milliseconds = static_cast<float>(elapsed.count());
  if (milliseconds >= log_time) Log::Info("{} WatchFunRunTime :  {}", label, elapsed.count());
  return milliseconds;
}

void UtilVx::Describe(TypeBuilder<UtilVx>& type) {
  // Names registered twice offer a short and a full form, or two kinds of argument. The lambdas
  // supply the shorter forms, and for `Screenshot` they settle which overload is meant, as its
  // bare address would be ambiguous. `DelCacheData` accepts extra arguments and ignores them.
  type.Static("CacheData", &CacheData)
      .Static("GetCacheData", &GetCacheData)
      .Static("DelCacheData", [](const std::string& key, const Values& /*ignored*/) { DelCacheData(key); })
      .Static("SetFilterLogType", &SetFilterLogType)
      .Static("RequestGet", [](std::string url) { WebCalls::RequestGet(std::move(url)); })
      .Static("RequestGet", &WebCalls::RequestGet)
      .Static("RequestPost",
              [](std::string url, const std::string& body) { WebCalls::RequestPost(std::move(url), body); })
      .Static("RequestPost", &WebCalls::RequestPost)
      .Static("RequestFormPost",
              [](std::string url, const WebForm& form) { WebCalls::RequestFormPost(std::move(url), form); })
      .Static("RequestFormPost", &WebCalls::RequestFormPost)
      .Static("Download", &WebCalls::Download)
      .Static("Upload", &WebCalls::Upload)
      .Static("isNetworkError", &WebCalls::IsNetworkError)
      .Static("isHttpError", &WebCalls::IsHttpError)
      .Static("Screenshot", [](Screenshots::TextureReady callback, int size,
                               bool convertJPG) { Screenshots::Screenshot(std::move(callback), size, convertJPG); })
      .Static("Screenshot", [](const std::string& path, Screenshots::FileWritten callback,
                               int size) { Screenshots::Screenshot(path, std::move(callback), size); })
      .Static("ScreenshotByJpg", &Screenshots::ScreenshotByJpg)
      .Static("ScreenshotByPng", &Screenshots::ScreenshotByPng)
      .Static("SaveScreenshot", &Screenshots::SaveScreenshot)
      .Static("DeleteFile", &DeleteFile)
      .Static("IsFileInfoLimit", &IsFileInfoLimit)
      .Static("GetFileInfoLength", &GetFileInfoLength)
      .Static("GetGameObjectFullPath", &GetGameObjectFullPath)
      .Static("Base64StringToTexture", &Base64StringToTexture)
      .Static("WatchFunRunTime", &WatchFunRunTime);
}

}  // namespace Halcyra
