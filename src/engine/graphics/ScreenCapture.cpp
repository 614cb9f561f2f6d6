#include "engine/graphics/ScreenCapture.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"

namespace Vell {
namespace {

/// Larger pictures take more memory than a capture is worth.
constexpr int longestSide = 8192;

/// Draws the frame again on a larger screen, and then puts the screen and its picture back.
Bitmap CaptureEnlarged(int factor) {
  static bool capturing = false;
  if (std::exchange(capturing, true)) throw Error("A capture cannot be taken while another is being drawn");
  const ScopeExit done = [] { capturing = false; };
  const int width = Screen::Width();
  const int height = Screen::Height();
  const GraphicsScope scope;
  const Owned<RenderTexture> shown = RenderTexture::New(width, height);
  Graphics::Blit(Graphics::ScreenTexture(), shown);

  Bitmap picture;
  {
    const ScopeExit restore = [&] { Screen::SetPictureSize(width, height); };
    Screen::SetPictureSize(width * factor, height * factor);
    for (const FramePhase phase : {FramePhase::Layout, FramePhase::Cameras, FramePhase::Overlay}) {
      Engine::Phase(phase).InvokeGuarded();
    }
    picture = Graphics::ScreenTexture()->ToBitmap();
  }
  Engine::Phase(FramePhase::Layout).InvokeGuarded();
  Graphics::Blit(shown, nullptr);
  return picture;
}

}  // namespace

Bitmap ScreenCapture::ToBitmap(int superSize) {
  const int factor = std::min(superSize, longestSide / std::max(Screen::Width(), Screen::Height()));
  Bitmap picture = factor > 1 ? CaptureEnlarged(factor) : Graphics::ScreenTexture()->ToBitmap();
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  picture.hasAlpha = false;
  return picture;
}

Ref<Texture2D> ScreenCapture::ToTexture(int superSize) { return Texture2D::FromBitmap(ToBitmap(superSize)); }

void ScreenCapture::ToFile(const std::string& path, int superSize) {
  Files::Write(path, ToBitmap(superSize).EncodePng());
}

void ScreenCapture::Describe(TypeBuilder<ScreenCapture>& type) {
  type.Static("ToTexture", &ToTexture, 1).Static("ToFile", &ToFile, 1);
}

}  // namespace Vell
