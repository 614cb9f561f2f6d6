#pragma once

namespace Vell {

template <class T>
class TypeBuilder;

/// A display's size in pixels and its refresh rate in hertz.
struct Resolution {
  static void Describe(TypeBuilder<Resolution>& type);

  int width = 0;         ///< In pixels.
  int height = 0;        ///< In pixels.
  int refreshRate = 60;  ///< Pictures a second that the display shows, in hertz.
};

/// The surface that the game draws on. Asking about it needs no OpenGL.
class Screen {
 public:
  static void Describe(TypeBuilder<Screen>& type);

  /// The size of the picture that the game draws, in pixels. It follows the window until a resolution is set.
  static int Width();
  /// The height of the picture that the game draws, in pixels; see `Width`.
  static int Height();

  /// Draws at this size from now on. A window takes the size; a full screen shows the picture scaled to fit.
  static void SetResolution(int width, int height, bool fullScreen);

  /// Whether the game fills the display rather than a window. Changing it lets the picture follow the window again.
  static bool FullScreen();
  static void SetFullScreen(bool fullScreen);

  /// The mode of the display that shows the window; off screen, the surface's own size.
  static Resolution CurrentResolution();

  /// The display's dots per inch; 96 when it does not say.
  static float Dpi();

  /// Changes the size of the picture and leaves the window alone.
  static void SetPictureSize(int width, int height);

  /// For the window: its new size becomes the picture's, unless a full-screen resolution is set.
  static void ReportWindowSize(int width, int height);
};

}  // namespace Vell
