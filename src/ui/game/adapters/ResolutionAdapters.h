#pragma once

#include "engine/ui/RectBehaviour.h"

namespace Vell::UI {
class Canvas;
class CanvasScaler;
class RawImage;
}  // namespace Vell::UI

namespace Halcyra {

/// Has a root canvas scale with the screen's height when the screen is wider than the scaler's reference, and with
/// its width otherwise. It decides once, at start.
class ResolutionAdapter final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ResolutionAdapter>& type);

  void OnStart() override;

 private:
  void Adapt();

  Vell::Ref<Vell::UI::Canvas> canvas;  ///< The canvas on the object, found at start; only a root canvas is adapted.
  /// The scaler whose match is set; nil takes the one on the object, and without one nothing changes.
  Vell::Ref<Vell::UI::CanvasScaler> scaler;
};

/// Scales a raw image, at its texture's native size and centred in the parent, so that it covers its own
/// rectangle, which spans the parent. Without `is_limit_scale` it never shrinks below its native size.
class ResolutionImageAdapter final : public Vell::UI::RectBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<ResolutionImageAdapter>& type);

  /// Scales the image again; a zero size skips it.
  void Adapt();

  void OnStart() override;
  void OnUpdate() override { Adapt(); }

 private:
  Vell::Ref<Vell::UI::RawImage> rawimage;  ///< The raw image scaled; nil does nothing.
  /// Whether the image may also shrink below its native size to just cover the rectangle.
  bool is_limit_scale = false;
};

/// Keeps track of the screen's size, checking a few times a second of unscaled time.
class ResolutionChangeSize final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ResolutionChangeSize>& type);

  void OnStart() override;
  void OnUpdate() override;

 private:
  int screenWidth = 1600;   ///< The last screen size seen.
  int screenHeight = 900;   ///< The last screen height seen.
  int curScreenWidth = 0;   ///< The size read at the last check.
  int curScreenHeight = 0;  ///< The height read at the last check.
  int widthScale = 16;      ///< The width part of the design's aspect ratio.
  int heightScale = 9;      ///< The height part of the design's aspect ratio.
  float aspect = 0;         ///< `widthScale` / `heightScale`, worked out at start.
  float currentTime = 0;    ///< Unscaled time of the last check.
  float DELA_TIME = 0.1f;   ///< Seconds between checks.
};

}  // namespace Halcyra
