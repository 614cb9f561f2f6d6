#pragma once

#include "engine/ui/RectBehaviour.h"

namespace Vell::UI {

/// Chooses the scale factor of the root canvas on its object.
class CanvasScaler final : public RectBehaviour {
 public:
  /// Whether the canvas keeps one scale factor or grows with the screen.
  enum class ScaleMode {
    ConstantPixelSize,    ///< The canvas scales by `ScaleFactor` on any screen.
    ScaleWithScreenSize,  ///< The reference resolution is scaled to the screen.
  };
  /// How a screen of another shape than the reference is met.
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  ///< Between the reference's width and its height, as `MatchWidthOrHeight` weighs them.
    Expand,              ///< The canvas is never smaller than the reference.
    Shrink,              ///< The canvas is never larger than the reference.
  };

  static void Describe(TypeBuilder<CanvasScaler>& type);

  /// How the scale factor is chosen: `ConstantPixelSize` uses `ScaleFactor`, `ScaleWithScreenSize` scales the reference
  /// resolution to the screen.
  ScaleMode GetScaleMode() const { return scaleMode; }
  void SetScaleMode(ScaleMode value) { scaleMode = value; }
  /// The screen size in pixels that the layout was made for, 1280 by 720 unless set; used only when scaling with the
  /// screen.
  Vector2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
  /// How a screen of another shape than the reference is met while scaling with the screen.
  ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode value) { screenMatchMode = value; }
  /// 0 keeps the reference's width, 1 its height.
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
  /// The factor at a constant pixel size; on a world canvas, how finely texts are drawn.
  float ScaleFactor() const { return scaleFactor; }
  void SetScaleFactor(float value) { scaleFactor = value; }

  /// The scale factor for a screen of that many pixels.
  float FactorFor(Vector2 screenSize) const;

 private:
  void OnEnable() override;

  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;
};

}  // namespace Vell::UI
