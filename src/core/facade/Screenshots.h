#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/object/Ref.h"

namespace Vell {
class Texture2D;
}

namespace Halcyra {

/// Pictures of the screen for the scripts: into a texture, into a file, and framed photos saved as JPEG. The captures
/// run as scheduler tasks and take the frame once it is drawn.
class Screenshots {
 public:
  using TextureReady = Vell::Callback<void(Vell::Ref<Vell::Texture2D> texture)>;
  using FileWritten = Vell::Callback<void(bool ok, std::string text)>;

  /// Gives a new texture of the screen at `size` times its resolution. With `convertJPG` the picture goes through
  /// JPEG first, as a saved photo would look; null when that cannot be read back.
  static void Screenshot(TextureReady callback, int size, bool convertJPG);
  /// Gives a new texture of the screen at its own resolution, through JPEG first, as a saved photo would look; null
  /// when that cannot be read back.
  static void ScreenshotByJpg(TextureReady callback) { Screenshot(std::move(callback), 1, true); }
  /// Gives a new texture of the screen at its own resolution, as drawn.
  static void ScreenshotByPng(TextureReady callback) { Screenshot(std::move(callback), 1, false); }

  /// Writes a PNG of the screen. A name inside the persistent data folder is made relative to it, and a relative name
  /// is written there. Reports true and the relative name once this capture is in its place, else false and
  /// "截屏出错！".
  static void Screenshot(const std::string& path, FileWritten callback, int size);

  /// Saves the photo, framed when a frame is given, as a JPEG, making the folder. False on any failure, which is not
  /// logged; the source is left as it is.
  static bool SaveScreenshot(const Vell::Ref<Vell::Texture2D>& source, const std::string& path,
                             const Vell::Ref<Vell::Texture2D>& frame);
};

}  // namespace Halcyra
