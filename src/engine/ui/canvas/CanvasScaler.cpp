/*
 * Works out a scale factor from the screen size and the chosen mode. The setters only store their
 * values, which count when the factor is next asked for.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/Canvas.h"

namespace Vell::UI {

float CanvasScaler::FactorFor(Vector2 screenSize) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // A reference side below 1 is taken as 1, which rules out division by zero.
  const float byWidth = screenSize.x / std::max(referenceResolution.x, 1.0f);
  const float byHeight = screenSize.y / std::max(referenceResolution.y, 1.0f);
  // A screen of 1920 by 720 against 1280 by 720 gives 1.5 by width and 1 by height. Expand takes
  // 1, which leaves 1920 by 720 units; Shrink takes 1.5, which leaves 1280 by 480.
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
  // A geometric mean, so that twice the width and half the height cancel out.
  const float share = Math::Clamp01(matchWidthOrHeight);
  // With a share of 0.5, factors of 2 and 0.5 give 1, where a plain mean would give 1.25. A share
  // of 0 leaves the width's factor alone.
  return std::pow(byWidth, 1 - share) * std::pow(byHeight, share);
}

void CanvasScaler::OnEnable() {
  // Fits the canvas at once instead of waiting for the next update; an object without a canvas is
  // left alone.
  if (auto* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  RegisterEnum<ScaleMode>(
      {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  RegisterEnum<ScreenMatchMode>({{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                 {"Expand", ScreenMatchMode::Expand},
                                 {"Shrink", ScreenMatchMode::Shrink}});
  type.Field("scaleMode", &CanvasScaler::scaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Property("ScaleMode", &CanvasScaler::GetScaleMode, &CanvasScaler::SetScaleMode)
      .Property("ReferenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
      .Property("ScreenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode)
      .Property("MatchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
      .Property("ScaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor);
}

}  // namespace Vell::UI
