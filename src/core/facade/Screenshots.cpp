/*
 * Takes pictures of the screen in coroutines that wait for the end of the frame, and saves framed
 * photos at once on the caller's side. The two `Screenshot` forms only prepare arguments and start
 * a task, so their results arrive through the callback. `SaveScreenshot` needs no task and answers
 * directly.
 */
#include "core/facade/Screenshots.h"

#include <exception>
#include <filesystem>

#include "core/facade/PhotoTool.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tasks/Task.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The parameters are held by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
Task CaptureTexture(Screenshots::TextureReady callback, int size, bool convertJPG) {
  co_await Wait::EndOfFrame();
  const Ref<Texture2D> capture = ScreenCapture::ToTexture(size);
  if (!convertJPG) {
    callback.Take()(capture);
    co_return;
  }
  const std::string jpeg = capture->EncodeToJpeg();
  const Ref<Texture2D> decoded = Texture2D::New(capture->Width(), capture->Height());
  // The JPEG bytes and the new texture's size are already taken, so the capture is no longer
  // needed.
  DestroyImmediate(capture);
  if (decoded->LoadImage(jpeg)) {
    callback.Take()(decoded);
  } else {
    // The callback gets null here, so nobody else would release this texture.
    DestroyImmediate(decoded);
    callback.Take()(nullptr);
  }
}

/// The capture is written at once, so it is there as soon as the write has succeeded; an older file of that name
/// does not count.
Task CaptureFile(std::string name, std::filesystem::path place, Screenshots::FileWritten callback, int size) {
  co_await Wait::EndOfFrame();
  bool written = false;
  try {
    ScreenCapture::ToFile(place.string(), size);
    written = Files::Exists(place);
  } catch (const std::exception&) {
    // A failed capture becomes a false result, so the callback still hears of it.
    written = false;
  }
  if (written) {
    callback.Take()(true, std::move(name));
  } else {
    callback.Take()(false, "截屏出错！");
  }
}

}  // namespace

void Screenshots::Screenshot(TextureReady callback, int size, bool convertJPG) {
  Scheduler::RunCoroutine(CaptureTexture(std::move(callback), size, convertJPG));
}

void Screenshots::Screenshot(const std::string& path, FileWritten callback, int size) {
  const std::string& data = Application::PersistentDataPath();
  // With the data folder "/data/app", the path "/data/app/shots/a.png" becomes the name
  // "shots/a.png" and is joined to the folder again below. An absolute path elsewhere stays as it
  // is.
  std::string name = data.empty() ? path : Strings::Replace(path, data + "/", "");
  std::filesystem::path place(name);
  if (place.is_relative() && !data.empty()) place = std::filesystem::path(data) / place;
  Scheduler::RunCoroutine(CaptureFile(std::move(name), std::move(place), std::move(callback), size));
}

bool Screenshots::SaveScreenshot(const Ref<Texture2D>& source, const std::string& path, const Ref<Texture2D>& frame) {
  try {
    const Ref<Texture2D> framed = PhotoTool::PhotoAddFrame(source, frame);
    std::string jpeg;
    {
      const ScopeExit release = [&] {
        // `PhotoAddFrame` gives the source itself when it adds no frame, and that belongs to the
        // caller. Only a new picture is destroyed, also when encoding throws.
        if (framed != source) DestroyImmediate(framed);
      };
      jpeg = framed->EncodeToJpeg();
    }
    Files::Write(path, jpeg);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Halcyra
