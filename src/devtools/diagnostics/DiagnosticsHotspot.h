#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/input/KeyCode.h"
#include "engine/object/Ref.h"

namespace Vell {
class Texture;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// What opens the diagnostics bench: a hot key, or three quick taps or clicks on a hot spot.
class DiagnosticsHotspot {
 public:
  static void Describe(Vell::TypeBuilder<DiagnosticsHotspot>& type);

  /// Longest gap between two counted clicks, in unscaled seconds.
  static constexpr float clickGap = 0.5F;

  /// Whether the bench is to open in this frame. Call it once a frame while the bench is closed.
  bool IsTrigger();
  /// Whether a touch or a left click ended on a hot spot in this frame.
  bool IsClickSpot() const;
  /// The screen rectangle, in GUI pixels from the top left, of a spot given in units of the screen's longer side.
  /// The spot's stored height is the drawn width, and its stored width the drawn height.
  static Vell::Rect TransformSpot(const Vell::Rect& spot);

  /// Draws the spots in that colour.
  void DrawTips(Vell::Color color) const;
  /// A faint white blink.
  void DrawClickTips() const;
  /// A faster red blink.
  void DrawErrorTips() const;

  /// Keys that open the bench at one press; empty leaves only the hot spots.
  std::vector<Vell::KeyCode> hotKeys;
  std::vector<Vell::Rect> hotSpots;  ///< x, y, width, height in units of the longer screen side, from the top left.
  /// Unscaled seconds of the last counted click; at first none, so that the first click always starts the count.
  float hotSpotClickTime = -Vell::Math::Infinity;
  int hotSpotClickCounter = 0;
  Vell::Ref<Vell::Texture> hotSpotTexture;  ///< None draws plain white.

 private:
  bool IsOnSpot(Vell::Vector2 bottomUp) const;
};

}  // namespace Halcyra
