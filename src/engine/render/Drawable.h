#pragma once

namespace Vell {

class DrawList;
struct CameraView;

/// Something other than a renderer that cameras sort among the renderers, such as a canvas.
class Drawable {
 public:
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;

  /// Adds what `list.View()` sees of it; it does its own layer and frustum tests. It may not render a camera.
  virtual void AddDraws(DrawList& list) = 0;

  /// Draws an item that was added with `custom` set, through `Graphics::Draw`. The camera's target and matrices are in
  /// place, and are put back afterwards. A camera with a replacement shader leaves such items out.
  virtual void DrawCustom(const CameraView& /*view*/, int /*part*/) {}

 protected:
  Drawable() = default;
  ~Drawable() { SetDrawn(false); }

  /// Joins or leaves the things that every camera asks.
  void SetDrawn(bool value);

 private:
  bool drawn = false;
};

}  // namespace Vell
