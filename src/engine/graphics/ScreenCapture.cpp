/*
 * Reads the screen texture back as an opaque picture and hands it out as a bitmap, a texture or a
 * file. ToTexture and ToFile both go through ToBitmap, which takes the frame as last drawn or has
 * CaptureEnlarged run the drawing phases again at a larger size.
 */
#include "engine/graphics/ScreenCapture.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/application/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Vell {
namespace {

/// Larger pictures take more memory than a capture is worth.
constexpr int longestSide = 8192;

/// High enough that text in a screenshot stays sharp.
constexpr int JpegQuality = 90;

enum class PictureFormat { Png, Jpeg };

// Goes by the last ending, in any letter case: "shot.JPG" is a JPEG, "shot.png.txt" is neither.
std::optional<PictureFormat> PictureFormatOf(const std::string& path) {
  const std::string extension = Strings::ToLower(std::filesystem::path(path).extension().string());
  if (extension == ".png") return PictureFormat::Png;
  if (extension == ".jpg" || extension == ".jpeg") return PictureFormat::Jpeg;
  return std::nullopt;
}

/// Draws the frame again on a larger screen, and then puts the screen and its picture back.
Bitmap CaptureEnlarged(int factor) {
  static bool capturing = false;
  if (std::exchange(capturing, true)) throw Error("A capture cannot be taken while another is being drawn");
  // Set up after the check, so that a refused nested call leaves the flag of the running capture
  // alone.
  const ScopeExit done = [] { capturing = false; };
  const int width = Screen::Width();
  const int height = Screen::Height();
  const GraphicsScope scope;
  const Owned<RenderTexture> shown = RenderTexture::New(width, height);
  Graphics::Blit(Graphics::ScreenTexture(), shown);

  Bitmap picture;
  {
    // Runs at the end of this block, also when an exception leaves it, so the old size is back
    // before the layout below.
    const ScopeExit restore = [&] { Screen::SetPictureSize(width, height); };
    Screen::SetPictureSize(width * factor, height * factor);
    for (const FramePhase phase : {FramePhase::Layout, FramePhase::Cameras, FramePhase::Overlay}) {
      Engine::Phase(phase).InvokeGuarded();
    }
    picture = Graphics::ScreenTexture()->ToBitmap();
  }
  // Lays out again for the normal size, after which the saved picture covers the enlarged one.
  Engine::Phase(FramePhase::Layout).InvokeGuarded();
  Graphics::Blit(shown, nullptr);
  return picture;
}

}  // namespace

Bitmap ScreenCapture::ToBitmap(int superSize) {
  // Whole-number division keeps the longer side within 8192: at 1920 x 1080 it gives 4, so a
  // super-size of 8 draws only 4 times as large, at 7680 x 4320. With a side above 4096 the factor
  // is at most 1 and the picture is taken as it stands.
  const int factor = std::min(superSize, longestSide / std::max(Screen::Width(), Screen::Height()));
  Bitmap picture = factor > 1 ? CaptureEnlarged(factor) : Graphics::ScreenTexture()->ToBitmap();
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  picture.hasAlpha = false;
  return picture;
}

Ref<Texture2D> ScreenCapture::ToTexture(int superSize) { return Texture2D::FromBitmap(ToBitmap(superSize)); }

bool ScreenCapture::CanWrite(const std::string& path) { return PictureFormatOf(path).has_value(); }

void ScreenCapture::ToFile(const std::string& path, int superSize) {
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) throw Error("Cannot save a picture as '{}': its name must end in .png, .jpg or .jpeg", path);
  const Bitmap picture = ToBitmap(superSize);
  Files::Write(path, *format == PictureFormat::Png ? picture.EncodePng() : picture.EncodeJpeg(JpegQuality));
}

void ScreenCapture::Describe(TypeBuilder<ScreenCapture>& type) {
  type.Static("ToTexture", &ToTexture, 1).Static("ToFile", &ToFile, 1);
}

}  // namespace Vell
